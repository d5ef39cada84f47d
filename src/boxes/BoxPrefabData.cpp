#include "boxes/BoxPrefabData.h"

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/ui/Label.h"

namespace scrappers {

void BoxPrefabData::Write() {
  // Written again only when it would read differently, so that an idle frame shapes nothing.
  if (written_ && shownBought_ == isBought && texts_ == LangVersion()) return;
  const Language& lang = Lang();
  GetText->SetText(ShapeForDisplay(*Engine().store, isBought ? lang.CLAIMED : lang.OFFER_FREE));
  GetText->SetColor(isBought ? platform::Color::Black() : platform::Color::Green());
  GetTextShadow->SetEnabled(!isBought);
  GetTextOutline->SetEnabled(!isBought);
  shownBought_ = isBought;
  texts_ = LangVersion();
  written_ = true;
}

}  // namespace scrappers
