#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "frontend/draw/DirectDrawing.h"
#include "frontend/draw/DrawCommand.h"
#include "frontend/draw/CachedRotations.h"
#include "frontend/draw/RowWorkers.h"

namespace frontend {

// Draws drawings straight onto the output of SDL's software renderer, in their order, the rows
// shared among threads, each thread drawing all of them within a band of its own.
class DirectCompositor {
 public:
  DirectCompositor();

  // Whether a drawing can be drawn here: a fill, or a picture whose pixels are kept.
  static bool CanDraw(const DrawCommand& c) { return c.texture == nullptr || c.pixels != nullptr; }

  // Adds a drawing to be drawn within `clip`, over those added before.
  void Add(const DrawCommand& c, const SDL_Rect& clip);
  // Draws what was added, and forgets it.
  void Draw(SDL_Surface& output);
  // Lets go of the cached rotated copies that this frame did not draw.
  void EndFrame() { kept_.EndFrame(); }

 private:
  struct Item {
    const PicturePixels* picture;  // none for a fill
    std::size_t from, count;       // its placements
    SDL_FRect fill;
    SDL_Color color;
    SDL_Rect clip;
  };

  void DrawRows(SDL_Surface& output, int from, int to) const;

  std::vector<Item> items_;
  std::vector<Placement> placements_;
  std::vector<Placement> parts_;  // of the drawing being added
  CachedRotations kept_;
  RowWorkers workers_;
};

}  // namespace frontend
