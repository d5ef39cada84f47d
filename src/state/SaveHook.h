#pragma once

#include <functional>

#include "platform/store/StoreBatch.h"

namespace scrappers {

// A part of the game whose keys are stored in the same write as the save record (the box
// history): one durable write a frame, and never a record stored without them. The state calls
// it without knowing the part behind it.
struct SaveHook {
  // Adds to the record's batch what is not stored yet; whether it added anything.
  std::function<bool(platform::StoreBatch&)> addUnwritten;
  // The batch it added to is committed.
  std::function<void()> written;
};

}  // namespace scrappers
