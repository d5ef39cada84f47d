#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <string>

#include "art/pictures/PictureGenerator.h"
#include "frontend/draw/FrameCache.h"
#include "frontend/SdlHandles.h"
#include "frontend/draw/Texture.h"
#include "platform/scene/Math.h"

namespace frontend {

// Textures of generated pictures at the size they are shown at, and of rounded fills, each in
// its colour: drawn in their own colour, textures take the renderer's fastest path, where a
// tint at drawing time would take its slowest. A picture is generated again only at a new
// size or colour.
//
// In the background mode (the window's), pictures are generated on worker threads: a picture
// asked for shows nothing until it is ready, a frame or a few later, so that a page full of new
// pictures does not hold the frames up. FinishAsked waits for them instead, for a frame that
// must be whole. Otherwise (offscreen: tests and screenshots) every picture is there in the
// frame that asks for it.
class PictureCache {
 public:
  PictureCache(const art::PictureGenerator& art, SDL_Renderer* renderer, bool inBackground, Keep keep = Keep::Texture);
  ~PictureCache();
  PictureCache(const PictureCache&) = delete;
  PictureCache& operator=(const PictureCache&) = delete;

  // The named picture, `width` x `height` pixels (at most what the renderer takes), tinted.
  const Texture& Picture(const std::string& name, int width, int height, platform::Color tint);
  // Asks for the named picture ahead of its showing, as Picture would, without waiting for it; and
  // keeps it while it is asked for so. Offscreen, where pictures are made in the frame that shows
  // them, only keeps it.
  void Ahead(const std::string& name, int width, int height, platform::Color tint);
  // A rectangle in a colour with rounded corners of `radius` pixels, antialiased.
  const Texture& RoundedRect(int width, int height, int radius, platform::Color color);
  // One white pixel, stretched and tinted for marks such as the caret and turned fills.
  const Texture& White() const { return white_; }

  // Takes the pictures the workers have finished since the last frame.
  void BeginFrame();
  // Whether pictures asked for are not there yet (only in the background mode).
  bool Asked() const;
  // Waits for every picture asked for, helping to make them, and takes them.
  void FinishAsked();
  // Besides what the frame shows, pictures and rounded fills are each kept while they fit four
  // screens' worth of pixels: what a panel shows is still there when it is opened again later.
  void EndFrame() {
    const std::size_t screen = ScreenBytes(renderer_);
    pictures_.SetBudget(kPictureScreens * screen);
    shapes_.SetBudget(kShapeScreens * screen);
    pictures_.EndFrame();
    shapes_.EndFrame();
  }

 private:
  class Workers;
  // Sets key_ to the picture's, its size limited to what the renderer takes.
  void PictureKey(const std::string& name, int& width, int& height, platform::Color tint);
  static constexpr std::size_t kPictureScreens = 4;
  static constexpr std::size_t kShapeScreens = 4;

  const art::PictureGenerator& art_;
  SDL_Renderer* renderer_;
  Keep keep_;
  int maxSide_ = 4096;
  Texture white_;
  FrameCache<Texture> pictures_;
  FrameCache<Texture> shapes_;
  std::string key_;
  std::unique_ptr<Workers> workers_;
  Texture nothing_;
};

}  // namespace frontend
