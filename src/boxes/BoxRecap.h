#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "state/Currency.h"
#include "state/ScrapperSO.h"

namespace scrappers {

class GameManager;

// What a run of boxes opened at once gave, as its recap shows it.
struct BoxRecap {
  struct Gain {
    std::int32_t id = 0;
    std::int64_t points = 0;
    std::int64_t trophies = 0;
  };
  struct QuestMove {
    std::int32_t id = 0;
    std::int32_t before = 0;
    std::int32_t after = 0;
  };

  std::int32_t kind = 0;
  std::int32_t opened = 0;
  // The currency that ran short, when the run stopped before the number of boxes asked for.
  std::optional<Currency> shortOf;
  std::vector<std::int32_t> newScrappers;  // newest first
  std::vector<std::int32_t> starPowers;    // by scrapper id
  std::vector<Gain> gains;                 // by scrapper id
  std::array<std::int64_t, 3> won{};       // by currency, in the order of its values
  std::vector<QuestMove> quests;           // in the order of the quest list
};

// Follows a run of boxes: what the player held before it, and what the steps drew on the way.
// (What a scrapper was given is counted as it is given: a rank reached on the way takes its
// trophies from the scrapper's count.)
// The quest counters must be current when it starts and when it finishes.
class RecapTally {
 public:
  // `bought` counted the box on the overlay, bought before the run: the run counts it too.
  RecapTally(const GameManager& gm, std::size_t bought);

  // After each currency step: `currency` is the kind drawn (0 coins, 1 gems, 2 star points).
  void Won(std::int32_t currency, std::int32_t amount);
  void NewScrapper(const ScrapperSO& scrapper);
  void Points(const ScrapperSO& scrapper, std::int32_t points, std::int32_t trophies);
  BoxRecap Finish(const GameManager& gm, std::int32_t kind, std::int32_t opened, std::optional<Currency> shortOf);

 private:
  std::vector<BoxRecap::Gain> gains_;
  std::vector<bool> starPowers_;
  std::vector<std::int32_t> counters_;
  BoxRecap recap_;
};

}  // namespace scrappers
