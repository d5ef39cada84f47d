#include "minigame/CatchBest.h"

#include <charconv>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers {

std::optional<std::int32_t> StoredCatchBest(platform::KeyValueStore& store, platform::Log& log) {
  if (!store.HasKey(kCatchBestKey)) {
    log.Info("no best catch total is kept yet");
    return std::nullopt;
  }
  // A value of the other kind reads as the fallback, which no whole number matches.
  const std::string text = store.GetString(kCatchBestKey, "?");
  std::int32_t best = -1;
  const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), best);
  if (fault != std::errc() || end != text.data() + text.size() || best < 0) {
    log.Error("the best catch total kept in the store is not a whole number of 0 or more (\"" + text.substr(0, 40) +
              "\"); it reads as no best yet");
    return std::nullopt;
  }
  return best;
}

CatchBestAfter KeepCatchBest(platform::KeyValueStore& store, platform::Log& log, std::int32_t total) {
  const std::optional<std::int32_t> best = StoredCatchBest(store, log);
  if (best && total <= *best) return {*best, false, true};
  try {
    store.SetString(kCatchBestKey, std::to_string(total));
  } catch (const platform::StoreError& e) {
    log.Error(std::string("the best catch total could not be kept: ") + e.what());
    return {total, true, false};
  }
  return {total, true, true};
}

}  // namespace scrappers
