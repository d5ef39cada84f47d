// The Arabic shaper on any bytes, with each set of options: shaping twice gives what shaping
// once gives.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "platform/shaper/ArabicShaper.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  for (const bool keepDiacritics : {false, true}) {
    for (const bool hinduDigits : {false, true}) {
      const platform::ShapeOptions options{keepDiacritics, hinduDigits};
      const std::string once = platform::ShapeArabic(text, options);
      if (platform::ShapeArabic(once, options) != once) throw std::logic_error("shaping twice differs from once");
    }
  }
  return 0;
}
