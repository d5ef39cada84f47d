/*
 * Turns a box's content into a price and tests it against the player's balance. PriceOf settles
 * the currency once, and CanPay and ShortfallText then work from the result without looking at the
 * box.
 */
#include "boxes/BoxPrice.h"

#include "localisation/Lang.h"
#include "progress/QuestCounters.h"

namespace scrappers {

namespace {

// By currency, in the order of its values.
constexpr std::size_t kCounters[] = {quest_counters::kCoinBoxes, quest_counters::kGemBoxes,
                                     quest_counters::kStarBoxes};

}  // namespace

BoxPrice PriceOf(const BoxesSO& box) {
  if (box.Price == 0) return FreeOfCharge();
  // IsGem is looked at first, so a box marked both gem and star costs gems.
  const Currency currency = box.IsGem ? Currency::Gems : box.IsStar ? Currency::Stars : Currency::Coins;
  return {.free = false,
          .currency = currency,
          .amount = box.Price,
          .questCounter = kCounters[static_cast<std::size_t>(currency)]};
}

// The free flag, the currency and the zero amount come from the defaults of BoxPrice.
BoxPrice FreeOfCharge() { return {.questCounter = quest_counters::kFreeBoxes}; }

bool CanPay(GameManager& gm, const BoxPrice& price) { return price.free || Balance(gm, price.currency) >= price.amount; }

const std::string& ShortfallText(Currency currency) {
  switch (currency) {
    case Currency::Gems:
      return Lang().NOT_ENOUGH_GEMS;
    case Currency::Stars:
      return Lang().NOT_ENOUGH_BLINGS;
    case Currency::Coins:
      break;
  }
  return Lang().NOT_ENOUGH_COINS;
}

}  // namespace scrappers
