#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "frontend/draw/DrawCommand.h"
#include "platform/scene/Math.h"

namespace frontend {

// A part of a picture rotated apart: where it goes, unrotated, and the middle of the whole
// picture, which it rotates about, from its corner.
struct Part {
  SDL_FRect at;
  SDL_FPoint middle;
};

// The size of the texture of a drawing rotated in parts; false when it is not rotated so.
inline bool RotatesInParts(const DrawCommand& c, int& width, int& height) {
  if (c.angle == 0 || c.islands == nullptr || c.hasSource) return false;
  width = c.texture->width;
  height = c.texture->height;
  return width > 0 && height > 0;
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

// The bounding rectangle of `at` rotated `angle` degrees clockwise on the screen about `pivot`
// (from at's corner), as SDL rotates a copy.
inline SDL_FRect RotatedBounds(const SDL_FRect& at, SDL_FPoint pivot, double angle) {
  const double radians = platform::Radians(angle);
  const double cosine = std::cos(radians);
  const double sine = std::sin(radians);
  const double pivotX = at.x + pivot.x;
  const double pivotY = at.y + pivot.y;
  double left = 1e30;
  double top = 1e30;
  double right = -1e30;
  double bottom = -1e30;
  for (const SDL_FPoint corner : {SDL_FPoint{at.x, at.y}, SDL_FPoint{at.x + at.w, at.y}, SDL_FPoint{at.x, at.y + at.h},
                                  SDL_FPoint{at.x + at.w, at.y + at.h}}) {
    const double dx = corner.x - pivotX;
    const double dy = corner.y - pivotY;
    left = std::min(left, pivotX + dx * cosine - dy * sine);
    right = std::max(right, pivotX + dx * cosine - dy * sine);
    top = std::min(top, pivotY + dx * sine + dy * cosine);
    bottom = std::max(bottom, pivotY + dx * sine + dy * cosine);
  }
  return {static_cast<float>(left), static_cast<float>(top), static_cast<float>(right - left),
          static_cast<float>(bottom - top)};
}

}  // namespace frontend
