#pragma once

#include <cstdint>

#include "state/Currency.h"

namespace scrappers {

// Pays a watched advert's reward into the game manager's balance, shows the new balance and
// saves it. A balance stops at the largest amount rather than wrap around.
void PayFreeReward(Currency currency, std::int32_t amount);

}  // namespace scrappers
