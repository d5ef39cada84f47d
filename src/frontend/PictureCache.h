#pragma once

#include <SDL.h>

#include <string>

#include "art/Pictures.h"
#include "frontend/FrameCache.h"
#include "frontend/SdlHandles.h"
#include "frontend/Texture.h"
#include "platform/scene/Math.h"

namespace frontend {

// Textures of generated pictures at the size they are shown at, and of rounded fills, each in
// its colour: drawn in their own colour, textures take the renderer's fastest path, where a
// tint at drawing time would take its slowest. A picture is generated again only at a new
// size or colour.
class PictureCache {
 public:
  PictureCache(const art::PictureGenerator& art, SDL_Renderer* renderer);

  // The named picture, `width` x `height` pixels (at most what the renderer takes), tinted.
  const Texture& Picture(const std::string& name, int width, int height, platform::Color tint);
  // A rectangle in a colour with rounded corners of `radius` pixels, antialiased.
  const Texture& RoundedRect(int width, int height, int radius, platform::Color color);
  // One white pixel, stretched and tinted for marks such as the caret and turned fills.
  const Texture& White() const { return white_; }

  void EndFrame() {
    pictures_.EndFrame();
    shapes_.EndFrame();
  }

 private:
  const art::PictureGenerator& art_;
  SDL_Renderer* renderer_;
  int maxSide_ = 4096;
  Texture white_;
  FrameCache<Texture> pictures_;
  FrameCache<Texture> shapes_;
  std::string key_;
};

}  // namespace frontend
