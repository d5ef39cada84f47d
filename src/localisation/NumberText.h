#pragma once

#include <string>
#include <string_view>

// Numbers with a fraction as each language writes them: its decimal mark, and where it puts the
// percent sign. The digits stay Latin; for Arabic the display rule turns them into Hindu digits.
namespace scrappers {

// `value` with `decimals` digits after the mark (trailing zeros dropped, and the mark with them).
std::string DecimalText(double value, int decimals, std::string_view languageCode);

// A chance of 0 to 1 as a percentage: one decimal from 1% up, two below, and "<0.01%" for a
// chance too small to show that is not 0.
std::string PercentText(double chance, std::string_view languageCode);

// A translated text with the figure where its "{0}" stands, or after it when it has none.
std::string WithFigure(std::string_view text, std::string_view figure);

}  // namespace scrappers
