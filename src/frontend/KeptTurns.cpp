/*
 * Draws turned pictures from ready-made copies once the same turn repeats. Draw hashes the command
 * to a key, notes it in drawnNow_, and makes a copy only when the frame before noted that key too;
 * until then it returns false with nothing drawn. EndFrame has to close each frame: it drops the
 * copies left undrawn and makes this frame's keys the ones that the next frame compares with.
 */
#include "frontend/KeptTurns.h"

#include <algorithm>

#include "frontend/FieldHash.h"

namespace frontend {

namespace {

// What decides the turned picture apart from where it goes, and its tint and fading, which the
// copy is drawn with.
std::uint64_t KeyOf(const DrawCommand& c) {
  FieldHash h;
  h.Add(c.textureSerial).Add(c.hasSource).Add(c.destination.w).Add(c.destination.h).Add(c.angle).Add(c.flip);
  // The source rectangle counts only when the command has one, so that leftover values in an
  // unused one cannot split equal turns into two keys.
  if (c.hasSource) h.Add(c.source.x).Add(c.source.y).Add(c.source.w).Add(c.source.h);
  return h.Value();
}

bool Contains(const std::vector<std::uint64_t>& keys, std::uint64_t key) {
  return std::find(keys.begin(), keys.end(), key) != keys.end();
}

}  // namespace

bool KeptTurns::Draw(const DrawCommand& c, const std::vector<Placement>& parts, SDL_Surface& output,
                     const SDL_Rect& clip, DirectDrawer& drawer) {
  if (parts.empty()) return false;
  const std::uint64_t key = KeyOf(c);
  if (!Contains(drawnNow_, key)) drawnNow_.push_back(key);
  const SDL_Point at{static_cast<int>(c.destination.x), static_cast<int>(c.destination.y)};
  Kept* kept = Find(key);
  if (kept == nullptr) {
    if (!Contains(drawnBefore_, key)) return false;
    SDL_Rect reach = DirectDrawer::ReachOf(parts.front());
    for (const Placement& p : parts) {
      const SDL_Rect more = DirectDrawer::ReachOf(p);
      SDL_UnionRect(&reach, &more, &reach);
    }
    placed_ = parts;
    for (Placement& p : placed_) {
      // Moves the parts so that the reach's top left corner is 0,0 of the copy: with a reach from
      // (90, 40), a part at (100, 50) lands at (10, 10).
      p.at.x -= static_cast<float>(reach.x);
      p.at.y -= static_cast<float>(reach.y);
    }
    // The corner is kept relative to the drawing, as the key holds no position: a reach from x 90
    // for a drawing at 100 keeps -10, and when the drawing moves to 130 the same copy goes to 120.
    Kept made{key, {}, {reach.x - at.x, reach.y - at.y}, false};
    made.copy.width = reach.w;
    made.copy.height = reach.h;
    made.copy.premultiplied.assign(static_cast<std::size_t>(reach.w) * static_cast<std::size_t>(reach.h), 0);
    drawer.Store(made.copy, *c.pixels, placed_);
    kept_.push_back(std::move(made));
    kept = &kept_.back();
  }
  kept->drawn = true;
  const SDL_Rect whole{0, 0, kept->copy.width, kept->copy.height};
  const SDL_FRect where{static_cast<float>(at.x + kept->corner.x), static_cast<float>(at.y + kept->corner.y),
                        static_cast<float>(whole.w), static_cast<float>(whole.h)};
  copy_.assign(1, {whole, whole, where, 0, {where.w / 2, where.h / 2}, SDL_FLIP_NONE, c.color, false});
  drawer.Draw(output, clip, kept->copy, copy_);
  return true;
}

KeptTurns::Kept* KeptTurns::Find(std::uint64_t key) {
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [key](const Kept& k) { return k.key == key; });
  return kept != kept_.end() ? &*kept : nullptr;
}

void KeptTurns::EndFrame() {
  std::erase_if(kept_, [](const Kept& k) { return !k.drawn; });
  for (Kept& k : kept_) k.drawn = false;
  std::swap(drawnBefore_, drawnNow_);
  drawnNow_.clear();
}

}  // namespace frontend
