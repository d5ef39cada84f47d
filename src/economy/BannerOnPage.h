#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AdvertisingLayer;
class MirroredRow;
class ScrollBar;
}  // namespace platform

namespace scrappers {

class AdMAnagerRemote;

// Shows the banner while the pages' bar stands at one page, and hides it when the player
// leaves that page; nothing before the advertising layer is initialised.
class BannerOnPage final : public platform::ComponentOf<BannerOnPage> {
 public:
  platform::Ref<AdMAnagerRemote> adverts;
  platform::Ref<platform::AdvertisingLayer> ads;
  platform::Ref<platform::ScrollBar> pages;
  // The page's value with the pages in their usual order, and the row that may turn them round.
  float pageValue = 0;
  platform::Ref<platform::MirroredRow> order;

  void OnFrame() override;
};

}  // namespace scrappers
