#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AdvertisingLayer;
}

namespace scrappers {

// Three button operations: an interstitial, a rewarded video that pays 20 gems, and the
// maker's page in the app store.
class AdManager final : public platform::ComponentOf<AdManager> {
 public:
  static constexpr int kVideoGems = 20;

  platform::Ref<platform::AdvertisingLayer> ads;
  // A setting.
  std::string StorePageAddress = "https://scrappers.example.org/more-games";

  void ShowIntersitialAd();
  void ShowRewardedvideoAd();
  void OpenStorePage();
};

}  // namespace scrappers
