#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

class Log;

// A failure that can repeat at every try, such as a write to a store that stays read-only: the
// first of a kind is logged, the same again is only counted, and once a try succeeds one line
// says so with the count. A log of one line a frame would bury everything else in it.
class RepeatedFailure {
 public:
  // `what` names what is tried, as in "storing the box history".
  explicit RepeatedFailure(std::string what) : what_(std::move(what)) {}

  void Failed(Log& log, std::string_view reason);
  void Succeeded(Log& log);
  bool Failing() const { return failures_ > 0; }

 private:
  std::string what_;
  std::string reason_;
  std::size_t failures_ = 0;
};

}  // namespace platform
