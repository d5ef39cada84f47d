#pragma once

#include <filesystem>

namespace scrappers::app {

// The data folder installed with the running program, found from where the program is, so an
// installed game and a build folder both work without an absolute path baked in. Throws
// std::runtime_error when the program cannot tell where it is.
std::filesystem::path InstalledDataFolder();

}  // namespace scrappers::app
