#pragma once

#include <filesystem>
#include <optional>

namespace platform {

// The user's documents folder as the XDG user directories name it: $XDG_DOCUMENTS_DIR, else the
// XDG_DOCUMENTS_DIR entry of user-dirs.dirs in $XDG_CONFIG_HOME (or ~/.config), else $HOME.
// Empty when not even HOME is an absolute folder.
std::optional<std::filesystem::path> DocumentsFolder();

}  // namespace platform
