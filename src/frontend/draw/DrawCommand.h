#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "frontend/draw/PicturePixels.h"
#include "frontend/draw/Texture.h"

namespace frontend {

// One drawing of a frame: a texture copied onto a rectangle, or a plain fill when there is no
// texture.
struct DrawCommand {
  const Texture* texture = nullptr;
  std::uint64_t textureSerial = 0;  // tells a texture from a later one at the same address
  bool opaque = false;              // the texture covers what lies beneath it fully
  int opaqueFrom = 0;               // the texture's rows from this one to opaqueTo cover fully
  int opaqueTo = 0;
  const std::vector<SDL_Rect>* islands = nullptr;  // the texture's parts that show, to rotate apart
  const PicturePixels* pixels = nullptr;           // the texture's pixels, where they are kept
  bool hasSource = false;
  SDL_Rect source{};
  SDL_FRect destination{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the texture's tint and fading, or the fill's colour
  SDL_Rect clip{};
};

}  // namespace frontend
