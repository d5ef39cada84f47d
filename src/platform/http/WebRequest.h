#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace platform {

// One request, carried out in the background and finished on the main thread when the frame
// loop polls the client. Routines wait for it with WaitFinished.
class WebRequest {
 public:
  explicit WebRequest(std::string url) : url_(std::move(url)) {}

  const std::string& Url() const { return url_; }
  bool Done() const { return done_; }
  // Final status after redirects; 0 when no response arrived (and for packaged files).
  long Status() const { return status_; }
  // Empty on success; otherwise why it failed (no response, or a status of 400 or more).
  const std::string& Error() const { return error_; }
  const std::string& Body() const { return body_; }

  // Called by the client that carried it out.
  void Finish(long status, std::string body, std::string error) {
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
    done_ = true;
  }

 private:
  std::string url_;
  bool done_ = false;
  long status_ = 0;
  std::string error_;
  std::string body_;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // GET with redirects followed. At most `keepBytes` of the answer are read: the transfer ends
  // there and the request finishes with its status and those bytes, so an endless answer costs
  // nothing. A request that has not finished within the client's time limit fails.
  virtual std::shared_ptr<WebRequest> Get(const std::string& url, std::size_t keepBytes) = 0;
  // A file of the packaged read-only data folder, by a path relative to it. A path that would
  // leave the folder fails like a missing file.
  virtual std::shared_ptr<WebRequest> ReadPackaged(const std::string& relativePath) = 0;
  // Finishes every request that has completed; called once a frame.
  virtual void Poll() = 0;
};

}  // namespace platform
