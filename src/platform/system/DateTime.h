#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Clock;

// A local date and time to the second.
struct LocalDateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend auto operator<=>(const LocalDateTime&, const LocalDateTime&) = default;
};

// The default text form, "2026-12-22 21:09:14", and reading it back.
std::string FormatDateTime(const LocalDateTime& time);
std::optional<LocalDateTime> ParseDateTime(std::string_view text);
// Whole seconds from one time to another (negative when `to` is earlier).
std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to);
LocalDateTime AddSeconds(const LocalDateTime& time, std::int64_t seconds);
// The minutes part of a time span: whole minutes modulo 60.
int MinutesPart(std::int64_t seconds);

class DateTimeSource {
 public:
  virtual ~DateTimeSource() = default;
  virtual LocalDateTime Now() = 0;
};

class SystemDateTime final : public DateTimeSource {
 public:
  LocalDateTime Now() override;
};

// Follows a stepped clock from a fixed start, for tests.
class SteppedDateTime final : public DateTimeSource {
 public:
  SteppedDateTime(Clock& clock, LocalDateTime start) : clock_(clock), start_(start) {}
  LocalDateTime Now() override;
  // Sets the date forward or back, as a player changing the device's clock does.
  void Shift(std::int64_t seconds) { start_ = AddSeconds(start_, seconds); }

 private:
  Clock& clock_;
  LocalDateTime start_;
};

}  // namespace platform
