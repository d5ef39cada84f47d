#include "platform/ui/MirroredRow.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextLayout.h"

namespace platform {

namespace {

// The first label under `object`, depth first, that shows text; null when none does yet.
const Label* FirstText(const SceneObject& object) {
  if (const Label* label = object.GetComponent<Label>(); label && !label->Text().empty()) return label;
  for (const auto& child : object.Children())
    if (const Label* label = FirstText(*child)) return label;
  return nullptr;
}

}  // namespace

void MirroredRow::OnFrame() {
  const Label* leading = lead ? lead.get() : FirstText(Owner());
  if (!leading || leading->Text().empty()) return;
  const bool rightToLeft = IsRightToLeft(leading->Text());
  if (rightToLeft == mirrored_) return;
  mirrored_ = rightToLeft;
  for (const auto& child : Owner().Children()) {
    Vec3 at = child->LocalPosition();
    at.x = -at.x;
    child->SetLocalPosition(at);
  }
}

}  // namespace platform
