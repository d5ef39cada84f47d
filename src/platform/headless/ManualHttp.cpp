/*
 * Holds each request until it is told to answer, and can answer packaged-file reads from a real
 * folder. Two lists grow in step: entry i of packagedPaths_ belongs to entry i of requests, and an
 * empty path there marks a web request.
 */
#include "platform/headless/ManualHttp.h"

#include <fstream>
#include <sstream>

#include "platform/http/PackagedPath.h"

namespace platform {

std::shared_ptr<WebRequest> ManualHttp::Get(const std::string& url, std::size_t /*keepBytes*/) {
  requests.push_back(std::make_shared<WebRequest>(url));
  // Keeps the lists aligned; without this entry, later file requests would be matched with the
  // wrong paths.
  packagedPaths_.emplace_back();
  return requests.back();
}

std::shared_ptr<WebRequest> ManualHttp::ReadPackaged(const std::string& relativePath) {
  requests.push_back(std::make_shared<WebRequest>((dataFolder_ / relativePath).string()));
  packagedPaths_.push_back(relativePath);
  return requests.back();
}

std::vector<std::shared_ptr<WebRequest>> ManualHttp::Pending() const {
  std::vector<std::shared_ptr<WebRequest>> out;
  for (const auto& r : requests)
    if (!r->Done()) out.push_back(r);
  return out;
}

std::vector<std::shared_ptr<WebRequest>> ManualHttp::FileRequests() const {
  std::vector<std::shared_ptr<WebRequest>> out;
  for (std::size_t i = 0; i < requests.size(); ++i)
    if (!packagedPaths_[i].empty()) out.push_back(requests[i]);
  return out;
}

void ManualHttp::ServeFile(const std::shared_ptr<WebRequest>& request) {
  for (std::size_t i = 0; i < requests.size(); ++i) {
    // Matches by identity, not by address text, so two reads of one file are answered separately.
    // A request that is not in the list is left untouched.
    if (requests[i] != request) continue;
    const auto path = ResolvePackagedPath(dataFolder_, packagedPaths_[i]);
    std::ifstream in(path ? *path : std::filesystem::path{}, std::ios::binary);
    if (!path || !in) {
      // A refused path and a file that cannot be opened give the same error.
      request->Finish(0, "", "Couldn't open file " + (dataFolder_ / packagedPaths_[i]).string());
      return;
    }
    std::ostringstream bytes;
    bytes << in.rdbuf();
    request->Finish(0, bytes.str(), "");
    return;
  }
}

void ManualHttp::ServeAllFiles() {
  for (std::size_t i = 0; i < requests.size(); ++i)
    if (!requests[i]->Done() && !packagedPaths_[i].empty()) ServeFile(requests[i]);
}

}  // namespace platform
