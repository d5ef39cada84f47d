/*
 * Checks the text form of local date-times and the arithmetic on them. Most tests build their
 * values through At(), which relies on the parser, so a parsing fault would show in the arithmetic
 * tests too. The last test ties a date to a clock that moves only when told to.
 */
#include "platform/system/DateTime.h"

#include <gtest/gtest.h>

#include "platform/loop/Clock.h"

namespace platform {
namespace {

LocalDateTime At(std::string_view text) {
  // A bad text is reported without stopping the test, since a fatal assertion cannot be used in a
  // function that returns a value; the default date then stands in.
  const auto parsed = ParseDateTime(text);
  if (!parsed) ADD_FAILURE() << "cannot read " << text;
  return parsed.value_or(LocalDateTime{});
}

TEST(DateTimeTest, FormatAndParseRoundTrip) {
  const LocalDateTime time{2026, 12, 22, 21, 9, 14};
  EXPECT_EQ(FormatDateTime(time), "2026-12-22 21:09:14");
  for (const std::string_view text : {"2026-12-22 21:09:14", "2024-02-29 00:00:00", "0001-01-01 23:59:59"})
    EXPECT_EQ(FormatDateTime(At(text)), text);
}

TEST(DateTimeTest, ParseRejectsInvalidTexts) {
  for (const std::string_view text : {
           "2026-01-32 10:00:00", "2026-02-30 10:00:00", "2026-04-31 10:00:00", "2025-02-29 00:00:00",
           "2100-02-29 00:00:00", "2026-13-01 00:00:00", "2026-00-10 00:00:00", "2026-01-00 00:00:00",
           "2026-01-01 24:00:00", "2026-01-01 23:60:00", "2026-01-01 23:59:60", "2026-01-01 -1:00:00",
           "-026-01-01 00:00:00", "+026-01-01 00:00:00", "2026-1-01 00:00:00", "2026-01-01T00:00:00",
           "2026-01-01 00:00:00 ", "2026-01-01 00:00", "junk", "",
       })
    EXPECT_FALSE(ParseDateTime(text).has_value()) << '"' << text << '"';
}

// The rows cover both century rules: 2000 is divisible by 400 and has a 29 February, so 28
// February to 1 March is two days, while 2100 has none and gives one.
TEST(DateTimeTest, SecondsBetweenAcrossMonthsAndLeapDays) {
  const struct {
    std::string_view from;
    std::string_view to;
    std::int64_t seconds;
  } cases[] = {
      {"2026-01-31 23:59:30", "2026-02-01 00:00:30", 60},
      {"2024-02-28 12:00:00", "2024-03-01 12:00:00", 2 * 86400},
      {"2025-02-28 12:00:00", "2025-03-01 12:00:00", 86400},
      {"2000-02-28 00:00:00", "2000-03-01 00:00:00", 2 * 86400},
      {"2100-02-28 00:00:00", "2100-03-01 00:00:00", 86400},
      {"2026-12-31 23:59:59", "2027-01-01 00:00:00", 1},
      {"2026-03-01 00:00:00", "2026-02-28 23:00:00", -3600},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " to " + std::string(c.to));
    EXPECT_EQ(SecondsBetween(At(c.from), At(c.to)), c.seconds);
    // Adding the difference back must land on the second date, also when it is negative, as in the
    // last row.
    EXPECT_EQ(AddSeconds(At(c.from), c.seconds), At(c.to));
  }
}

TEST(DateTimeTest, MinutesPartIsWholeMinutesModuloAnHour) {
  const struct {
    std::int64_t seconds;
    int minutes;
  } cases[] = {{0, 0}, {59, 0}, {61 * 60, 1}, {3599, 59}, {3600, 0}, {25 * 3600 + 7 * 60 + 5, 7}};
  // In the last row 25 hours, 7 minutes and 5 seconds leave 7: whole hours and spare seconds both
  // drop out.
  for (const auto& c : cases) EXPECT_EQ(MinutesPart(c.seconds), c.minutes) << c.seconds;
}

TEST(DateTimeTest, SteppedDateTimeFollowsItsClock) {
  SteppedClock clock;
  SteppedDateTime date(clock, At("2026-01-01 23:59:00"));
  clock.Advance(90.5);
  // 90.5 seconds after 23:59:00 is half a second past 00:00:30 on the next day; the fraction is
  // dropped.
  EXPECT_EQ(date.Now(), At("2026-01-02 00:00:30"));
}

}  // namespace
}  // namespace platform
