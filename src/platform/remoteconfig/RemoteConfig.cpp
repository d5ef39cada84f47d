/*
 * Loads the configuration in a routine that checks its request once a frame, then serves lookups
 * from the latest result. The routine replaces values_ with the parsed document or an empty one
 * before Complete calls the subscribers, so they already read the new state. Until a first fetch
 * ends, the getters return fallbacks.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <exception>

#include "platform/Services.h"
#include "platform/http/WebRequest.h"
#include "platform/log/Log.h"

namespace platform {

void RemoteConfig::Subscribe(std::function<void()> fetchCompleted) { subscribers_.push_back(std::move(fetchCompleted)); }

void RemoteConfig::Fetch() {
  // A count, not a flag, because fetches may overlap: each runs its own routine, and the last to
  // end decides values_.
  ++fetching_;
  StartRoutine("Fetched", Fetched());
}

Routine RemoteConfig::Fetched() {
  HttpClient& http = *Engine().http;
  // One byte more than the longest document tells a document that is too long.
  const std::shared_ptr<WebRequest> request =
      address.empty() ? http.ReadPackaged(packagedFile) : http.Get(address, kLongestDocument + 1);
  float waited = 0;
  // With a limit of 10 and frames of 0.5 s, the wait ends after 20 frames.
  while (!request->Done() && waited < timeLimitSeconds) {
    co_await WaitNextFrame{};
    waited += DeltaTime();
  }
  const std::string from = address.empty() ? packagedFile : address;
  // Done is asked again because the loop ends for either reason; an answer that arrives in the
  // very frame the limit is reached still counts.
  const std::string refusal =
      request->Done() ? Refusal(*request) : "no answer within " + std::to_string(static_cast<int>(timeLimitSeconds)) + " s";
  if (refusal.empty()) {
    try {
      values_ = ConfigValues::Read(request->Body());
      Engine().log->Info("remote configuration: read from " + from);
    } catch (const std::exception& e) {
      // Read throws before the assignment, so without this the values of an earlier fetch would
      // stay in use.
      values_ = {};
      Engine().log->Error("remote configuration from " + from + " is unreadable (" + e.what() + "); defaults used");
    }
  } else {
    values_ = {};
    Engine().log->Error("remote configuration from " + from + " failed (" + refusal + "); defaults used");
  }
  Complete();
}

std::string RemoteConfig::Refusal(const WebRequest& request) const {
  if (!request.Error().empty()) return request.Error();
  // Packaged files have no status; a web answer counts only as a plain 200.
  if (!address.empty() && request.Status() != 200) return "status " + std::to_string(request.Status());
  // A body of exactly 65536 bytes passes and one of 65537 is refused, packaged files included.
  if (request.Body().size() > kLongestDocument) return "longer than " + std::to_string(kLongestDocument) + " bytes";
  return {};
}

void RemoteConfig::Complete() {
  // Lowered before the subscribers run, so one that asks Fetching() no longer counts this fetch.
  --fetching_;
  // Copied: a subscriber may subscribe another.
  const std::vector<std::function<void()>> subscribers = subscribers_;
  for (const auto& fetchCompleted : subscribers) fetchCompleted();
}

std::string RemoteConfig::GetString(std::string_view key, const std::string& fallback) const {
  std::string problem;
  std::string value = values_.String(key, fallback, &problem);
  // A value of the wrong type is logged at every read of it.
  if (!problem.empty()) Engine().log->Error("remote configuration: " + problem + "; the default is used");
  return value;
}

std::int32_t RemoteConfig::GetInt(std::string_view key, std::int32_t fallback) const {
  std::string problem;
  const std::int32_t value = values_.Int(key, fallback, &problem);
  if (!problem.empty()) Engine().log->Error("remote configuration: " + problem + "; the default is used");
  return value;
}

}  // namespace platform
