#include "platform/system/DocumentsFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace platform {

namespace {

// An empty or relative value counts as unset, as the XDG rules ask.
std::optional<std::filesystem::path> AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return std::nullopt;
  return std::filesystem::path(value);
}

// The entry's value in user-dirs.dirs: a quoted path that starts with "$HOME/" or "/".
std::optional<std::filesystem::path> FromUserDirs(const std::filesystem::path& home) {
  const std::optional<std::filesystem::path> config = AbsoluteFolderOf("XDG_CONFIG_HOME");
  std::ifstream file((config ? *config : home / ".config") / "user-dirs.dirs");
  const std::string key = "XDG_DOCUMENTS_DIR=\"";
  for (std::string line; std::getline(file, line);) {
    if (!line.starts_with(key) || !line.ends_with("\"")) continue;
    const std::string value = line.substr(key.size(), line.size() - key.size() - 1);
    if (value.starts_with("$HOME/")) return home / value.substr(6);
    if (value.starts_with("/")) return std::filesystem::path(value);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::filesystem::path> DocumentsFolder() {
  if (auto documents = AbsoluteFolderOf("XDG_DOCUMENTS_DIR")) return documents;
  const std::optional<std::filesystem::path> home = AbsoluteFolderOf("HOME");
  if (!home) return std::nullopt;
  if (auto documents = FromUserDirs(*home)) return documents;
  return home;
}

}  // namespace platform
