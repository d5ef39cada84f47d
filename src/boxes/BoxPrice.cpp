#include "boxes/BoxPrice.h"

#include "progress/QuestCounters.h"

namespace scrappers {

namespace {

std::size_t CounterOf(Currency currency) {
  switch (currency) {
    case Currency::Gems:
      return quest_counters::kGemBoxes;
    case Currency::Stars:
      return quest_counters::kStarBoxes;
    case Currency::Coins:
      break;
  }
  return quest_counters::kCoinBoxes;
}

}  // namespace

BoxPrice PriceOf(const BoxesSO& box) {
  if (box.Price == 0) return FreeOfCharge();
  const Currency currency = box.IsGem ? Currency::Gems : box.IsStar ? Currency::Stars : Currency::Coins;
  return {.free = false, .currency = currency, .amount = box.Price, .questCounter = CounterOf(currency)};
}

BoxPrice FreeOfCharge() { return {.questCounter = quest_counters::kFreeBoxes}; }

}  // namespace scrappers
