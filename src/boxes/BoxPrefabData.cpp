/*
 * Sets the offer's label from isBought on every frame, so changing the flag alone switches text,
 * colour and effects.
 */
#include "boxes/BoxPrefabData.h"

#include "platform/ui/Label.h"

namespace scrappers {

void BoxPrefabData::OnFrame() {
  GetText->SetText(isBought ? "Claimed" : "FREE");
  GetText->SetColor(isBought ? platform::Color::Black() : platform::Color::Green());
  GetTextShadow->SetEnabled(!isBought);
  GetTextOutline->SetEnabled(!isBought);
}

}  // namespace scrappers
