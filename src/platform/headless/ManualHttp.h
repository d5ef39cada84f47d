#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/WebRequest.h"

namespace platform {

// A test client: requests stay pending until the test finishes them, so a test decides what
// answers and in which order. Packaged files can be served from a folder on request.
class ManualHttp final : public HttpClient {
 public:
  explicit ManualHttp(std::filesystem::path dataFolder = {}) : dataFolder_(std::move(dataFolder)) {}

  // The test answers in full; the limit is the real client's.
  std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t keepBytes) override;
  std::shared_ptr<WebRequest> ReadPackaged(const std::string& relativePath) override;
  void Poll() override {}

  // Requests not finished yet, oldest first.
  std::vector<std::shared_ptr<WebRequest>> Pending() const;
  // Packaged-file reads only, finished or not, oldest first.
  std::vector<std::shared_ptr<WebRequest>> FileRequests() const;
  // Finishes a packaged-file request with the file's bytes, or a missing-file error.
  void ServeFile(const std::shared_ptr<WebRequest>& request);
  void ServeAllFiles();

  std::vector<std::shared_ptr<WebRequest>> requests;

 private:
  std::filesystem::path dataFolder_;
  std::vector<std::string> packagedPaths_;
};

}  // namespace platform
