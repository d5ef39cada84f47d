#pragma once

#include <SDL.h>

#include <cstdint>
#include <list>
#include <span>
#include <vector>

#include "frontend/DirectDrawing.h"
#include "frontend/DrawCommand.h"
#include "frontend/DrawnKeys.h"
#include "frontend/RowWorkers.h"

namespace frontend {

// Turned copies of pictures drawn straight onto the software output, kept while the same turn is
// drawn frame after frame, as a tilted layer that rises is: a kept copy is only blended, where
// turning the picture again would filter every pixel. A drawing from a kept copy is, pixel for
// pixel, the drawing turned again, when it lies on whole pixels.
class KeptTurns {
 public:
  // The kept copy of a turned drawing's parts (all of them, placed for it), made now when the
  // frame before drew the same turn too, and `copy` placed where it goes; null when there is none.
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
