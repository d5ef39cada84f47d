/*
 * Uploads a surface as a blended texture with a fresh serial number, and records its longest run
 * of fully opaque rows.
 */
#include "frontend/Texture.h"

#include <algorithm>

namespace frontend {

Texture Upload(SDL_Renderer* renderer, SDL_Surface& surface) {
  // Uploads happen on the drawing thread only.
  static std::uint64_t uploaded = 0;
  Texture t;
  t.serial = ++uploaded;
  t.width = surface.w;
  t.height = surface.h;
  for (int y = 0, runFrom = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    const bool covers = std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; });
    if (!covers) {
      runFrom = y + 1;
    } else if (y + 1 - runFrom > t.opaqueTo - t.opaqueFrom) {
      // Only a longer run replaces the kept one, so the upper wins a tie: with rows 0, 1, 3 and 4
      // opaque, the range stays 0 to 2, its end exclusive.
      t.opaqueFrom = runFrom;
      t.opaqueTo = y + 1;
    }
  }
  t.opaque = t.opaqueFrom == 0 && t.opaqueTo == surface.h;
  t.texture.reset(SDL_CreateTextureFromSurface(renderer, &surface));
  if (!t.texture) throw SdlFailure("cannot upload a picture");
  SDL_SetTextureBlendMode(t.texture.get(), SDL_BLENDMODE_BLEND);
  return t;
}

}  // namespace frontend
