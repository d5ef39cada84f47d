/*
 * Joins a relative path to the packaged folder after checking its text alone; the disk is not
 * consulted, so the name of a missing file still resolves.
 */
#include "platform/http/PackagedPath.h"

namespace platform {

std::optional<std::filesystem::path> ResolvePackagedPath(const std::filesystem::path& folder,
                                                         std::string_view relativePath) {
  // C file calls would end the name at a NUL character.
  if (relativePath.empty() || relativePath.find('\0') != std::string_view::npos) return std::nullopt;
  const std::filesystem::path relative(relativePath);
  if (relative.is_absolute() || relative.has_root_name()) return std::nullopt;
  // Refuses a/../b as well, although it would stay inside the folder.
  for (const auto& part : relative)
    if (part == "..") return std::nullopt;
  return folder / relative.lexically_normal();
}

}  // namespace platform
