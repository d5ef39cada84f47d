#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <span>
#include <vector>

#include "frontend/draw/DirectDrawing.h"
#include "frontend/draw/DrawCommand.h"
#include "frontend/draw/DrawnKeys.h"
#include "frontend/draw/RowWorkers.h"

namespace frontend {

// Rotated copies of pictures drawn straight onto the software output, cached while the same
// rotation is drawn frame after frame, as a tilted layer that rises is: a cached copy is only
// blended, where rotating the picture again would filter every pixel. A drawing from a cached
// copy is, pixel for pixel, the drawing rotated again, when it lies on whole pixels.
class CachedRotations {
 public:
  // The cached copy of a rotated drawing's parts (all of them, placed for it), made now when the
  // frame before drew the same rotation too, and `copy` placed where it goes; null when there is none.
  const PicturePixels* Find(const DrawCommand& c, std::span<const Placement> parts, RowWorkers& workers, Placement& copy);
  // Lets go of the copies that this frame did not draw.
  void EndFrame();

 private:
  struct Kept {
    std::uint64_t key;
    PicturePixels copy;
    SDL_Point corner;  // where the copy lies from the drawing's corner
    bool drawn;
  };

  Kept* Make(const DrawCommand& c, std::uint64_t key, std::span<const Placement> parts, RowWorkers& workers);

  std::list<Kept> kept_;  // a list, so that the copies handed out stay put as others are made
  DrawnKeys drawn_;
  std::vector<Placement> placed_;  // the parts placed in a copy being made
};

}  // namespace frontend
