#pragma once

#include "platform/scene/Component.h"

namespace scrappers {

// Drifts its object along the object's own up axis and removes it once it has risen out of
// sight (a world height above 11).
class BackgroundScript final : public platform::ComponentOf<BackgroundScript> {
 public:
  static constexpr float kTopOfSight = 11;
  float Speed = 0;  // scene units per second

  void OnFrame() override;
};

}  // namespace scrappers
