/*
 * Turns a finished surface into a blended renderer texture, recording its size, a fresh serial and
 * whether its pixels are all opaque.
 */
#include "frontend/Texture.h"

namespace frontend {

Texture Upload(SDL_Renderer* renderer, SDL_Surface& surface) {
  // Uploads happen on the drawing thread only.
  static std::uint64_t uploaded = 0;
  Texture t;
  t.serial = ++uploaded;
  t.width = surface.w;
  t.height = surface.h;
  t.opaque = true;
  // Both loops stop at the first pixel whose top byte, the alpha, is below 0xFF; rows advance by
  // pitch, which can exceed the visible width.
  for (int y = 0; y < surface.h && t.opaque; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w && t.opaque; ++x) t.opaque = (row[x] >> 24) == 0xFF;
  }
  t.texture.reset(SDL_CreateTextureFromSurface(renderer, &surface));
  if (!t.texture) throw SdlFailure("cannot upload a picture");
  SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace frontend
