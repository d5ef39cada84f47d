#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/DirectDrawer.h"
#include "frontend/DrawCommand.h"

namespace frontend {

// Turned copies of pictures drawn straight onto the software output, kept while the same turn is
// drawn frame after frame, as a tilted layer that rises is: a kept copy is only blended, where
// turning the picture again would filter every pixel. A drawing from a kept copy is, pixel for
// pixel, the drawing turned again, when it lies on whole pixels.
class KeptTurns {
 public:
  // Draws a turned drawing's parts (all of them, placed for it) within `clip`, from a kept copy
  // when the frame before drew the same turn too; false when it is not drawn so.
  bool Draw(const DrawCommand& c, const std::vector<Placement>& parts, SDL_Surface& output, const SDL_Rect& clip,
            DirectDrawer& drawer);
  // Lets go of the copies that this frame did not draw.
  void EndFrame();

 private:
  struct Kept {
    std::uint64_t key;
    PicturePixels copy;
    SDL_Point corner;  // where the copy lies from the drawing's corner
    bool drawn;
  };

  Kept* Find(std::uint64_t key);

  std::vector<Kept> kept_;
  std::vector<std::uint64_t> drawnNow_;
  std::vector<std::uint64_t> drawnBefore_;
  std::vector<Placement> placed_;  // the parts placed in a copy being made
  std::vector<Placement> copy_;    // a copy placed on the output
};

}  // namespace frontend
