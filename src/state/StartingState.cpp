/*
 * Copies a first start's values into the live game manager, member by member, without writing
 * anything to the store.
 */
#include "state/StartingState.h"

#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void TakeStartingState(GameManager& gm, const StartingState& start) {
  // Flags are only set here, so one left true beforehand stays owned.
  for (const std::int32_t id : start.OwnedScrappers) gm.ScrapperHave.at(Index(id)) = true;
  gm.PlayerName = start.PlayerName;
  gm.Coins = start.Coins;
  gm.Gems = start.Gems;
  gm.Stars = start.Stars;
  gm.Tickets = start.Tickets;
  gm.Level = start.Level;
  gm.CurrentXp = start.CurrentXp;
  gm.CurrentTrophys = start.CurrentTrophys;
  gm.IconIndex = start.IconIndex;
  gm.Music = start.Music;
  gm.Sfx = start.Sfx;
}

}  // namespace scrappers
