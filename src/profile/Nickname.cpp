// The nickname entry of a first start.
#include "state/GameManager.h"

namespace scrappers {

void GameManager::SetName(platform::InputField& /*NameField*/) {}

}  // namespace scrappers
