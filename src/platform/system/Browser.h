#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Opens an address outside the game: the system browser or store application.
class Browser {
 public:
  Browser();
  virtual ~Browser() = default;
  // Returns whether the address was handed on; only http and https addresses are.
  virtual bool Open(const std::string& address) = 0;

  // The addresses that could not be opened since the last call, oldest first: refused, an
  // opener that could not be started, or one that ended in failure. An opener's failure may be
  // known only after Open has returned; it is noted from whichever thread learns of it.
  std::vector<std::string> TakeFailures();

 protected:
  class Failures;
  // Shared with whatever waits for an opener, which may outlive this object.
  std::shared_ptr<Failures> failures_;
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
  bool Open(const std::string& address) override;
  std::vector<std::string> opened;
  // A machine without a browser: every address fails.
  bool broken = false;
};

}  // namespace platform
