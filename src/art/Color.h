#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>

namespace art {

// A colour of the drawing code, channels 0 to 1, not premultiplied.
struct Rgb {
  double r = 0;
  double g = 0;
  double b = 0;
  friend bool operator==(Rgb, Rgb) = default;
};

constexpr Rgb Hex(std::uint32_t rgb) {
  return {static_cast<double>((rgb >> 16) & 0xFF) / 255.0, static_cast<double>((rgb >> 8) & 0xFF) / 255.0,
          static_cast<double>(rgb & 0xFF) / 255.0};
}

// "#RRGGBB" (case-insensitive); nothing for any other text.
std::optional<Rgb> ParseHex(std::string_view text);

inline Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
inline Rgb Lighter(Rgb c, double t) { return Mix(c, {1, 1, 1}, t); }
inline Rgb Darker(Rgb c, double t) { return Mix(c, {0, 0, 0}, t); }
inline double Luma(Rgb c) { return 0.299 * c.r + 0.587 * c.g + 0.114 * c.b; }
inline Rgb Greyed(Rgb c, double t) {
  const double l = Luma(c);
  return Mix(c, {l, l, l}, t);
}

// Hue in turns (0 to 1), saturation and value 0 to 1.
Rgb FromHsv(double hue, double saturation, double value);

}  // namespace art
