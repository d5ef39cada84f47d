#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace platform {

// Shows what another label shows, text and font: one caption written in two places.
class TextMirror final : public ComponentOf<TextMirror> {
 public:
  Ref<Label> source;
  void OnFrame() override {
    Label* own = Owner().GetComponent<Label>();
    if (own->Text() != source->Text()) own->SetText(source->Text());
    if (own->GetFont() != source->GetFont()) own->SetFont(source->GetFont());
  }
};

}  // namespace platform
