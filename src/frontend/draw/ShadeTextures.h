#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frontend/SdlHandles.h"

namespace frontend {

// Textures of one colour without an alpha channel, for see-through fills over the whole screen:
// the software renderer blends such a texture at one opacity several times faster than a fill.
// A dark shade and the tints of a few screens are kept, the most recently used first.
class ShadeTextures {
 public:
  explicit ShadeTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // The colour at `size`, made when first asked for; null when it cannot be.
  SDL_Texture* Of(SDL_Color color, SDL_Point size);

 private:
  struct Kept {
    Uint32 rgb;
    SDL_Point size;
    TexturePtr texture;
  };
  static constexpr std::size_t kMostShades = 3;

  SDL_Renderer* renderer_;
  std::vector<Kept> kept_;
};

}  // namespace frontend
