#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "frontend/draw/DirectCompositor.h"
#include "frontend/draw/DrawCommand.h"

namespace frontend {

// The drawings of a frame, collected first and drawn together. Whatever lies beneath the last
// opaque drawing over the whole screen is left out.
//
// With SDL's software renderer, the drawings go straight onto its output, on several threads,
// and only the dirty rectangles are drawn anew: what changed since the frame before, where a
// drawing was and where it is now, with everything else that shows there, but not where an
// opaque card over it hides it; drawings added since are drawn over the frame before. In a
// window that renderer draws on the window's surface, which therefore caches the frame: this
// relies on the surface keeping its pixels between presents, which SDL does not promise (it
// holds for the window framebuffer SDL keeps on X11).
//
// Any other renderer (a GPU's), or a frame that cannot be drawn directly, draws every command
// straight through SDL, the whole frame each time.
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
  // The output pixels that the frame submitted last drew anew: only they need presenting.
  const std::vector<SDL_Rect>& Redrawn() const { return redrawn_; }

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

  bool CoversScreen(const DrawCommand& c) const;
  // The places that differ from the frame before, from the drawings of both.
  void FindDirtyRects();
  void DirtyPairs(std::size_t from, std::size_t to);
  void MarkDirty(const Drawn& drawn, const std::vector<SDL_Rect>& parts, std::size_t hiddenFrom);
  void MarkDirty(SDL_Rect bounds, std::size_t hiddenFrom, std::size_t occluder = 0);
  // Adds a place to draw anew, joined with those it overlaps or cut around them.
  void AddDirtyRect(SDL_Rect bounds);
  void AddOutside(const SDL_Rect& bounds, std::size_t from);
  void DrawAdded();
  // Draws the frame within `area` only, over whatever was there.
  void Redraw(const SDL_Rect& area);
  // Whether an opaque drawing over the drawing covers all it touches of what is drawn anew.
  bool Hidden(std::size_t drawing, const SDL_Rect& touched) const;
  // The output a frame is drawn on directly: the software output, when every drawing can be.
  SDL_Surface* DirectOutput(SDL_Point size) const;
  void DrawStraight();
  // Whether the frame's drawings are the frame before's.
  bool SameAsBefore() const;

  SDL_Renderer* renderer_;
  std::function<SDL_Surface*()> softwareOutput_;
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
  std::vector<SDL_Rect> redrawn_;
  std::pair<std::size_t, std::size_t> added_;  // the drawings this frame added, [first, last)

  DirectCompositor compositor_;
  bool software_ = false;  // SDL's software renderer, whose output keeps its pixels
  SDL_Surface* cached_ = nullptr;  // the output that holds the frame before, drawn directly
  bool drawnBefore_ = false;       // a frame was drawn before this one, on the same output
  SDL_Point outputSize_{};
  bool changed_ = true;
};

}  // namespace frontend
