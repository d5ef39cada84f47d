#pragma once

#include <cstdint>
#include <string>

#include "state/Currency.h"

namespace platform {
class KeyValueStore;
}

namespace scrappers {

// Pays a watched advert's reward into the game manager's balance, shows the new balance and
// saves it. A balance stops at the largest amount rather than wrap around.
void PayFreeReward(Currency currency, std::int32_t amount);

// Tells the player that a rewarded video closed before its end paid nothing.
void TellClosedEarly();

// What a rewarded video pays, as its advert says it: "+30 Coins", in the current language and
// ready for display.
std::string FreeRewardOffer(platform::KeyValueStore& store, Currency currency, std::int32_t amount);

}  // namespace scrappers
