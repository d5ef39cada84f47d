/*
 * Writes fractions and chances as text with the decimal mark and percent sign that a language code
 * calls for, and sets a finished figure into a translated sentence. PercentText scales the chance
 * and picks the precision, then leaves the rounding, the trimming and the mark to DecimalText.
 */
#include "localisation/NumberText.h"

#include <cmath>
#include <cstdio>

namespace scrappers {

namespace {

bool Is(std::string_view code, std::initializer_list<std::string_view> codes) {
  for (std::string_view c : codes)
    if (code == c) return true;
  return false;
}

std::string_view DecimalMark(std::string_view code) {
  if (Is(code, {"FR", "ES", "RU"})) return ",";
  if (code == "AR") return "\u066B";  // the Arabic decimal separator
  return ".";
}

}  // namespace

std::string DecimalText(double value, int decimals, std::string_view languageCode) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  std::string text = buffer;
  // Trimming needs a point in the text, or 100 with no decimals would lose its zeros. With two
  // decimals, 2.50 becomes "2,5" in French and 3.00 becomes "3".
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    else text.replace(point, 1, DecimalMark(languageCode));
  }
  // A small negative value such as -0.001 prints as "-0.00" with two decimals and is trimmed to
  // "-0".
  if (text == "-0") text = "0";
  return text;
}

std::string PercentText(double chance, std::string_view languageCode) {
  const double percent = chance * 100;
  std::string number;
  // Two decimals would round such a chance to 0.00, which would read as impossible.
  if (percent > 0 && percent < 0.005) number = "<" + DecimalText(0.01, 2, languageCode);
  else number = DecimalText(percent, percent >= 1 || percent == 0 ? 1 : 2, languageCode);
  if (languageCode == "AR") return number + "\u066A";  // the Arabic percent sign
  if (Is(languageCode, {"FR", "ES", "RU"})) return number + "\u00A0%";
  return number + "%";
}

std::string WithFigure(std::string_view text, std::string_view figure) {
  const std::size_t at = text.find("{0}");
  if (at == std::string_view::npos) return std::string(text) + " " + std::string(figure);
  return std::string(text.substr(0, at)) + std::string(figure) + std::string(text.substr(at + 3));
}

}  // namespace scrappers
