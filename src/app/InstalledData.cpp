/*
 * Follows the /proc/self/exe link to the running program and joins SCRAPPERS_DATA_FROM_PROGRAM to
 * its folder; nothing here checks that the resulting folder exists.
 */
#include "app/InstalledData.h"

#include <stdexcept>
#include <system_error>

namespace scrappers::app {

std::filesystem::path InstalledDataFolder() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error)
    throw std::runtime_error("cannot tell where the program is (" + error.message() +
                             "); give the data folder with --data or SCRAPPERS_DATA");
  // Worked out on the text alone: /opt/g/bin joined with ../share becomes /opt/g/share.
  return (program.parent_path() / SCRAPPERS_DATA_FROM_PROGRAM).lexically_normal();
}

}  // namespace scrappers::app
