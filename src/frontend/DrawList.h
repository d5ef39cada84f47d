#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "frontend/SdlHandles.h"

namespace frontend {

// One drawing of a frame: a texture copied onto a rectangle, or a plain fill when there is no
// texture.
struct DrawCommand {
  SDL_Texture* texture = nullptr;
  std::uint64_t textureSerial = 0;  // tells a texture from a later one at the same address
  bool opaque = false;              // the texture covers what lies beneath it fully
  bool hasSource = false;
  SDL_Rect source{};
  SDL_FRect destination{};
  double angle = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  SDL_Color color{255, 255, 255, 255};  // the texture's tint and fading, or the fill's colour
  SDL_Rect clip{};
};

// The drawings of a frame, collected first and drawn together, so that what the player cannot
// see costs nothing: whatever lies beneath the last opaque drawing over the whole screen is left
// out, and the start of the frame that is the same as in the frame before (the screen beneath a
// panel and its shade, say) is copied from a texture drawn once, as long as it stays the same.
class DrawList {
 public:
  explicit DrawList(SDL_Renderer* renderer) : renderer_(renderer) {}

  // Starts a frame whose design area is `screen`, in output pixels.
  void Begin(const SDL_Rect& screen);
  void Add(const DrawCommand& command) { commands_.push_back(command); }
  // Clears the output and draws the frame.
  void Submit();

 private:
  bool Opaque(const DrawCommand& c) const;
  bool CoversScreen(const DrawCommand& c) const;
  void Replay(std::size_t from, std::size_t to);
  // Draws the commands from `first` to `last` into the kept texture; false when the renderer
  // cannot draw into textures.
  bool KeepDrawn(std::size_t first, std::size_t last);

  SDL_Renderer* renderer_;
  SDL_Rect screen_{};
  std::vector<DrawCommand> commands_;
  // For each command from the first shown one: a hash of every command from there to it.
  std::vector<std::uint64_t> hashes_;
  std::vector<std::uint64_t> previousHashes_;
  std::size_t previousFirst_ = 0;
  SDL_Rect currentClip_{};

  // The texture holding commands `keptFirst_` to `keptLast_` as drawn, when `keptHash_` is
  // their hash.
  TexturePtr kept_;
  SDL_Point keptSize_{};
  bool keptValid_ = false;
  std::size_t keptFirst_ = 0;
  std::size_t keptLast_ = 0;
  std::uint64_t keptHash_ = 0;
};

}  // namespace frontend
