#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/http/WebRequest.h"

namespace platform {

// Requests on libcurl's multi interface: they run while the frames go on and finish in Poll,
// on the main thread. Packaged files are read as file:// transfers through the same handle, so
// they finish on a later frame exactly like a download. Main thread only.
class CurlHttpClient final : public HttpClient {
 public:
  // Web requests fail when they have not finished within `timeLimit`.
  static constexpr std::chrono::milliseconds kTimeLimit{30'000};
  explicit CurlHttpClient(std::filesystem::path dataFolder, std::chrono::milliseconds timeLimit = kTimeLimit);
  // Abandons transfers still running; their requests stay unfinished.
  ~CurlHttpClient() override;
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t keepBytes) override;
  std::shared_ptr<WebRequest> ReadPackaged(const std::string& relativePath) override;
  void Poll() override;

 private:
  // curl's types stay in the .cpp, so users of the client need not see its headers.
  class Transfers;
  std::filesystem::path dataFolder_;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
