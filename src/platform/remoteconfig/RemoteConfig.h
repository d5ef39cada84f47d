#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/remoteconfig/ConfigValues.h"
#include "platform/scene/Component.h"

namespace platform {

class WebRequest;

// The remote configuration service: fetches one JSON object over HTTP from `address` (or,
// without one, reads the packaged default), while the frames go on. The fetch-completed event
// fires whatever came of it; the getters then read the values, or their fallbacks for what the
// fetch did not bring.
class RemoteConfig final : public ComponentOf<RemoteConfig> {
 public:
  // Larger answers are refused whole: no configuration is anywhere near this long.
  static constexpr std::size_t kLongestDocument = 64 * 1024;

  std::string address;
  // Relative to the packaged data folder.
  std::string packagedFile = "config/remote.json";
  // Game seconds; a fetch still unanswered then completes with the fallbacks.
  float timeLimitSeconds = 10;

  void Subscribe(std::function<void()> fetchCompleted);
  void Fetch();
  bool Fetching() const { return fetching_ > 0; }

  std::string GetString(std::string_view key, const std::string& fallback) const;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) const;

 private:
  Routine Fetched();
  // Why the answer cannot be used, or empty.
  std::string Refusal(const WebRequest& request) const;
  void Complete();

  std::vector<std::function<void()>> subscribers_;
  ConfigValues values_;
  int fetching_ = 0;
};

}  // namespace platform
