#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace frontend {

struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

// A failure of SDL, with SDL's own explanation appended.
class SdlFailure : public std::runtime_error {
 public:
  explicit SdlFailure(std::string_view what) : std::runtime_error(std::string(what) + ": " + SDL_GetError()) {}
};

// A transparent 32-bit surface in the one pixel format the front end composes in.
inline SurfacePtr NewSurface(int width, int height) {
  SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw SdlFailure("cannot create a surface");
  SDL_FillRect(surface.get(), nullptr, 0);
  return surface;
}

}  // namespace frontend
