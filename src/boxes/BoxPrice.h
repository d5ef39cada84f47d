#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "state/BoxesSO.h"
#include "state/Currency.h"

namespace scrappers {

// What opening a box costs and which quest counter counts it. The box's content is the table:
// its Price, and IsGem or IsStar for the currency (coins when neither); a price of 0 is free.
struct BoxPrice {
  bool free = true;
  Currency currency = Currency::Coins;
  std::int32_t amount = 0;
  std::size_t questCounter = 0;
};

BoxPrice PriceOf(const BoxesSO& box);
// A box opened without paying, as the advert box is.
BoxPrice FreeOfCharge();
// Whether the player holds enough to pay the price now.
bool CanPay(GameManager& gm, const BoxPrice& price);
// What a refused purchase tells the player: which currency is short.
const std::string& ShortfallText(Currency currency);

}  // namespace scrappers
