#include "economy/BannerOnPage.h"

#include <cmath>

#include "economy/AdMAnagerRemote.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/Slider.h"

namespace scrappers {

void BannerOnPage::OnFrame() {
  if (!ads->Initialised()) return;
  // The pages settle exactly on a page; on the way between two the banner is already away.
  const float at = order ? order->FromLeft(pageValue) : pageValue;
  const bool onPage = std::abs(pages->Value() - at) < 0.01f;
  if (onPage == ads->BannerShown()) return;
  if (onPage) adverts->showBanner();
  else adverts->hideBanner();
}

}  // namespace scrappers
