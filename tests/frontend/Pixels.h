#pragma once

#include <SDL.h>

#include <cstdint>

#include "platform/scene/Math.h"

namespace frontend {

// A pixel of an ARGB8888 surface as a colour.
inline platform::Color PixelAt(const SDL_Surface& surface, int x, int y) {
  const auto* row =
      reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch);
  const std::uint32_t p = row[x];
  return {static_cast<float>((p >> 16) & 0xFF) / 255, static_cast<float>((p >> 8) & 0xFF) / 255,
          static_cast<float>(p & 0xFF) / 255, static_cast<float>(p >> 24) / 255};
}

}  // namespace frontend
