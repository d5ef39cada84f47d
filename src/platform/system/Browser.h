#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens an address outside the game: the system browser or store application.
class Browser {
 public:
  virtual ~Browser() = default;
  // Returns whether the address was handed on; only http and https addresses are.
  virtual bool Open(const std::string& address) = 0;
};

// An http or https address with a host and nothing that a shell or opener could misread.
bool IsWebAddress(std::string_view address);

// Starts the opener program directly, with the address as its one argument; never a shell.
class SystemBrowser final : public Browser {
 public:
  explicit SystemBrowser(std::string opener = "xdg-open") : opener_(std::move(opener)) {}
  bool Open(const std::string& address) override;

 private:
  std::string opener_;
};

class RecordingBrowser final : public Browser {
 public:
  bool Open(const std::string& address) override {
    if (!IsWebAddress(address)) return false;
    opened.push_back(address);
    return true;
  }
  std::vector<std::string> opened;
};

}  // namespace platform
