#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Turns an arrow drawn pointing right round when it stands left of its row's middle, so that a
// pair of arrows points away from each other on whichever side a mirrored row puts them.
class PointsOutward final : public ComponentOf<PointsOutward> {
 public:
  void OnFrame() override {
    SceneObject& arrow = Owner();
    const float turn = arrow.LocalPosition().x < 0 ? 180.0f : 0.0f;
    if (arrow.LocalRotation() != turn) arrow.SetLocalRotation(turn);
  }
};

}  // namespace platform
