#pragma once

#include <SDL.h>

#include <vector>

namespace frontend {

// A picture's pixels kept beside its texture for SDL's software renderer, premultiplied ARGB8888
// row after row: that renderer rotates a picture through new surfaces at every copy, however little
// of it shows, and these are rotated straight onto its output instead.
struct PicturePixels {
  std::vector<Uint32> premultiplied;
  int width = 0;
  int height = 0;
};

// A straight-alpha ARGB8888 pixel, premultiplied.
Uint32 Premultiplied(Uint32 straight);
// A premultiplied ARGB8888 pixel with its alpha divided back out; an empty one is 0.
Uint32 Straight(Uint32 premultiplied);

// The pixels of a straight-alpha ARGB8888 surface.
PicturePixels PremultipliedOf(const SDL_Surface& straight);

}  // namespace frontend
