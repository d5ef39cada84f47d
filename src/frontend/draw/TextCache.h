#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>

#include "frontend/draw/FrameCache.h"
#include "frontend/SdlHandles.h"
#include "frontend/TextPainter.h"
#include "frontend/draw/Texture.h"

namespace frontend {

// A label's text as a texture, with where its lines went.
struct TextPicture {
  Texture texture;
  PaintedText layout;  // without its surface, which went into the texture
};

inline std::size_t BytesOf(const TextPicture& text) { return BytesOf(text.texture); }

// Painted texts by everything they depend on; a text is painted again only when it changed.
// Besides what the frame shows, kept while they fit two screens' worth of pixels.
class TextCache {
 public:
  TextCache(TextPainter& painter, SDL_Renderer* renderer, Keep keep = Keep::Texture)
      : painter_(painter), renderer_(renderer), keep_(keep) {}

  const TextPicture& Get(const TextRequest& request);
  void EndFrame() {
    cache_.SetBudget(kScreens * ScreenBytes(renderer_));
    cache_.EndFrame();
  }
  // Texts painted so far.
  std::uint64_t Painted() const { return cache_.Made(); }

 private:
  static constexpr std::size_t kScreens = 2;

  TextPainter& painter_;
  SDL_Renderer* renderer_;
  Keep keep_;
  FrameCache<TextPicture> cache_;
  std::string key_;
};

}  // namespace frontend
