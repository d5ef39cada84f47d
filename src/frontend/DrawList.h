#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "frontend/DrawCommand.h"
#include "frontend/SdlHandles.h"
#include "frontend/ShadeTextures.h"
#include "frontend/DirectCompositor.h"
#include "frontend/TurnedTextures.h"

namespace frontend {

// The drawings of a frame, collected first and drawn together, so that what the player cannot
// see or has seen already costs nothing: whatever lies beneath the last opaque drawing over the
// whole screen is left out, and so is what an opaque card hides where the frame is drawn anew,
// and the frame is kept drawn, where only the places that changed since the frame before are
// drawn anew (where a drawing was and where it is now, with everything else that shows there,
// but not where an opaque drawing over it hides it), and drawings added since are drawn over it.
// With SDL's software renderer, the drawings go straight onto its output, on several threads.
class DrawList {
 public:
  // `softwareOutput` gives the surface that a software renderer draws on, when there is one.
  explicit DrawList(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareOutput = {});

  // Starts a frame whose design area is `screen`, in output pixels.
  void Begin(const SDL_Rect& screen);
  void Add(const DrawCommand& command) { commands_.push_back(command); }
  // Draws the frame onto the output.
  void Submit();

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
  void FindChanges();
  void ChangedPairs(std::size_t from, std::size_t to);
  void Changed(const Drawn& drawn, const std::vector<SDL_Rect>& parts, std::size_t hiddenFrom);
  void Changed(SDL_Rect bounds, std::size_t hiddenFrom, std::size_t occluder = 0);
  // Adds a place to draw anew, joined with those it overlaps.
  void Place(SDL_Rect bounds);
  void JoinAroundTurned();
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
  bool TurnIslands(const DrawCommand& c);
  bool Shade(const DrawCommand& c) const;
  // Makes the frame before's pixels the ones drawn over; false when they cannot be kept.
  bool KeptFrame(SDL_Point size);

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
  std::vector<SDL_Rect> changed_;
  std::pair<std::size_t, std::size_t> added_;  // the drawings this frame added, [first, last)
  SDL_Rect currentClip_{};

  ShadeTextures shades_;
  TurnedTextures turned_;
  DirectCompositor compositor_;
  SDL_Texture* target_ = nullptr;  // what the frame is drawn into: a kept frame, or the output
  bool outputKeeps_ = false;       // the output keeps its pixels from frame to frame
  TexturePtr frame_;  // the kept frame, where the output does not keep it
  SDL_Point frameSize_{};
  bool frameDrawn_ = false;  // the kept frame holds the frame before
};

}  // namespace frontend
