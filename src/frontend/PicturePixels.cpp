/*
 * Turns a straight-alpha 32-bit surface, alpha in the top byte, into premultiplied pixels packed
 * row after row, without the padding that pitch may add.
 */
#include "frontend/PicturePixels.h"

namespace frontend {

PicturePixels PremultipliedOf(const SDL_Surface& straight) {
  PicturePixels pixels;
  pixels.width = straight.w;
  pixels.height = straight.h;
  pixels.premultiplied.resize(static_cast<std::size_t>(straight.w) * static_cast<std::size_t>(straight.h));
  Uint32* to = pixels.premultiplied.data();
  for (int y = 0; y < straight.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(straight.pixels) + y * straight.pitch);
    for (int x = 0; x < straight.w; ++x) {
      const Uint32 p = row[x];
      const Uint32 a = p >> 24;
      // Adding 127 rounds to the nearest value: 201 at alpha 128 gives 25855 / 255 = 101, where
      // plain division gives 100.
      const auto times = [a](Uint32 channel) { return (channel * a + 127) / 255; };
      *to++ = a == 255 ? p : (a << 24) | (times((p >> 16) & 0xFF) << 16) | (times((p >> 8) & 0xFF) << 8) | times(p & 0xFF);
    }
  }
  return pixels;
}

}  // namespace frontend
