#include "frontend/draw/DirectCompositor.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "frontend/draw/RotatedParts.h"
#include "platform/system/UsableCores.h"

namespace frontend {

namespace {

// Less than this, in output pixels, is not worth sharing out.
constexpr long kShared = 16000;

// The threads beside the drawing one, as many as the cores this process may run on leave: none
// on one core, where they could only take turns with it.
unsigned Helpers() { return std::min(7u, platform::UsableCores() - 1); }

}  // namespace

DirectCompositor::DirectCompositor() : workers_(Helpers()) {}

void DirectCompositor::Add(const DrawCommand& drawing, const SDL_Rect& clip) {
  if (SDL_RectEmpty(&clip)) return;
  if (drawing.texture == nullptr) {
    items_.push_back({nullptr, 0, 0, drawing.destination, drawing.color, clip});
    return;
  }
  // Turned on whole pixels, as SDL places it, so that a kept turn lands where turning again would.
  DrawCommand c = drawing;
  if (c.angle != 0) {
    c.destination.x = std::floor(c.destination.x);
    c.destination.y = std::floor(c.destination.y);
  }
  parts_.clear();
  int width = 0;
  int height = 0;
  if (RotatesInParts(c, width, height)) {
    const SDL_Rect whole{0, 0, width, height};
    for (const SDL_Rect& island : *c.islands) {
      const Part part = PartOf(c, island, width, height);
      parts_.push_back({island, whole, part.at, c.angle, part.middle, c.flip, c.color, c.opaque});
    }
  } else {
    const SDL_Rect part = c.hasSource ? c.source : SDL_Rect{0, 0, c.pixels->width, c.pixels->height};
    const SDL_FPoint middle{c.destination.w / 2, c.destination.h / 2};
    parts_.push_back({part, part, c.destination, c.angle, middle, c.flip, c.color, c.opaque});
  }
  Placement copy{};
  const PicturePixels* kept = c.angle != 0 ? kept_.Find(c, parts_, workers_, copy) : nullptr;
  items_.push_back({kept != nullptr ? kept : c.pixels, placements_.size(), kept != nullptr ? 1u : parts_.size(), {}, {}, clip});
  if (kept != nullptr) {
    placements_.push_back(copy);
  } else {
    placements_.insert(placements_.end(), parts_.begin(), parts_.end());
  }
}

void DirectCompositor::Draw(SDL_Surface& output) {
  if (!items_.empty()) {
    int top = items_.front().clip.y;
    int bottom = top;
    long pixels = 0;
    for (const Item& item : items_) {
      top = std::min(top, item.clip.y);
      bottom = std::max(bottom, item.clip.y + item.clip.h);
      pixels += static_cast<long>(item.clip.w) * item.clip.h;
    }
    const bool locked = SDL_MUSTLOCK(&output) && SDL_LockSurface(&output) == 0;
    auto rows = [&](int from, int to) { DrawRows(output, from, to); };
    if (pixels < kShared) {
      rows(top, bottom);
    } else {
      workers_.ForBands(top, bottom, rows);
    }
    if (locked) SDL_UnlockSurface(&output);
  }
  items_.clear();
  placements_.clear();
}

void DirectCompositor::DrawRows(SDL_Surface& output, int from, int to) const {
  const SDL_Rect rows{0, from, output.w, to - from};
  for (const Item& item : items_) {
    SDL_Rect band{};
    if (!SDL_IntersectRect(&item.clip, &rows, &band)) continue;
    if (item.picture == nullptr) {
      FillRect(output, band, item.fill, item.color);
    } else {
      DrawPicture(output, band, *item.picture, std::span(placements_).subspan(item.from, item.count));
    }
  }
}

}  // namespace frontend
