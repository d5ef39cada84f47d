#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/draw/PicturePixels.h"
#include "frontend/SdlHandles.h"

namespace frontend {

// A texture as the drawing uses it.
struct Texture {
  TexturePtr texture;  // none when there is nothing to show
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel covers what lies beneath it fully
  // The longest run of rows, from opaqueFrom to opaqueTo, whose every pixel covers fully, as the
  // middle of a card with rounded corners.
  int opaqueFrom = 0;
  int opaqueTo = 0;
  std::uint64_t serial = 0;  // a number of its own, never given to another texture
  // For the software renderer only: of a large picture that is mostly transparent, the parts that
  // show, apart from each other, which cost far less to rotate than the whole; and its pixels.
  std::vector<SDL_Rect> islands;
  PicturePixels pixels;
};

// What a texture holds in memory: its pixels in the renderer, and those kept beside them.
std::size_t BytesOf(const Texture& texture);
// A screen's worth of pixels at the renderer's output size, in bytes: what the caches' budgets
// are counted in.
std::size_t ScreenBytes(SDL_Renderer* renderer);

// The parts of a picture that show, when they cover little of it; none otherwise.
std::vector<SDL_Rect> IslandsOf(const SDL_Surface& surface);

// Uploads a straight-alpha ARGB surface, and keeps its pixels for a software renderer; throws when
// the renderer refuses it.
Texture Upload(SDL_Renderer* renderer, SDL_Surface& surface);

}  // namespace frontend
