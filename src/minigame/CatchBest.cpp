/*
 * Reads and raises the best catch total kept in the store. KeepCatchBest compares a new total with
 * what StoredCatchBest finds and writes it when it is higher or when no usable best is kept.
 */
#include "minigame/CatchBest.h"

#include <string>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers {

std::optional<std::int32_t> StoredCatchBest(platform::KeyValueStore& store, platform::Log& log) {
  if (!store.HasKey(kCatchBestKey)) {
    log.Info("no best catch total is kept yet");
    return std::nullopt;
  }
  // A text reads as the fallback, which no best matches.
  const std::int32_t best = store.GetInt(kCatchBestKey, -1);
  if (best < 0) {
    // The text is read only for the log, where it is cut to 40 bytes.
    const std::string text = store.GetString(kCatchBestKey, std::to_string(best));
    log.Error("the best catch total kept in the store is not a whole number of 0 or more (\"" + text.substr(0, 40) +
              "\"); it reads as no best yet");
    return std::nullopt;
  }
  return best;
}

CatchBestAfter KeepCatchBest(platform::KeyValueStore& store, platform::Log& log, std::int32_t total) {
  const std::optional<std::int32_t> best = StoredCatchBest(store, log);
  // An equal total does not count as a new best: with 40 kept, another 40 writes nothing.
  if (best && total <= *best) return {*best, false, true};
  try {
    store.SetInt(kCatchBestKey, total);
  } catch (const platform::StoreError& e) {
    log.Error(std::string("the best catch total could not be kept: ") + e.what());
    // The new total is still returned as the best, with the last flag false because the store did
    // not take it.
    return {total, true, false};
  }
  return {total, true, true};
}

}  // namespace scrappers
