#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Shows or hides another object: what a button bound straight to an object's active flag does
// in an editor.
class Switch final : public ComponentOf<Switch> {
 public:
  Ref<SceneObject> target;
  void Show() { target->SetActive(true); }
  void Hide() { target->SetActive(false); }
};

}  // namespace platform
