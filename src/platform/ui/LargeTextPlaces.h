#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;

// A tight layout drawn again for the largest text size: the objects given stand where and as big
// as they were built at 100%, and where they are told at the largest step, in proportion between.
// Rounded corners follow the size. Places are given as read from the left: in a row mirrored for
// right-to-left text they stand mirrored too.
class LargeTextPlaces final : public ComponentOf<LargeTextPlaces> {
 public:
  // `object` stands at `at` (its local place) with `size` at the largest text size.
  void Add(SceneObject& object, Vec2 at, Vec2 size);
  // Brings every object to the current text size.
  void Apply();
  void OnFrame() override { Apply(); }

 private:
  struct Place {
    Ref<SceneObject> object;
    Vec3 usualAt;
    Vec2 usualSize;
    float usualRadius;
    Vec2 at;
    Vec2 size;
  };
  std::vector<Place> places_;
  float factor_ = 1;
};

}  // namespace platform
