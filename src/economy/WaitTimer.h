#pragma once

#include <cstdint>
#include <span>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/Currency.h"

namespace platform {
class AdvertisingLayer;
class Button;
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class GameManager;

// The free rewards: a rewarded advert pays a little of a currency, and its button stays locked
// for a cool-down. Also the 60-second countdown that brings a group of three buttons into view,
// the group's own lock, a press counter that shows an interstitial on every sixth press, and the
// shop menu. The cool-downs are pending delayed calls only, so a restart ends them.
class WaitTimer final : public platform::ComponentOf<WaitTimer> {
 public:
  // One free reward: its button, what it pays and how long the button stays locked.
  struct Reward {
    platform::Ref<platform::Button> WaitTimer::*button;
    Currency currency;
    std::int32_t payout;
    const char* unlockCall;
    float coolDownSeconds;
  };
  static std::span<const Reward> Rewards();
  static constexpr float kCountdownSeconds = 60;
  static constexpr float kGroupLockSeconds = 60;
  // Presses of showInter from one interstitial to the next.
  static constexpr std::int32_t kPressesPerInterstitial = 6;

  platform::Ref<GameManager> GM;
  platform::Ref<platform::AdvertisingLayer> ads;
  std::int32_t clickNbr = 0;
  platform::Ref<platform::Button> btnn, btnnn, scrap;
  platform::Ref<platform::Button> btngems, btnstars, btnshop, btnfree;
  platform::Ref<platform::Label> txt2;
  float chronoTxt = kCountdownSeconds;
  bool chekeer = false;
  std::int32_t intUnt = 0;
  platform::Ref<platform::SceneObject> shopMenu, shopContent;

  // Whether a reward's video can be watched now: videos can show and its cool-down is over.
  bool Ready(const Reward& reward) const;

  void OnCreate() override;
  void OnFixedStep() override;

  void addcoins();
  void addgems();
  void addstars();
  void addshop();
  void BtnClick();
  void showInter();
  void chrono();
  void startInvoking();
  void scalechanger();
  void scaleNormal();

 private:
  void Claim(const Reward& reward);
  void SetGroupInteractable(bool interactable);
};

}  // namespace scrappers
