#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {

// The file a path relative to the packaged data folder names, or nothing when the path is
// absolute, climbs out of the folder, or is empty. Only the folder's own files can be read.
std::optional<std::filesystem::path> ResolvePackagedPath(const std::filesystem::path& folder,
                                                         std::string_view relativePath);

}  // namespace platform
