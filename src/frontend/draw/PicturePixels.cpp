/*
 * Converts ARGB8888 pixels between straight and premultiplied alpha, and packs a whole surface
 * into a premultiplied buffer.
 */
#include "frontend/draw/PicturePixels.h"

#include "art/pictures/StraightAlpha.h"

namespace frontend {

Uint32 Premultiplied(Uint32 straight) {
  const Uint32 a = straight >> 24;
  if (a == 255) return straight;
  // Adding 127 before the division rounds to nearest: channel 200 at alpha 128 gives (25600 + 127)
  // / 255 = 100.
  const auto times = [a](Uint32 channel) { return (channel * a + 127) / 255; };
  return (a << 24) | (times((straight >> 16) & 0xFF) << 16) | (times((straight >> 8) & 0xFF) << 8) | times(straight & 0xFF);
}

Uint32 Straight(Uint32 premultiplied) {
  const Uint32 a = premultiplied >> 24;
  if (a == 0) return 0;
  return (a << 24) | (art::StraightChannel(premultiplied, 16) << 16) | (art::StraightChannel(premultiplied, 8) << 8) |
         art::StraightChannel(premultiplied, 0);
}

PicturePixels PremultipliedOf(const SDL_Surface& straight) {
  PicturePixels pixels;
  pixels.width = straight.w;
  pixels.height = straight.h;
  pixels.premultiplied.resize(static_cast<std::size_t>(straight.w) * static_cast<std::size_t>(straight.h));
  Uint32* to = pixels.premultiplied.data();
  for (int y = 0; y < straight.h; ++y) {
    // Rows are stepped by the pitch, in bytes, since a surface may pad them; the output has no
    // gaps between rows.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(straight.pixels) + y * straight.pitch);
    for (int x = 0; x < straight.w; ++x) *to++ = Premultiplied(row[x]);
  }
  return pixels;
}

}  // namespace frontend
