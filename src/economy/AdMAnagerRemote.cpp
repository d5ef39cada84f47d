/*
 * Drives the adverts from remotely configured values. Creation registers the single instance,
 * subscribes to the configuration and starts the fetch; each answer then refills the identifier
 * fields and the interstitial interval before the layer is initialised. The static getters read
 * those same fields through the instance pointer, so they have real values only once an answer has
 * been applied. The banner, interstitial and video calls log and pass on to the layer.
 */
#include "economy/AdMAnagerRemote.h"

#include "economy/RewardedLine.h"
#include "platform/Services.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/log/Log.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/scene/SceneObject.h"

namespace scrappers {

AdMAnagerRemote* AdMAnagerRemote::instance = nullptr;

AdMAnagerRemote::~AdMAnagerRemote() {
  // A duplicate that removed itself in OnCreate was never registered, so its destruction must
  // leave the first manager's pointer alone.
  if (instance == this) instance = nullptr;
}

std::span<const AdMAnagerRemote::StringKey> AdMAnagerRemote::StringKeys() {
  using M = AdMAnagerRemote;
  // Each row ties a remote key to a pointer to the member it fills, so a new identifier needs both
  // a field and a row here. The table is static because the returned span refers to it after the
  // call ends.
  static constexpr StringKey kKeys[] = {
      {"AdmobBannerID", &M::AdmobBannerID},
      {"AdmobInterstitialID", &M::AdmobInterstitialID},
      {"AdmobRewaredID", &M::AdmobRewaredID},
      {"FanBannerID", &M::FanBannerID},
      {"FanInterstitialID", &M::FanInterstitialID},
      {"FanRewaredID", &M::FanRewaredID},
      {"VelmoAppID", &M::VelmoAppID},
      {"VelmoBannerID", &M::VelmoBannerID},
      {"VelmoInterstitialID", &M::VelmoInterstitialID},
      {"VelmoRewaredID", &M::VelmoRewaredID},
      {"AdColonyAppID", &M::AdColonyAppID},
      {"AdcolonyBannerID", &M::AdcolonyBannerID},
      {"AdcolonyInterstitialID", &M::AdcolonyInterstitialID},
      {"AdcolonyRewaredID", &M::AdcolonyRewaredID},
      {"ChartboostAppID", &M::ChartboostAppID},
      {"ChartboostSignatureID", &M::ChartboostSignatureID},
      {"HeyzapPublisherID", &M::HeyzapPublisherID},
      {"VungleAppID", &M::VungleAppID},
      {"VungleInterstitialID", &M::VungleInterstitialID},
      {"VungleRewaredID", &M::VungleRewaredID},
      {"ApplovinSdkID", &M::ApplovinSdkID},
      {"MopubBannerID", &M::MopubBannerID},
      {"MopubInterstitialID", &M::MopubInterstitialID},
      {"MopubRewaredID", &M::MopubRewaredID},
      {"IronsourceAppkeyID", &M::IronsourceAppkeyID},
      {"IronsourceBannerID", &M::IronsourceBannerID},
      {"IronsourceInterstitialID", &M::IronsourceInterstitialID},
      {"IronsourceRewaredID", &M::IronsourceRewaredID},
  };
  return kKeys;
}

platform::AdvertIdentifiers AdMAnagerRemote::AdmobIdentifiers() {
  if (!instance) return {};
  return {"", instance->AdmobBannerID, instance->AdmobInterstitialID, instance->AdmobRewaredID};
}

platform::AdvertIdentifiers AdMAnagerRemote::VelmoIdentifiers() {
  if (!instance) return {};
  return {instance->VelmoAppID, instance->VelmoBannerID, instance->VelmoInterstitialID, instance->VelmoRewaredID};
}

void AdMAnagerRemote::OnCreate() {
  // A second manager would fetch and initialise again, and answer the fetch after it is gone:
  // it removes itself and does nothing more.
  if (instance && instance != this) {
    Owner().Destroy();
    return;
  }
  instance = this;
  // Subscribed before the fetch starts, so that an answer cannot arrive with nobody listening.
  config->Subscribe([this] { ApplyRemoteSettings(); });
  config->Fetch();
}

void AdMAnagerRemote::ApplyRemoteSettings() {
  for (const StringKey& key : StringKeys()) this->*key.field = config->GetString(key.key, "");
  // With the key absent the interval is 0, which turns the counted interstitials off.
  CountNumber = config->GetInt("CountNumber", 0);
  ads->Initialise();
}

void AdMAnagerRemote::showBanner() {
  Engine().log->Error("banner is showed now...");
  ads->ShowBanner();
}

void AdMAnagerRemote::hideBanner() {
  Engine().log->Error("banner is hided now...");
  ads->HideBanner();
}

void AdMAnagerRemote::showInterstitial() {
  Engine().log->Error("interstitial is showed now...");
  ads->ShowInterstitial([this] { Engine().log->Error("interstitialclosed..."); });
}

void AdMAnagerRemote::showInterstitialCounter() {
  // Counted even while the interval is still 0: after four such calls, an interval of 5 makes the
  // very next call show one.
  ++Counter;
  // A count of 0 would divide by zero: it means no counted interstitial at all. The remainder
  // of the count's magnitude is taken, which for -1 and 1 is always 0.
  if (CountNumber == 0) return;
  // Widened to 64 bits before the sign is turned, since the lowest 32-bit value has no positive
  // counterpart in 32 bits. An interval of -3 becomes 3 and shows at calls 3, 6 and 9.
  const std::int64_t every = CountNumber < 0 ? -static_cast<std::int64_t>(CountNumber) : CountNumber;
  if (Counter % every != 0) return;
  showInterstitial();
}

void AdMAnagerRemote::showRewardedVideo() {
  Engine().log->Error("video showed...");
  // The outcome is only logged; no reward is paid on this path.
  ads->ShowRewardedVideo([this](bool completed, const std::string& network) {
    Engine().log->Info(RewardedLine(network, completed));
  });
}

}  // namespace scrappers
