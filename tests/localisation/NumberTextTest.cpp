/*
 * Checks how DecimalText and PercentText write a value for a language code: its marks, rounding,
 * dropped end zeros and very small shares.
 */
#include "localisation/NumberText.h"

#include <gtest/gtest.h>

namespace scrappers {
namespace {

TEST(NumberText, EachLanguageWritesItsDecimalMarkAndPercentSign) {
  const struct {
    // PercentText reads this as a share of one, DecimalText as it stands: 0.0626 becomes 6.3% but
    // 0.1.
    double value;
    const char* code;
    std::string decimal, percent;
  } cases[] = {
      {0.125, "EN", "0.1", "12.5%"},
      {0.125, "FR", "0,1", "12,5\u00A0%"},
      {0.125, "RU", "0,1", "12,5\u00A0%"},
      {0.125, "ES", "0,1", "12,5\u00A0%"},
      {0.125, "ZH", "0.1", "12.5%"},
      {0.125, "HI", "0.1", "12.5%"},
      {0.125, "AR", "0\u066B1", "12\u066B5\u066A"},
      {1, "EN", "1", "100%"},
      {0, "FR", "0", "0\u00A0%"},
      {0.0015, "EN", "0", "0.15%"},
      {0.00004, "EN", "0", "<0.01%"},
      {0.0626, "EN", "0.1", "6.3%"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DecimalText(c.value, 1, c.code), c.decimal) << c.value << " " << c.code;
    EXPECT_EQ(PercentText(c.value, c.code), c.percent) << c.value << " " << c.code;
  }
  EXPECT_EQ(DecimalText(26.333, 1, "EN"), "26.3");
  EXPECT_EQ(DecimalText(3, 2, "EN"), "3");
  // Rounds to zero at one decimal, and the zero must not keep the minus sign.
  EXPECT_EQ(DecimalText(-0.01, 1, "EN"), "0");
}

}  // namespace
}  // namespace scrappers
