#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/draw/PicturePixels.h"
#include "frontend/SdlHandles.h"

namespace frontend {

// A picture as the drawing uses it: the renderer's texture, and for SDL's software renderer the
// pixels that the direct compositor draws from. Where only the pixels are kept, the texture is
// made when a frame is drawn through SDL after all.
struct Texture {
  mutable TexturePtr texture;
  int width = 0;
  int height = 0;
  bool opaque = false;  // every pixel covers what lies beneath it fully
  // The longest run of rows, from opaqueFrom to opaqueTo, whose every pixel covers fully, as the
  // middle of a card with rounded corners.
  int opaqueFrom = 0;
  int opaqueTo = 0;
  // How far its visible pixels reach from its middle, in its pixels: rotated, it touches no more
  // than the circle of that radius, which for a burst of rays is far less than its rotated square.
  float reach = 0;
  std::uint64_t serial = 0;  // a number of its own, never given to another texture
  // For the software renderer only: of a large picture that is mostly transparent, the parts that
  // show, apart from each other, which cost far less to rotate than the whole; and its pixels.
  std::vector<SDL_Rect> islands;
  PicturePixels pixels;

  // Whether there is a picture to show (none while it is being generated).
  bool Shows() const { return texture || !pixels.premultiplied.empty(); }
  // The renderer's texture, made from the pixels when there is none yet; throws when the renderer
  // refuses it.
  SDL_Texture* Of(SDL_Renderer* renderer) const;
};

// What a texture holds in memory: its pixels in the renderer, and those kept for the software one.
std::size_t BytesOf(const Texture& texture);
// A screen's worth of pixels at the renderer's output size, in bytes: what the caches' budgets
// are counted in.
std::size_t ScreenBytes(SDL_Renderer* renderer);

// The parts of a picture that show, when they cover little of it; none otherwise.
std::vector<SDL_Rect> IslandsOf(const SDL_Surface& surface);

// Uploads a straight-alpha ARGB surface, and keeps its pixels for a software renderer: only them
// when that renderer's output is drawn on directly. Throws when the renderer refuses it.
enum class Keep { Texture, PixelsOnly };
Texture Upload(SDL_Renderer* renderer, SDL_Surface& surface, Keep keep = Keep::Texture);
// The same in two halves: what a picture is apart from the renderer's texture, made on any thread
// (with the pixels for a software renderer); then uploaded on the drawing thread, from `surface`
// unless only the pixels are kept (the surface may then be null).
Texture Prepared(const SDL_Surface& surface, bool software);
Texture Upload(SDL_Renderer* renderer, Texture prepared, SDL_Surface* surface, Keep keep);
bool IsSoftware(SDL_Renderer* renderer);

}  // namespace frontend
