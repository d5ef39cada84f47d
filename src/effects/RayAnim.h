#pragma once

#include "platform/scene/Component.h"

namespace scrappers {

// Spins its object about its own z axis.
class RayAnim final : public platform::ComponentOf<RayAnim> {
 public:
  float Speed = 0;  // degrees per second

  void OnFrame() override;
};

}  // namespace scrappers
