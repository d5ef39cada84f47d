#include "economy/FreeReward.h"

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

}  // namespace scrappers
