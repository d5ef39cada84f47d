/*
 * Looks a shade up by colour and size in a short list and makes it on a miss. A hit moves to the
 * front, so the entry dropped from the back of a full list is the one unused for longest. The list
 * owns the textures: a returned pointer lasts only until its entry is dropped.
 */
#include "frontend/draw/ShadeTextures.h"

#include <algorithm>

namespace frontend {

SDL_Texture* ShadeTextures::Of(SDL_Color color, SDL_Point size) {
  // The alpha is left out, so colours that differ only in it share one texture.
  const Uint32 rgb = (Uint32{color.r} << 16) | (Uint32{color.g} << 8) | color.b;
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [&](const Kept& s) {
    return s.rgb == rgb && s.size.x == size.x && s.size.y == size.y;
  });
  if (kept != kept_.end()) {
    std::rotate(kept_.begin(), kept, kept + 1);  // the most recently used first
    return kept_.front().texture.get();
  }
  if (kept_.size() == kMostShades) kept_.pop_back();
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, size.x, size.y));
  if (!texture) return nullptr;
  // A new texture's pixels are not defined: the colour, a row at a time.
  const std::vector<Uint32> row(static_cast<std::size_t>(size.x), rgb);
  for (int y = 0; y < size.y; ++y) {
    const SDL_Rect place{0, y, size.x, 1};
    SDL_UpdateTexture(texture.get(), &place, row.data(), size.x * static_cast<int>(sizeof(Uint32)));
  }
  kept_.insert(kept_.begin(), Kept{rgb, size, std::move(texture)});
  return kept_.front().texture.get();
}

}  // namespace frontend
