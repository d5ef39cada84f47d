#pragma once

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/WebRequest.h"

namespace platform {

class Log;
struct CurlLibrary;

// Web requests on libcurl's multi interface: they run while the frames go on and finish in Poll,
// on the main thread. libcurl is loaded beside the frames once a poll has gone by since the first
// web request was made, so that the frame making it is not slowed by the loading;
// where it cannot be, every web request fails saying why, and the log says it once. Packaged
// files are read at once and finish on the next poll, exactly like a download. Main thread only.
class CurlHttpClient final : public HttpClient {
 public:
  // Web requests fail when they have not finished within `timeLimit`.
  static constexpr std::chrono::milliseconds kTimeLimit{30'000};
  // `library` is the libcurl to load: the one Debian's libcurl4 installs, unless a test asks for
  // another.
  explicit CurlHttpClient(std::filesystem::path dataFolder, std::chrono::milliseconds timeLimit = kTimeLimit,
                          Log* log = nullptr, std::string library = "libcurl.so.4");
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
  // A web request asked for while libcurl is being loaded.
  struct Waiting {
    std::shared_ptr<WebRequest> request;
    std::string url;
    std::size_t keepBytes;
  };
  // A request that finishes on the next poll.
  struct Due {
    std::shared_ptr<WebRequest> request;
    std::string body;
    std::string error;
  };

  void Start(const std::shared_ptr<WebRequest>& request, const std::string& url, std::size_t keepBytes);
  void TakeLibrary();

  std::filesystem::path dataFolder_;
  std::chrono::milliseconds timeLimit_;
  Log* log_;
  std::string library_;
  std::vector<Due> due_;
  std::vector<Waiting> waiting_;
  std::string cannotLoad_;  // why libcurl could not be loaded, once that is known
  bool requestsSeen_ = false;  // a poll has found web requests waiting for libcurl
  std::future<std::shared_ptr<const CurlLibrary>> loading_;
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace platform
