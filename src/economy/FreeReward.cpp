/*
 * Pays advert rewards and words their messages; paying and telling go through the shared game
 * manager and do nothing without one.
 */
#include "economy/FreeReward.h"

#include "state/CurrencyName.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void PayFreeReward(Currency currency, std::int32_t amount) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  // A reference, so the assignment below changes the manager's own balance.
  std::int32_t& balance = Balance(*gm, currency);
  balance = SaturatingAdd(balance, amount);
  // The advert has just closed: the player sees what it paid at once.
  gm->MoneyLine();
  gm->SaveProgress();
}

void TellClosedEarly() {
  if (GameManager* gm = GameManager::Instance) gm->Alert(ShapeForDisplay(*gm->Engine().store, Lang().VIDEO_CLOSED_EARLY));
}

std::string FreeRewardOffer(platform::KeyValueStore& store, Currency currency, std::int32_t amount) {
  // CurrencyName gives a pointer to a language member, so the name follows the current language.
  return ShapeForDisplay(store, "+" + std::to_string(amount) + " " + Lang().*CurrencyName(currency));
}

}  // namespace scrappers
