#pragma once

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"

namespace scrappers {

// Spins its object the other way and removes it 1.9 seconds into its time on screen: each
// frame starts a wait of that length, and the first to end removes it. Hiding the object ends
// the waits, so a shown-again object has its 1.9 seconds anew.
class RayCandy final : public platform::ComponentOf<RayCandy> {
 public:
  static constexpr double kLifetime = 1.9;
  float Speed = 0;  // degrees per second

  void OnFrame() override;
  platform::Routine waitRay();
};

}  // namespace scrappers
