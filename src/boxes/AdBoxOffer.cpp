/*
 * One button leads to a purchase or to a rewarded advert, decided afresh from the balance at each
 * press. Both ways end in Open, and the advert's way first sets a flag on OS. The same test runs
 * every frame for the badge, so it matches what a press would do.
 */
#include "boxes/AdBoxOffer.h"

#include "boxes/BoxPrice.h"
#include "boxes/OpenScript.h"
#include "economy/FreeReward.h"
#include "economy/RewardedLine.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Switch.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

bool AdBoxOffer::Offered() const {
  const BoxPrice price = PriceOf(OS->Boxes.at(Index(kKind)));
  // A balance equal to the price buys the box.
  return ads->Initialised() && !price.free && Balance(*GM, price.currency) < price.amount;
}

void AdBoxOffer::Press() {
  if (Offered()) return WatchForBox();
  Open();
}

void AdBoxOffer::WatchForBox() {
  platform::Log& log = *Engine().log;
  ads->ShowRewardedVideo(
      [this, &log](bool completed, const std::string& network) {
        log.Info(RewardedLine(network, completed));
        if (!completed) return TellClosedEarly();
        // Set before Open, so that it already holds when BuyBox runs.
        OS->isAdChest = true;
        Open();
      },
      ShapeForDisplay(*Engine().store, Lang().FREE_STAR_BOX));
}

void AdBoxOffer::Open() {
  reveals->ShowOnly(0);
  OS->BuyBox(kKind);
}

void AdBoxOffer::OnFrame() {
  const bool offered = Offered();
  if (badge->ActiveSelf() != offered) badge->SetActive(offered);
}

}  // namespace scrappers
