/*
 * Compares each failure with the last reason logged and writes a line only when it differs, so
 * reasons that alternate are logged every time.
 */
#include "platform/log/RepeatedFailure.h"

#include "platform/log/Log.h"

namespace platform {

namespace {

std::string Tries(std::size_t count) { return std::to_string(count) + (count == 1 ? " try" : " tries"); }

}  // namespace

void RepeatedFailure::Failed(Log& log, std::string_view reason) {
  if (failures_ > 0 && reason == reason_) {
    ++failures_;
    return;
  }
  if (failures_ > 0) log.Error(what_ + " failed for another reason, after " + Tries(failures_) + " that failed: " + std::string(reason));
  else log.Error(what_ + " failed: " + std::string(reason));
  // The count runs on across reasons: two failures for one and a third for another end as "after 3
  // tries".
  reason_ = reason;
  ++failures_;
}

void RepeatedFailure::Succeeded(Log& log) {
  if (failures_ == 0) return;
  log.Info(what_ + " works again, after " + Tries(failures_) + " that failed");
  failures_ = 0;
  reason_.clear();
}

}  // namespace platform
