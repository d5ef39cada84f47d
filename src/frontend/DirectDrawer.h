#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/PicturePixels.h"
#include "frontend/RowWorkers.h"
#include "frontend/SdlHandles.h"

namespace frontend {

// A part of a picture as SDL_RenderCopyEx draws it: stretched onto `at`, flipped there, turned
// `angle` degrees clockwise on the screen about `pivot` (from at's corner), and tinted and faded
// by `color`.
struct Placement {
  SDL_Rect part;
  SDL_Rect readable;  // the pixels that filtering may read: the part's picture, or its source rectangle
  SDL_FRect at;
  double angle;
  SDL_FPoint pivot;
  SDL_RendererFlip flip;
  SDL_Color color;
  bool opaque;  // every pixel of the picture covers fully
};

// Draws large pictures straight onto the output of SDL's software renderer, the rows shared among
// threads: that renderer works on one thread, and turns a whole picture through new surfaces at
// every copy, however little of it shows. Turned or stretched pictures are filtered linearly; one
// drawn at its own size on whole pixels is copied or blended pixel for pixel.
class DirectDrawer {
 public:
  DirectDrawer();

  // Whether the drawer can draw on the surface: 32 bits a pixel, laid out as ARGB8888 is.
  static bool CanDrawOn(const SDL_Surface& output);

  // Blends parts of a picture over an opaque output within `clip`. An output pixel shows a part
  // when its middle falls within the part, so that the parts of a picture drawn one by one cover
  // each pixel once, as the whole picture does.
  void Draw(SDL_Surface& output, const SDL_Rect& clip, const PicturePixels& picture, const std::vector<Placement>& parts);
  // Draws parts of a picture into a transparent picture, untinted and unfaded, to be drawn later
  // with their tint and fading as Draw would have drawn them.
  void Store(PicturePixels& into, const PicturePixels& picture, const std::vector<Placement>& parts);
  // The pixels a part can reach.
  static SDL_Rect ReachOf(const Placement& t);

 private:
  // A part made ready: the output pixels it reaches, and the point of the part that each shows.
  struct Ready {
    SDL_Rect box;
    double ax, bx, cx, ay, by, cy;  // pixel (X, Y) shows the part's point (ax X + bx Y + cx, ay X + by Y + cy)
    std::int32_t stepX, stepY;      // ax and ay in 16.16 fixed point
    SDL_Rect part;
    SDL_Rect readable;
    SDL_Color color;
    bool exact;  // the picture at its own size on whole pixels: each output pixel is one of its pixels
    bool copies;  // and opaque, neither tinted nor faded: its rows are copied
    int offsetX, offsetY;  // from an output pixel to the picture's pixel, when exact
    bool store;            // into a transparent picture, untinted and unfaded
  };

  void Run(SDL_Surface& output, const SDL_Rect& clip, const PicturePixels& picture, const std::vector<Placement>& parts,
           bool store);
  static bool Prepare(const Placement& t, const SDL_Rect& area, Ready& ready);
  static void DrawRows(SDL_Surface& output, const PicturePixels& picture, const Ready& r, int from, int to);

  std::vector<Ready> ready_;
  RowWorkers workers_;
};

}  // namespace frontend
