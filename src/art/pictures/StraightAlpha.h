#pragma once

#include <algorithm>
#include <cstdint>

namespace art {

// One colour channel (at `shift` in 0xAARRGGBB) of a premultiplied pixel, with its alpha divided
// back out, as straight-alpha consumers want it. The pixel's alpha must not be 0.
inline std::uint32_t StraightChannel(std::uint32_t pixel, int shift) {
  const std::uint32_t alpha = pixel >> 24;
  return std::min<std::uint32_t>(255, (((pixel >> shift) & 0xFF) * 255 + alpha / 2) / alpha);
}

}  // namespace art
