#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ads/AdvertNetwork.h"
#include "platform/ads/HouseAdvert.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Button;
class Image;
class Label;
class SceneObject;
class Slider;

// Our own advertising layer: a banner strip at the bottom of the screen, full-screen
// interstitials and rewarded videos. Each advert is served by the first network whose
// identifier for that kind is set; the house network, last, always serves. What an advert
// shows comes from the game (`content`), so the layer itself knows nothing of it.
//
// Callbacks run on the main thread once the advert has closed. One full-screen advert shows at
// a time: a request while one shows, or before the layer is initialised, shows nothing (a
// rewarded video then reports that it was not watched).
class AdvertisingLayer final : public ComponentOf<AdvertisingLayer> {
 public:
  using Closed = std::function<void()>;
  using Completed = std::function<void(bool completed, const std::string& network)>;

  static constexpr const char* kHouseNetwork = "House";
  // How long an interstitial shows before it can be closed, and how long a rewarded video runs.
  float closeAfterSeconds = 5;
  float rewardedSeconds = 15;

  // Tried in order, before the house network.
  std::vector<AdvertAdapter> adapters;
  std::function<HouseAdvert(AdvertKind kind)> content;

  // The scene's objects.
  Ref<SceneObject> banner;
  Ref<Image> bannerPicture;
  Ref<Label> bannerText;
  Ref<Label> bannerNetwork;
  Ref<SceneObject> screen;
  Ref<Image> picture;
  Ref<Label> headline;
  Ref<Label> line;
  Ref<Label> network;
  Ref<Label> countdown;
  Ref<SceneObject> countdownPanel;  // shown while the countdown runs, with the label in it
  Ref<Slider> progress;
  Ref<Button> close;

  // Every adapter takes its identifiers; from then on the layer serves adverts.
  void Initialise();
  bool Initialised() const { return initialised_; }

  void ShowBanner();
  void HideBanner();
  bool BannerShown() const;

  void ShowInterstitial(Closed closed = {});
  // `offer` says what watching to the end gives, ready for display; it shows under the headline
  // in place of the advert's own line.
  void ShowRewardedVideo(Completed completed, std::string offer = {});
  bool Showing() const;
  // Closes the full-screen advert; bound to its close button.
  void Close();
  // Runs `action` in the first frame from the next on in which no full-screen advert shows, so
  // that what it leads to (and any refusal it brings) is not hidden behind one.
  void WhenNoneShows(std::function<void()> action);

  // The network that serves a kind now.
  std::string NetworkFor(AdvertKind kind) const;

  void OnFrame() override;

 private:
  bool Ready(const char* what);
  void Open(AdvertKind kind, const std::string& offer = {});
  void ShowTime();

  bool initialised_ = false;
  std::string watchedCaption_;
  std::function<std::string(int seconds)> rewardIn_;
  int countdownShown_ = -1;  // the seconds the countdown last showed
  AdvertKind showing_ = AdvertKind::Banner;  // Banner: no full-screen advert shows
  float shownSeconds_ = 0;
  Closed closed_;
  Completed completed_;
  std::vector<std::function<void()>> whenNoneShows_;
};

}  // namespace platform
