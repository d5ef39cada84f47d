#include "platform/system/Browser.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <utility>

extern char** environ;

namespace platform {

class Browser::Failures {
 public:
  void Note(std::string address) {
    const std::lock_guard lock(mutex_);
    addresses_.push_back(std::move(address));
    any_ = true;
  }
  std::vector<std::string> Take() {
    // Asked every frame: the flag keeps the lock off the common path of no failure.
    if (!any_) return {};
    const std::lock_guard lock(mutex_);
    any_ = false;
    return std::exchange(addresses_, {});
  }

 private:
  std::mutex mutex_;
  std::vector<std::string> addresses_;
  std::atomic<bool> any_ = false;
};

Browser::Browser() : failures_(std::make_shared<Failures>()) {}

std::vector<std::string> Browser::TakeFailures() { return failures_->Take(); }

bool IsWebAddress(std::string_view address) {
  std::string_view rest;
  if (address.starts_with("https://")) {
    rest = address.substr(8);
  } else if (address.starts_with("http://")) {
    rest = address.substr(7);
  } else {
    return false;
  }
  // The host, without the user part and the port, must be there and must not read as an option.
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  const std::size_t at = authority.rfind('@');
  std::string_view host = at == std::string_view::npos ? authority : authority.substr(at + 1);
  host = host.substr(0, host.find(':'));
  if (host.empty() || host[0] == '-') return false;
  for (const char c : address) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7F || c == '"' || c == '\'' || c == '\\' || c == '`' || c == '<' || c == '>') return false;
  }
  return true;
}

bool SystemBrowser::Open(const std::string& address) {
  if (!IsWebAddress(address)) {
    failures_->Note(address);
    return false;
  }
  std::string program = opener_;
  std::string argument = address;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    failures_->Note(address);
    return false;
  }
  // The opener may take its time (or hand over to a running browser); reap it off the main
  // thread, and note it when it says it could not open the address.
  std::thread([pid, address, failures = failures_] {
    int status = 0;
    const bool reaped = waitpid(pid, &status, 0) == pid;
    if (!reaped || !WIFEXITED(status) || WEXITSTATUS(status) != 0) failures->Note(address);
  }).detach();
  return true;
}

bool RecordingBrowser::Open(const std::string& address) {
  if (broken || !IsWebAddress(address)) {
    failures_->Note(address);
    return false;
  }
  opened.push_back(address);
  return true;
}

}  // namespace platform
