#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Shows a note in place of a list while the list holds nothing, so that a screen is never blank.
class EmptyNote final : public ComponentOf<EmptyNote> {
 public:
  Ref<SceneObject> list;
  Ref<SceneObject> note;

  void OnFrame() override { note->SetActive(list->Children().empty()); }
};

}  // namespace platform
