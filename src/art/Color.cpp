/*
 * Turns colour text and hue values into Rgb for the drawing code.
 */
#include "art/Color.h"

#include <charconv>

namespace art {

std::optional<Rgb> ParseHex(std::string_view text) {
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  // Unsigned, so neither a sign nor anything but the six hex digits gets through.
  const auto [stop, error] = std::from_chars(text.data() + 1, end, value, 16);
  // The `stop` test is what rejects "#12345G": from_chars reads five digits, reports success and
  // stops at the G.
  if (error != std::errc() || stop != end) return std::nullopt;
  return Hex(value);
}

Rgb FromHsv(double hue, double saturation, double value) {
  const double h = (hue - std::floor(hue)) * 6.0;
  // A hue a hair below 0 can round to exactly 1 after wrapping, making h 6; the cap keeps it in
  // the last sector.
  const int sector = std::min(5, static_cast<int>(h));
  const double f = h - sector;
  const double p = value * (1 - saturation);
  const double q = value * (1 - saturation * f);
  const double t = value * (1 - saturation * (1 - f));
  switch (sector) {
    case 0:
      return {value, t, p};
    case 1:
      return {q, value, p};
    case 2:
      return {p, value, t};
    case 3:
      return {p, q, value};
    case 4:
      return {t, p, value};
    default:
      return {value, p, q};
  }
}

}  // namespace art
