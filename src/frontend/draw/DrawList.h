#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "frontend/draw/DrawCommand.h"
#include "frontend/SdlHandles.h"
#include "frontend/draw/ShadeTextures.h"
#include "frontend/draw/DirectCompositor.h"
#include "frontend/draw/RotatedTextureCache.h"

namespace frontend {

// The drawings of a frame, collected first and drawn together, so that what the player cannot
// see or has seen already costs nothing: whatever lies beneath the last opaque drawing over the
// whole screen is left out, and so is what an opaque card hides where the frame is drawn anew,
// and the frame is cached, where only the dirty rectangles (what changed since the frame before:
// where a drawing was and where it is now, with everything else that shows there, but not where
// an opaque drawing over it hides it) are drawn anew, and drawings added since are drawn over it.
// With SDL's software renderer, the drawings go straight onto its output, on several threads.
// In a window that renderer draws on the window's surface, and the cached frame is that surface:
// this relies on the surface keeping its pixels between presents, which SDL does not promise
// (it holds for the window framebuffer SDL keeps on X11).
class DrawList {
 public:
  // `softwareOutput` gives the surface that a software renderer draws on, when there is one.
  explicit DrawList(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareOutput = {});

  // Starts a frame whose design area is `screen`, in output pixels.
  void Begin(const SDL_Rect& screen);
  void Add(const DrawCommand& command) { commands_.push_back(command); }
  // Draws the frame onto the output.
  void Submit();
  // Whether the frame submitted last differs from the one before it: a frame in which nothing
  // changed need not be presented.
  bool Changed() const { return changed_; }

 private:
  // A drawing as the frame drew it: what it looked like, and the output pixels it touched.
  struct Drawn {
    std::uint64_t hash;
    SDL_Rect bounds;
    SDL_Rect covers;  // what it covers fully, or empty
    // Of a drawing turned in parts, the first of its parts' bounds and their number.
    std::size_t partsFrom;
    std::size_t parts;
  };

  bool Opaque(const DrawCommand& c) const;
  bool CoversScreen(const DrawCommand& c) const;
  // The places that differ from the frame before, from the drawings of both.
  void FindDirtyRects();
  void DirtyPairs(std::size_t from, std::size_t to);
  void MarkDirty(const Drawn& drawn, const std::vector<SDL_Rect>& parts, std::size_t hiddenFrom);
  void MarkDirty(SDL_Rect bounds, std::size_t hiddenFrom, std::size_t occluder = 0);
  // Adds a place to draw anew, joined with those it overlaps.
  void AddDirtyRect(SDL_Rect bounds);
  void JoinAroundRotated();
  void DrawAdded();
  // Draws the frame within `area` only, over whatever was there.
  void Redraw(const SDL_Rect& area);
  // Whether an opaque drawing over the drawing covers all it touches of what is drawn anew.
  bool Hidden(std::size_t drawing, const SDL_Rect& touched) const;
  void DrawOne(const DrawCommand& c, const SDL_Rect& clip);
  bool AtOwnSize(const DrawCommand& c, SDL_Rect& source) const;
  bool OpaqueRows(const DrawCommand& c, SDL_Rect& source, int& from, int& to) const;
  SDL_Rect OpaqueCover(const DrawCommand& c) const;
  bool CopyOpaqueRowsApart(const DrawCommand& c);
  bool RotateIslands(const DrawCommand& c);
  bool Shade(const DrawCommand& c) const;
  // Makes the frame before's pixels the ones drawn over; false when they cannot be cached.
  bool CachedFrame(SDL_Point size);

  SDL_Renderer* renderer_;
  std::function<SDL_Surface*()> softwareOutput_;
  SDL_Surface* direct_ = nullptr;  // the software output this frame, where drawings can be drawn on it directly
  bool directFrame_ = false;       // and this frame's are all drawn so
  SDL_Rect screen_{};
  SDL_Rect output_{};
  std::vector<DrawCommand> commands_;
  std::size_t first_ = 0;  // the first drawing that shows
  std::vector<Drawn> drawn_;
  std::vector<Drawn> previous_;
  std::vector<SDL_Rect> parts_;  // the bounds of the parts of drawings turned in parts
  std::vector<SDL_Rect> previousParts_;
  std::vector<std::size_t> occluders_;  // the drawings that cover much fully, in their order
  std::vector<SDL_Rect> dirty_;
  std::pair<std::size_t, std::size_t> added_;  // the drawings this frame added, [first, last)
  SDL_Rect currentClip_{};

  ShadeTextures shades_;
  RotatedTextureCache turned_;
  DirectCompositor compositor_;
  SDL_Texture* target_ = nullptr;  // what the frame is drawn into: the cached frame, or the output
  bool outputKeeps_ = false;       // the output keeps its pixels from frame to frame
  TexturePtr frame_;  // the cached frame, where the output does not keep it
  SDL_Point frameSize_{};
  bool frameDrawn_ = false;  // the cached frame holds the frame before
  bool changed_ = true;
};

}  // namespace frontend
