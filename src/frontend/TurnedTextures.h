#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/DrawCommand.h"
#include "frontend/DrawnKeys.h"
#include "frontend/SdlHandles.h"

namespace frontend {

// Turned copies of textures, kept while the same turn is drawn frame after frame, as a tilted
// layer that rises is: the software renderer turns the whole texture at every copy, however
// little of it shows, and a kept one is only copied. A copy from here lands on the same pixels
// as the turned copy would.
class TurnedTextures {
 public:
  explicit TurnedTextures(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Draws a turned drawing into `target` (null: the output), within `clip`, from a kept copy
  // when the frame before drew the same turn too; false when it is not drawn so.
  bool Draw(const DrawCommand& c, SDL_Texture* target, const SDL_Rect& clip);
  // Whether this turn is drawn from a kept copy.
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
