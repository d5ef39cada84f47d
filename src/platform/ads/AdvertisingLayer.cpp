/*
 * Shows banners and full-screen adverts, filling both from the content callback and asking the
 * adapters which network's name goes with them. A full-screen advert runs from Open, through
 * OnFrame adding up its time and ShowTime redrawing from it, to Close, which hands the outcome to
 * the caller's callback. The state showing_ holds the advert on screen, with Banner standing for
 * none; the banner itself is tracked apart, by whether its object is active. Initialise has to
 * come first, as requests made before it are refused.
 */
#include "platform/ads/AdvertisingLayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace platform {

void AdvertisingLayer::Initialise() {
  // Every call takes the identifiers afresh. An adapter with no source for them gets empty ones,
  // so NetworkFor passes it over.
  for (AdvertAdapter& adapter : adapters) adapter.taken = adapter.identifiers ? adapter.identifiers() : AdvertIdentifiers{};
  initialised_ = true;
  Engine().log->Info("adverts: initialised; banners from " + NetworkFor(AdvertKind::Banner) + ", interstitials from " +
                     NetworkFor(AdvertKind::Interstitial) + ", rewarded videos from " +
                     NetworkFor(AdvertKind::Rewarded));
}

// List order is priority: the first adapter with an identifier for the kind wins. If the first has
// just a banner identifier and the second a rewarded one, each is named for its own kind.
std::string AdvertisingLayer::NetworkFor(AdvertKind kind) const {
  for (const AdvertAdapter& adapter : adapters)
    if (!adapter.taken.Of(kind).empty()) return adapter.name;
  return kHouseNetwork;
}

bool AdvertisingLayer::Ready(const char* what) {
  if (!initialised_) {
    Engine().log->Error(std::string("adverts: ") + what + " asked for before the layer was initialised");
    return false;
  }
  if (Showing()) {
    Engine().log->Error(std::string("adverts: ") + what + " asked for while another advert shows");
    return false;
  }
  return true;
}

void AdvertisingLayer::ShowBanner() {
  if (!initialised_) {
    Engine().log->Error("adverts: a banner asked for before the layer was initialised");
    return;
  }
  if (BannerShown()) return;
  const HouseAdvert advert = content ? content(AdvertKind::Banner) : HouseAdvert{};
  bannerPicture->picture = advert.picture;
  bannerText->SetText(advert.headline);
  bannerNetwork->SetText(NetworkFor(AdvertKind::Banner));
  banner->SetActive(true);
}

void AdvertisingLayer::HideBanner() { banner->SetActive(false); }

bool AdvertisingLayer::BannerShown() const { return banner->ActiveSelf(); }

bool AdvertisingLayer::Showing() const { return showing_ != AdvertKind::Banner; }

void AdvertisingLayer::ShowInterstitial(Closed closed) {
  if (!Ready("an interstitial")) return;
  closed_ = std::move(closed);
  Open(AdvertKind::Interstitial);
}

void AdvertisingLayer::ShowRewardedVideo(Completed completed, std::string offer) {
  if (!Ready("a rewarded video")) {
    // A refused request is still answered, with no reward and no network name, so the caller is
    // not left waiting.
    if (completed) completed(false, "");
    return;
  }
  completed_ = std::move(completed);
  Open(AdvertKind::Rewarded, offer);
}

void AdvertisingLayer::Open(AdvertKind kind, const std::string& offer) {
  const HouseAdvert advert = content ? content(kind) : HouseAdvert{};
  picture->picture = advert.picture;
  headline->SetText(advert.headline);
  line->SetText(offer.empty() ? advert.line : offer);
  network->SetText(NetworkFor(kind));
  watchedCaption_ = advert.watched;
  rewardIn_ = advert.rewardIn;
  // The countdown is never negative, so -1 makes the ShowTime call below write the text even if
  // the last advert closed on the same number.
  countdownShown_ = -1;
  showing_ = kind;
  shownSeconds_ = 0;
  screen->SetActive(true);
  ShowTime();
}

// The action waits for a frame that begins with no full-screen advert; one added while others run
// waits for the next such frame.
void AdvertisingLayer::WhenNoneShows(std::function<void()> action) { whenNoneShows_.push_back(std::move(action)); }

void AdvertisingLayer::OnFrame() {
  if (!Showing()) {
    // Taken out first: an action may well ask for an advert, or for another action.
    if (!whenNoneShows_.empty())
      for (const auto& action : std::exchange(whenNoneShows_, {})) action();
    return;
  }
  shownSeconds_ += DeltaTime();
  ShowTime();
}

void AdvertisingLayer::ShowTime() {
  const bool rewarded = showing_ == AdvertKind::Rewarded;
  const float length = rewarded ? rewardedSeconds : closeAfterSeconds;
  const float left = std::max(0.0f, length - shownSeconds_);
  // A rewarded video can be closed at any time, at the price of its reward; an interstitial
  // once its few seconds have passed.
  close->Owner().SetActive(rewarded || left <= 0);
  countdownPanel->SetActive(rewarded || left > 0);
  // A rewarded video's countdown says that the reward waits for its end, so that a player who
  // closes it early knows why nothing came.
  const int seconds = static_cast<int>(std::ceil(left));
  // Rounding up makes 2.3 seconds left read 3, and 0 comes only once the full length has passed.
  // The text is rewritten just when that number changes.
  if (seconds != countdownShown_) {
    if (rewarded && seconds <= 0) countdown->SetText(watchedCaption_);
    else if (rewarded && rewardIn_) countdown->SetText(rewardIn_(seconds));
    else countdown->SetText(std::to_string(seconds));
    countdownShown_ = seconds;
  }
  progress->SetMax(length);
  progress->SetValue(std::min(shownSeconds_, length));
}

void AdvertisingLayer::Close() {
  if (!Showing()) return;
  const AdvertKind kind = showing_;
  if (kind == AdvertKind::Interstitial && shownSeconds_ < closeAfterSeconds) return;
  const bool watched = shownSeconds_ >= rewardedSeconds;
  const std::string by = NetworkFor(kind);
  // Reset before the callback runs, so that an advert asked for from inside it gets past Ready.
  // The kind, result and network name were read beforehand, since Open overwrites the state they
  // come from.
  showing_ = AdvertKind::Banner;
  screen->SetActive(false);
  // Taken out first: a callback may well ask for the next advert.
  if (kind == AdvertKind::Interstitial) {
    if (Closed closed = std::exchange(closed_, {})) closed();
  } else if (Completed completed = std::exchange(completed_, {})) {
    completed(watched, by);
  }
}

}  // namespace platform
