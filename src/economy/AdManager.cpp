/*
 * Passes button presses on to the advertising layer and the browser; a rewarded video's outcome
 * comes back through a callback that pays or explains.
 */
#include "economy/AdManager.h"

#include "economy/FreeReward.h"
#include "economy/RewardedLine.h"
#include "platform/Services.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/log/Log.h"
#include "platform/system/Browser.h"

namespace scrappers {

void AdManager::ShowIntersitialAd() { ads->ShowInterstitial(); }

void AdManager::ShowRewardedvideoAd() {
  platform::Log& log = *Engine().log;
  // The callback captures the log rather than this component, so it does not depend on the
  // component outliving the video.
  ads->ShowRewardedVideo(
      [&log](bool completed, const std::string& network) {
        log.Info(RewardedLine(network, completed));
        if (completed) return PayFreeReward(Currency::Gems, kVideoGems);
        TellClosedEarly();
      },
      FreeRewardOffer(*Engine().store, Currency::Gems, kVideoGems));
}

void AdManager::OpenStorePage() { Engine().browser->Open(StorePageAddress); }

}  // namespace scrappers
