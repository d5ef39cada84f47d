/*
 * Gives access to the manager's own balances by reference, so assigning to the result changes the
 * player's money.
 */
#include "state/Currency.h"

#include <limits>

#include "state/GameManager.h"

namespace scrappers {

std::int32_t& Balance(GameManager& gm, Currency currency) {
  switch (currency) {
    case Currency::Gems:
      return gm.Gems;
    case Currency::Stars:
      return gm.Stars;
    case Currency::Coins:
      break;
  }
  return gm.Coins;
}

bool CanHold(std::int32_t balance, std::int32_t payout) {
  // Adds in 64 bits, so 2147483647 plus 1 is compared correctly and refused.
  return static_cast<std::int64_t>(balance) + payout <= std::numeric_limits<std::int32_t>::max();
}

}  // namespace scrappers
