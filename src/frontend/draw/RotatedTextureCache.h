#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/draw/DrawCommand.h"
#include "frontend/draw/DrawnKeys.h"
#include "frontend/SdlHandles.h"

namespace frontend {

// Rotated copies of textures, cached while the same rotation is drawn frame after frame, as a
// tilted layer that rises is: the software renderer rotates the whole texture at every copy,
// however little of it shows, and a cached one is only copied. A copy from here lands on the
// same pixels as the rotated copy would.
class RotatedTextureCache {
 public:
  explicit RotatedTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws a rotated drawing into `target` (null: the output), within `clip`, from a cached copy
  // when the frame before drew the same rotation too; false when it is not drawn so.
  bool Draw(const DrawCommand& c, SDL_Texture* target, const SDL_Rect& clip);
  // Whether this rotation is drawn from a cached copy.
  bool Keeps(const DrawCommand& c) const;
  // Lets go of the copies that this frame did not draw.
  void EndFrame();

 private:
  struct Kept {
    std::uint64_t key;
    TexturePtr texture;
    SDL_Point margin;  // where the turned drawing's rectangle starts in the kept texture
    bool drawn;
  };

  Kept* Find(std::uint64_t key);
  Kept* Make(const DrawCommand& c, std::uint64_t key, SDL_Texture* target, const SDL_Rect& clip);

  SDL_Renderer* renderer_;
  std::vector<Kept> kept_;
  DrawnKeys drawn_;
};

}  // namespace frontend
