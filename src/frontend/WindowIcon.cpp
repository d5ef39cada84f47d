#include "frontend/WindowIcon.h"

#include "art/GameIcon.h"
#include "frontend/SdlHandles.h"
#include "frontend/draw/PicturePixels.h"

namespace frontend {

namespace {

// Large enough for a task bar on a dense screen; the window system scales it down elsewhere.
constexpr int kIconSize = 64;

}  // namespace

void SetWindowIcon(SDL_Window* window, const art::PictureGenerator& pictures) {
  art::Pixels icon = pictures.Render(art::kGameIconPicture, kIconSize, kIconSize);
  // A window icon is straight alpha; the art is premultiplied.
  for (std::uint32_t& pixel : icon.argb)
    if (pixel >> 24 != 0) pixel = Straight(pixel);
  const SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.argb.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_ARGB8888));
  if (!surface) throw SdlFailure("cannot make the window's icon");
  SDL_SetWindowIcon(window, surface.get());
}

}  // namespace frontend
