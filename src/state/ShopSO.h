#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "state/Currency.h"

namespace scrappers {

// The shop's six exchanges. The two that sell one currency share its price and payout lists.
enum class Exchange : std::int32_t { BuyGem, BuyGem2, BuyCoins, BuyCoins2, BuyStars, BuyStars2 };

// The spellings the content files use, indexed by enumeration value.
inline constexpr std::array<std::string_view, 6> kExchangeNames{"BuyGem",   "BuyGem2",  "BuyCoins",
                                                                "BuyCoins2", "BuyStars", "BuyStars2"};

// What an exchange is paid with and what it pays out.
struct ExchangeCurrencies {
  Currency pays;
  Currency receives;
};
inline constexpr std::array<ExchangeCurrencies, 6> kExchangeCurrencies{{{Currency::Coins, Currency::Gems},
                                                                        {Currency::Stars, Currency::Gems},
                                                                        {Currency::Gems, Currency::Coins},
                                                                        {Currency::Stars, Currency::Coins},
                                                                        {Currency::Coins, Currency::Stars},
                                                                        {Currency::Gems, Currency::Stars}}};

inline const ExchangeCurrencies& CurrenciesOf(Exchange exchange) {
  return kExchangeCurrencies.at(static_cast<std::size_t>(exchange));
}

// One row of offers on the shop page: an exchange and the offer indexes its buttons pass.
struct ShopRow {
  Exchange operation = Exchange::BuyGem;
  std::vector<std::int32_t> Offers;
};

// An offer picked out with a badge.
struct ShopOffer {
  Exchange operation = Exchange::BuyGem;
  std::int32_t index = 0;
  bool operator==(const ShopOffer&) const = default;
};

// The shop as authored: prices and payouts by offer index, the rows the page shows and the two
// offers it marks.
struct ShopSO {
  std::vector<std::int32_t> GemReward;
  std::vector<std::int32_t> GemPrice;
  std::vector<std::int32_t> CoinReward;
  std::vector<std::int32_t> CoinPrice;
  std::vector<std::int32_t> StarReward;
  std::vector<std::int32_t> StarPrice;
  std::vector<ShopRow> Rows;
  ShopOffer Popular;
  ShopOffer BestValue;
};

// The price and payout lists an exchange reads: those of the currency it sells.
struct OfferLists {
  const std::vector<std::int32_t>& prices;
  const std::vector<std::int32_t>& rewards;
};
inline OfferLists ListsOf(const ShopSO& shop, Exchange exchange) {
  switch (CurrenciesOf(exchange).receives) {
    case Currency::Gems:
      return {shop.GemPrice, shop.GemReward};
    case Currency::Stars:
      return {shop.StarPrice, shop.StarReward};
    case Currency::Coins:
      break;
  }
  return {shop.CoinPrice, shop.CoinReward};
}

}  // namespace scrappers
