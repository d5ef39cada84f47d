/*
 * Finds the button and caption once at start, then recolours the caption on each frame, doing
 * nothing while either is missing.
 */
#include "effects/TextTint.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace scrappers {

void TextTint::OnStart() {
  BTN = Owner().GetComponent<platform::Button>();
  Child = Owner().GetComponentInChildren<platform::Label>(true);
}

void TextTint::OnFrame() {
  if (!BTN || !Child) return;
  Child->SetColor(BTN->LooksOutOfUse() ? platform::Color::Grey() : platform::Color::White());
}

}  // namespace scrappers
