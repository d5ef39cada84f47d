#include "economy/FreeReward.h"

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void PayFreeReward(Currency currency, std::int32_t amount) {
  GameManager* gm = GameManager::Instance;
  if (!gm) return;
  std::int32_t& balance = Balance(*gm, currency);
  balance = SaturatingAdd(balance, amount);
  // The advert has just closed: the player sees what it paid at once.
  gm->MoneyLine();
  gm->SaveProgress();
}

std::string FreeRewardOffer(platform::KeyValueStore& store, Currency currency, std::int32_t amount) {
  const Language& lang = Lang();
  const std::string* name = &lang.COINS;
  if (currency == Currency::Gems) name = &lang.GEMS;
  if (currency == Currency::Stars) name = &lang.BLING;
  return ShapeForDisplay(store, "+" + std::to_string(amount) + " " + *name);
}

}  // namespace scrappers
