#pragma once

#include <SDL.h>

#include "frontend/DrawCommand.h"

namespace frontend {

// A part of a picture turned apart: where it goes, unturned, and the middle of the whole picture,
// which it turns about, from its corner.
struct Part {
  SDL_FRect at;
  SDL_FPoint middle;
};

// The size of the texture of a drawing turned in parts; false when it is not turned so.
inline bool TurnsInParts(const DrawCommand& c, int& width, int& height) {
  return c.angle != 0 && c.islands != nullptr && !c.hasSource &&
         SDL_QueryTexture(c.texture, nullptr, nullptr, &width, &height) == 0 && width > 0 && height > 0;
}

// The part lies in the whole as the whole is flipped.
inline Part PartOf(const DrawCommand& c, const SDL_Rect& island, int width, int height) {
  const SDL_FRect& d = c.destination;
  const float sx = d.w / static_cast<float>(width);
  const float sy = d.h / static_cast<float>(height);
  const int x = (c.flip & SDL_FLIP_HORIZONTAL) != 0 ? width - island.x - island.w : island.x;
  const int y = (c.flip & SDL_FLIP_VERTICAL) != 0 ? height - island.y - island.h : island.y;
  const SDL_FRect at{d.x + static_cast<float>(x) * sx, d.y + static_cast<float>(y) * sy,
                     static_cast<float>(island.w) * sx, static_cast<float>(island.h) * sy};
  return {at, {d.x + d.w / 2 - at.x, d.y + d.h / 2 - at.y}};
}

}  // namespace frontend
