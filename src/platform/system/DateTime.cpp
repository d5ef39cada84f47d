/*
 * Does calendar arithmetic by turning a date and time into one count of seconds from 1970-01-01
 * and back. Differences and offsets are worked out on that count, so month ends and leap years
 * need no cases of their own, and parsing uses the same round trip to refuse days a month does not
 * have. No time zone or daylight-saving rule enters the count: a day is 86400 seconds long.
 */
#include "platform/system/DateTime.h"

#include <cstdio>
#include <ctime>

#include "platform/loop/Clock.h"

namespace platform {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date, and back (H. Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, so that the leap day falls at the very end; January and February
  // belong to the year before.
  y -= m <= 2;
  // Eras are 400 years, or 146097 days. Taking 399 off a negative year makes the division round
  // down, which keeps yoe within 0 to 399.
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const auto yoe = static_cast<unsigned>(y - era * 400);
  // Day of the March-based year: 1 March gives 0, 1 January 306. For 1970-01-01 the era is 4 and
  // doe 135080, so the result is 584388 + 135080 - 719468 = 0.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const auto doe = static_cast<unsigned>(z - era * 146097);
  // The corrections take out the leap days passed so far, so that the last day of a leap year does
  // not spill into the next year.
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  const unsigned d = doy - (153 * mp + 2) / 5 + 1;
  const unsigned m = mp < 10 ? mp + 3 : mp - 9;
  year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (m <= 2));
  month = static_cast<int>(m);
  day = static_cast<int>(d);
}

std::int64_t ToSeconds(const LocalDateTime& t) {
  return DaysFromCivil(t.year, static_cast<unsigned>(t.month), static_cast<unsigned>(t.day)) * 86400 +
         t.hour * 3600 + t.minute * 60 + t.second;
}

LocalDateTime FromSeconds(std::int64_t s) {
  std::int64_t days = s / 86400;
  std::int64_t rest = s % 86400;
  // Division truncates toward zero, so times before 1970 need a borrow: -1 becomes day -1 with
  // 86399 seconds left, 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  LocalDateTime t;
  CivilFromDays(days, t.year, t.month, t.day);
  t.hour = static_cast<int>(rest / 3600);
  t.minute = static_cast<int>(rest / 60 % 60);
  t.second = static_cast<int>(rest % 60);
  return t;
}

// Exactly `digits` decimal digits: no sign, no space.
bool ReadNumber(std::string_view& text, std::size_t digits, int& out) {
  if (text.size() < digits) return false;
  out = 0;
  for (const char c : text.substr(0, digits)) {
    if (c < '0' || c > '9') return false;
    out = out * 10 + (c - '0');
  }
  text.remove_prefix(digits);
  return true;
}

bool ReadChar(std::string_view& text, char c) {
  if (text.empty() || text[0] != c) return false;
  text.remove_prefix(1);
  return true;
}

}  // namespace

std::string FormatDateTime(const LocalDateTime& t) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return buffer;
}

std::optional<LocalDateTime> ParseDateTime(std::string_view text) {
  LocalDateTime t;
  if (!ReadNumber(text, 4, t.year) || !ReadChar(text, '-') || !ReadNumber(text, 2, t.month) || !ReadChar(text, '-') ||
      !ReadNumber(text, 2, t.day) || !ReadChar(text, ' ') || !ReadNumber(text, 2, t.hour) || !ReadChar(text, ':') ||
      !ReadNumber(text, 2, t.minute) || !ReadChar(text, ':') || !ReadNumber(text, 2, t.second) || !text.empty())
    return std::nullopt;
  // Hours, minutes and seconds need no lower bound, as ReadNumber accepts no sign.
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 || t.second > 59)
    return std::nullopt;
  if (FromSeconds(ToSeconds(t)) != t) return std::nullopt;  // 31 April and the like
  return t;
}

std::int64_t SecondsBetween(const LocalDateTime& from, const LocalDateTime& to) { return ToSeconds(to) - ToSeconds(from); }

LocalDateTime AddSeconds(const LocalDateTime& time, std::int64_t seconds) { return FromSeconds(ToSeconds(time) + seconds); }

// The sign follows the span: 3725 seconds give 2, and -90 give -1.
int MinutesPart(std::int64_t seconds) { return static_cast<int>(seconds / 60 % 60); }

LocalDateTime SystemDateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

LocalDateTime SteppedDateTime::Now() { return AddSeconds(start_, clock_.NowMicros() / 1000000); }

}  // namespace platform
