// The skull and candy layers behind the main screen. They are not made yet: each routine ends
// as soon as it starts, so nothing writes to the log that one is running or paused.
#include "state/GameManager.h"

namespace scrappers {

platform::Routine GameManager::SpawnSkulls() { co_return; }

platform::Routine GameManager::SpawnSkullsPanel() { co_return; }

platform::Routine GameManager::CandyBackg() { co_return; }

}  // namespace scrappers
