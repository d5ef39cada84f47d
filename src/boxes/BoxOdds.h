#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "history/BoxHistory.h"
#include "state/BoxesSO.h"
#include "state/ScrapperSO.h"

namespace scrappers {

class GameManager;

// What a box's draw reads of the player: the roster lists as they stand (they may be older
// than the levels: they are rebuilt only at certain steps), and the per-scrapper state from
// which they are rebuilt after a new scrapper.
struct BoxDrawState {
  const std::vector<const ScrapperSO*>& able;
  const std::vector<const ScrapperSO*>& unable;
  const std::vector<const ScrapperSO*>& starAble;
  const std::vector<ScrapperSO>& scrappers;
  const std::vector<bool>& owned;
  const std::vector<bool>& starPower;
  const std::vector<std::int32_t>& level;
};

BoxDrawState DrawStateOf(const GameManager& gm);

struct ScrapperOdds {
  const ScrapperSO* scrapper = nullptr;
  // The chance that this box brings this scrapper.
  double chance = 0;
  friend bool operator==(const ScrapperOdds&, const ScrapperOdds&) = default;
};

// The exact odds of one box of a kind for the player's state now, computed from the draw rules
// rather than simulated. Chances are per box, 0 to 1; amounts are expected values per box.
struct BoxOdds {
  double newScrapper = 0;
  // The chance of a new scrapper of each rarity; they add up to newScrapper.
  std::array<double, history::kRarities> newByRarity{};
  // Every scrapper the box can bring, in the order the draw offers them.
  std::vector<ScrapperOdds> scrappers;
  // The chance of at least one star power the player did not have.
  double starPower = 0;
  double coins = 0;
  double gems = 0;
  double stars = 0;
  double points = 0;
  double trophies = 0;
  // Upgrade-point items, each giving points and trophies to an owned scrapper.
  double items = 0;
  friend bool operator==(const BoxOdds&, const BoxOdds&) = default;
};

BoxOdds ComputeBoxOdds(const BoxesSO& box, std::int32_t kind, const BoxDrawState& state);

// The figures of the odds that the box history keeps with each box.
history::BoxExpectation ExpectationOf(const BoxOdds& odds);

}  // namespace scrappers
