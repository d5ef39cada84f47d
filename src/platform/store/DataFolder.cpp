#include "platform/store/DataFolder.h"

#include <cstdlib>

#include "platform/store/KeyValueStore.h"

namespace platform {

namespace {

// An empty or relative value counts as unset, as the XDG rules ask.
const char* AbsoluteFolderOf(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || value[0] != '/') return nullptr;
  return value;
}

}  // namespace

std::filesystem::path DefaultStorePath() {
  if (const char* data = AbsoluteFolderOf("XDG_DATA_HOME"))
    return std::filesystem::path(data) / "scrappers" / "store.db";
  if (const char* home = AbsoluteFolderOf("HOME"))
    return std::filesystem::path(home) / ".local" / "share" / "scrappers" / "store.db";
  throw StoreError("Cannot tell where to keep the store: neither XDG_DATA_HOME nor HOME is set to an absolute folder");
}

}  // namespace platform
