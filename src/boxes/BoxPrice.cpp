/*
 * Works out from a box's content what opening it costs and which quest counter it raises, with a
 * zero price treated as free.
 */
#include "boxes/BoxPrice.h"

#include "progress/QuestCounters.h"

namespace scrappers {

namespace {

// By currency, in the order of its values.
constexpr std::size_t kCounters[] = {quest_counters::kCoinBoxes, quest_counters::kGemBoxes,
                                     quest_counters::kStarBoxes};

}  // namespace

BoxPrice PriceOf(const BoxesSO& box) {
  if (box.Price == 0) return FreeOfCharge();
  // IsGem is tested first, so a box with both flags set costs gems.
  const Currency currency = box.IsGem ? Currency::Gems : box.IsStar ? Currency::Stars : Currency::Coins;
  return {.free = false,
          .currency = currency,
          .amount = box.Price,
          .questCounter = kCounters[static_cast<std::size_t>(currency)]};
}

BoxPrice FreeOfCharge() { return {.questCounter = quest_counters::kFreeBoxes}; }

}  // namespace scrappers
