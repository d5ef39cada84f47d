#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/ads/AdvertNetwork.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class AdvertisingLayer;
class RemoteConfig;
}  // namespace platform

namespace scrappers {

// The single advert manager: fetches the advert networks' identifiers and the interstitial
// frequency from the remote configuration, keeps them, and only then initialises the advertising
// layer. It offers the banner, interstitial, counted interstitial and rewarded video to the scene.
class AdMAnagerRemote final : public platform::ComponentOf<AdMAnagerRemote> {
 public:
  static AdMAnagerRemote* instance;

  platform::Ref<platform::RemoteConfig> config;
  platform::Ref<platform::AdvertisingLayer> ads;

  // The identifiers, each named like its remote key.
  std::string AdmobBannerID, AdmobInterstitialID, AdmobRewaredID;
  std::string FanBannerID, FanInterstitialID, FanRewaredID;
  std::string VelmoAppID, VelmoBannerID, VelmoInterstitialID, VelmoRewaredID;
  std::string AdColonyAppID, AdcolonyBannerID, AdcolonyInterstitialID, AdcolonyRewaredID;
  std::string ChartboostAppID, ChartboostSignatureID, HeyzapPublisherID;
  std::string VungleAppID, VungleInterstitialID, VungleRewaredID;
  std::string ApplovinSdkID;
  std::string MopubBannerID, MopubInterstitialID, MopubRewaredID;
  std::string IronsourceAppkeyID, IronsourceBannerID, IronsourceInterstitialID, IronsourceRewaredID;
  // Calls of showInterstitialCounter so far; an interstitial comes on every CountNumber-th.
  std::int32_t Counter = 0;
  std::int32_t CountNumber = 0;

  // The string keys in the order they are read, with the field each fills.
  struct StringKey {
    const char* key;
    std::string AdMAnagerRemote::*field;
  };
  static std::span<const StringKey> StringKeys();

  // What the two networks' adapters take from the instance when the layer initialises.
  static platform::AdvertIdentifiers AdmobIdentifiers();
  static platform::AdvertIdentifiers VelmoIdentifiers();

  AdMAnagerRemote() = default;
  AdMAnagerRemote(const AdMAnagerRemote&) = default;
  ~AdMAnagerRemote() override;

  void OnCreate() override;
  void ApplyRemoteSettings();

  void showBanner();
  void hideBanner();
  void showInterstitial();
  void showInterstitialCounter();
  void showRewardedVideo();
};

}  // namespace scrappers
