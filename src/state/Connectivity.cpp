// The no-connection notice and the pages the game opens outside itself.
#include "state/GameManager.h"

namespace scrappers {

platform::Routine GameManager::InternetVerification() { co_return; }

void GameManager::Rate() {}

void GameManager::Policy() {}

void GameManager::Terms() {}

}  // namespace scrappers
