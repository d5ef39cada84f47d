// The skull and candy layers behind the main screen.
#include "state/GameManager.h"

namespace scrappers {

platform::Routine GameManager::SpawnSkulls() { co_return; }

platform::Routine GameManager::SpawnSkullsPanel() { co_return; }

platform::Routine GameManager::CandyBackg() { co_return; }

}  // namespace scrappers
