#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scrappers {

class GameManager;

// The live state of a first start. Every scrapper not listed in OwnedScrappers starts missing,
// and every scrapper starts at level 1, rank 1, with no points and no trophies.
struct StartingState {
  std::string PlayerName;
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;
  std::int32_t Stars = 0;
  std::int32_t Tickets = 0;
  std::int32_t Level = 1;
  std::int32_t CurrentXp = 0;
  std::int32_t CurrentTrophys = 0;
  std::int32_t IconIndex = 0;
  bool Music = true;
  bool Sfx = true;
  std::vector<std::int32_t> OwnedScrappers;  // scrapper Ids
};

// Gives the player the starting state over one whose arrays are sized and cleared: the
// scrappers owned, the currencies, the nickname and the rest, as a first start has them.
void TakeStartingState(GameManager& gm, const StartingState& start);

}  // namespace scrappers
