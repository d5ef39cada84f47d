#pragma once

#include <cstdint>
#include <optional>

namespace platform {
class KeyValueStore;
class Log;
}  // namespace platform

namespace scrappers {

// The best total of the catch game so far, kept in the store beside the save record under its
// own key, so that the record's format stays as it is. Written the moment a game ends, so that
// it outlives a kill.
inline constexpr const char* kCatchBestKey = "CatchBest";

// The best so far; none when nothing is kept yet or what is kept cannot be read, which the log
// says.
std::optional<std::int32_t> StoredCatchBest(platform::KeyValueStore& store, platform::Log& log);

struct CatchBestAfter {
  std::int32_t best;  // the best after this game
  bool beaten;        // this game's total beat the best so far, or there was none
  bool kept;          // false when the store took no write, which the log says
};

// Keeps `total` as the best when it beats the best so far, or when there is none yet.
CatchBestAfter KeepCatchBest(platform::KeyValueStore& store, platform::Log& log, std::int32_t total);

}  // namespace scrappers
