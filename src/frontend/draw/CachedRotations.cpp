/*
 * Keeps rotated drawings as ready pictures, so that a repeated one need not be rotated again. Find
 * hashes what shapes the rotation, notes the key in drawn_ and looks for a copy in kept_; when
 * there is none but the key was drawn before, Make paints the parts into a new one. The caller
 * gets the pixels with an unrotated placement for them. EndFrame has to close each frame, as it
 * decides from the drawn marks which copies stay.
 */
#include "frontend/draw/CachedRotations.h"

#include <algorithm>

#include "frontend/draw/FieldHash.h"
#include "frontend/SdlHandles.h"

namespace frontend {

namespace {

// What decides the turned picture apart from where it goes, and its tint and fading, which the
// copy is drawn with.
std::uint64_t KeyOf(const DrawCommand& c) {
  FieldHash h;
  h.Add(c.textureSerial).Add(c.hasSource).Add(c.destination.w).Add(c.destination.h).Add(c.angle).Add(c.flip);
  // The source rectangle counts only when it is in use, so stale values in it cannot give equal
  // drawings different keys.
  if (c.hasSource) h.Add(c.source.x).Add(c.source.y).Add(c.source.w).Add(c.source.h);
  return h.Value();
}

}  // namespace

const PicturePixels* CachedRotations::Find(const DrawCommand& c, std::span<const Placement> parts, RowWorkers& workers,
                                     Placement& copy) {
  if (parts.empty()) return nullptr;
  const std::uint64_t key = KeyOf(c);
  drawn_.Drew(key);
  const auto found = std::find_if(kept_.begin(), kept_.end(), [key](const Kept& k) { return k.key == key; });
  Kept* kept = found != kept_.end() ? &*found : nullptr;
  if (kept == nullptr && drawn_.DrawnBefore(key)) kept = Make(c, key, parts, workers);
  if (kept == nullptr) return nullptr;
  kept->drawn = true;
  const SDL_Rect whole{0, 0, kept->copy.width, kept->copy.height};
  // The drawing's corner is cut to whole pixels just as in Make, so the stored offset still fits:
  // made at x 10.6 with its reach starting at 7, the offset is -3, and at x 20.6 the copy goes to
  // 17.
  const SDL_FRect where{static_cast<float>(static_cast<int>(c.destination.x) + kept->corner.x),
                        static_cast<float>(static_cast<int>(c.destination.y) + kept->corner.y),
                        static_cast<float>(whole.w), static_cast<float>(whole.h)};
  copy = {whole, whole, where, 0, {where.w / 2, where.h / 2}, SDL_FLIP_NONE, c.color, false};
  return &kept->copy;
}

// The parts turned into a transparent picture around them all, the rows shared among the workers.
CachedRotations::Kept* CachedRotations::Make(const DrawCommand& c, std::uint64_t key, std::span<const Placement> parts,
                                 RowWorkers& workers) {
  SDL_Rect reach = ReachOf(parts.front());
  for (const Placement& p : parts) {
    const SDL_Rect more = ReachOf(p);
    SDL_UnionRect(&reach, &more, &reach);
  }
  placed_.assign(parts.begin(), parts.end());
  // Shifts the parts so that the corner of their common reach becomes 0, 0 in the copy.
  for (Placement& p : placed_) {
    p.at.x -= static_cast<float>(reach.x);
    p.at.y -= static_cast<float>(reach.y);
  }
  Kept made{key, {}, {reach.x - static_cast<int>(c.destination.x), reach.y - static_cast<int>(c.destination.y)}, false};
  made.copy.width = reach.w;
  made.copy.height = reach.h;
  made.copy.premultiplied.assign(static_cast<std::size_t>(reach.w) * static_cast<std::size_t>(reach.h), 0);
  // The surface has no pixels of its own; drawing into it fills the copy's array directly.
  SurfacePtr into(SDL_CreateRGBSurfaceWithFormatFrom(made.copy.premultiplied.data(), reach.w, reach.h, 32, reach.w * 4,
                                                     SDL_PIXELFORMAT_ARGB8888));
  if (!into) return nullptr;
  // Bands share no row, so the workers can fill one surface without a lock.
  auto rows = [&](int from, int to) { StorePicture(*into, {0, from, reach.w, to - from}, *c.pixels, placed_); };
  workers.ForBands(0, reach.h, rows);
  kept_.push_back(std::move(made));
  return &kept_.back();
}

void CachedRotations::EndFrame() {
  // Erasing comes before the marks are cleared; the other way round, no copy would outlive its
  // frame.
  std::erase_if(kept_, [](const Kept& k) { return !k.drawn; });
  for (Kept& k : kept_) k.drawn = false;
  drawn_.EndFrame();
}

}  // namespace frontend
