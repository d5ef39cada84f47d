// Choosing the profile scrapper and the background colour.
#include "state/GameManager.h"

namespace scrappers {

void GameManager::IconSelect() {}

void GameManager::ChangeIcon(std::int32_t /*index*/) {}

void GameManager::Change(std::int32_t /*index*/) {}

}  // namespace scrappers
