/*
 * Pays free rewards for watched videos and paces a button group, a countdown and the shop menu.
 * Each add method hands its table row to Claim, which asks for the video, locks the button and
 * queues a named call to unlock it. OnCreate registers those names, so it has to run before a
 * claim or BtnClick.
 */
#include "economy/WaitTimer.h"

#include <cmath>

#include "economy/FreeReward.h"
#include "economy/RewardedLine.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// Shown whole: a scale of exactly 1 would do as well, this is the menu's authored size.
constexpr float kMenuScale = 1.00008f;

}  // namespace

std::span<const WaitTimer::Reward> WaitTimer::Rewards() {
  // The order matters: addcoins, addgems, addstars and addshop pick rows 0 to 3 by index.
  static constexpr Reward kRewards[] = {
      {&WaitTimer::btnfree, Currency::Coins, 30, "activeCoins", 60},
      {&WaitTimer::btngems, Currency::Gems, 30, "activegems", 60},
      {&WaitTimer::btnstars, Currency::Stars, 30, "activestars", 60},
      {&WaitTimer::btnshop, Currency::Coins, 400, "activeshop", 300},
  };
  return kRewards;
}

void WaitTimer::OnCreate() {
  for (const Reward& reward : Rewards()) {
    auto button = reward.button;
    // The name registered here must be the one Claim later passes to CallLater, or the button
    // would stay locked.
    RegisterCall(reward.unlockCall, [this, button] { (this->*button)->SetInteractable(true); });
  }
  RegisterCall("startInvoking", [this] { startInvoking(); });
}

bool WaitTimer::Ready(const Reward& reward) const {
  return ads->Initialised() && (this->*reward.button)->Interactable();
}

void WaitTimer::addcoins() { Claim(Rewards()[0]); }
void WaitTimer::addgems() { Claim(Rewards()[1]); }
void WaitTimer::addstars() { Claim(Rewards()[2]); }
void WaitTimer::addshop() { Claim(Rewards()[3]); }

void WaitTimer::Claim(const Reward& reward) {
  // Until the advert configuration has come, no video can show: the player is told so, and the
  // button is not locked for a video that never was.
  if (!ads->Initialised()) {
    GM->Alert(ShapeForDisplay(*Engine().store, Lang().ADS_NOT_READY));
    return;
  }
  platform::Log& log = *Engine().log;
  const Currency currency = reward.currency;
  const std::int32_t payout = reward.payout;
  // The callback captures the log, currency and payout but not this timer, so paying out does not
  // touch the timer's members.
  ads->ShowRewardedVideo(
      [&log, currency, payout](bool completed, const std::string& network) {
        log.Info(RewardedLine(network, completed));
        if (completed) return PayFreeReward(currency, payout);
        TellClosedEarly();
      },
      FreeRewardOffer(*Engine().store, currency, payout));
  GM->MoneyLine();
  (this->*reward.button)->SetInteractable(false);
  // The cool-down runs from the claim, not from a completed video, so closing early still costs
  // the 60 or 300 seconds.
  CallLater(reward.unlockCall, reward.coolDownSeconds);
}

void WaitTimer::BtnClick() {
  ads->ShowInterstitial();
  SetGroupInteractable(false);
  CallLater("startInvoking", kGroupLockSeconds);
}

void WaitTimer::startInvoking() { SetGroupInteractable(true); }

void WaitTimer::SetGroupInteractable(bool interactable) {
  for (auto* button : {&btnn, &btnnn, &scrap}) (*button)->SetInteractable(interactable);
}

void WaitTimer::showInter() {
  // From clickNbr 0, press 1 shows an interstitial and leaves 5, presses 2 to 6 count down to 0,
  // and press 7 shows the next.
  if (clickNbr == 0) {
    ads->ShowInterstitial();
    clickNbr = kPressesPerInterstitial;
  }
  --clickNbr;
}

void WaitTimer::chrono() {
  chronoTxt = kCountdownSeconds;
  chekeer = true;
  txt2->Owner().SetActive(true);
}

void WaitTimer::OnFixedStep() {
  if (!chekeer) return;
  chronoTxt -= DeltaTime();
  // Truncation drops the fraction: 59.98 reads 59, and the last second reads 0.
  intUnt = static_cast<std::int32_t>(std::trunc(chronoTxt));
  txt2->SetText(std::to_string(intUnt));
  if (chronoTxt > 0) return;
  txt2->Owner().SetActive(false);
  for (auto* button : {&btnn, &btnnn, &scrap}) (*button)->Owner().SetActive(true);
}

void WaitTimer::scalechanger() { shopMenu->SetLocalScale({0, 0, 0}); }

void WaitTimer::scaleNormal() {
  shopMenu->SetActive(true);
  shopMenu->SetLocalScale({kMenuScale, kMenuScale, kMenuScale});
  const platform::Vec3 at = shopContent->Position();
  shopContent->SetPosition({at.x, 0, 0});
}

}  // namespace scrappers
