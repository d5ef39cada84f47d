#pragma once

#include <filesystem>

namespace platform {

// Where the player's store lives: $XDG_DATA_HOME/scrappers/store.db, or
// $HOME/.local/share/scrappers/store.db. Throws StoreError when neither folder is known.
std::filesystem::path DefaultStorePath();

}  // namespace platform
