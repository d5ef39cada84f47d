#pragma once

#include <cstdint>

namespace scrappers {

class GameManager;

// The three currencies a player holds.
enum class Currency { Coins, Gems, Stars };

// The game manager's balance of a currency, to read or change.
std::int32_t& Balance(GameManager& gm, Currency currency);

// Whether a balance can take a payout without passing the largest 32-bit amount.
bool CanHold(std::int32_t balance, std::int32_t payout);

}  // namespace scrappers
