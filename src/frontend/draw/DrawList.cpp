#include "frontend/draw/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "frontend/draw/FieldHash.h"
#include "frontend/draw/RotatedParts.h"
#include "platform/scene/Math.h"

namespace frontend {

namespace {

std::uint64_t HashOf(const DrawCommand& c) {
  FieldHash h;
  h.Add(c.textureSerial).Add(c.hasSource).Add(c.destination.x).Add(c.destination.y).Add(c.destination.w);
  h.Add(c.destination.h).Add(c.angle).Add(c.flip).Add(c.color.r).Add(c.color.g).Add(c.color.b).Add(c.color.a);
  h.Add(c.clip.x).Add(c.clip.y).Add(c.clip.w).Add(c.clip.h);
  if (c.hasSource) h.Add(c.source.x).Add(c.source.y).Add(c.source.w).Add(c.source.h);
  return h.Value();
}

SDL_FRect ToFloat(const SDL_Rect& r) {
  return {static_cast<float>(r.x), static_cast<float>(r.y), static_cast<float>(r.w), static_cast<float>(r.h)};
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

// Filtering and turning can reach a pixel or so past the exact rectangle.
constexpr float kMargin = 2;

// The output pixels a drawing can touch, within its clip.
SDL_Rect BoundsOf(const DrawCommand& c) {
  const SDL_FRect& d = c.destination;
  float halfWidth = d.w / 2;
  float halfHeight = d.h / 2;
  if (c.angle != 0) {  // SDL turns a copy about its middle
    const double radians = platform::Radians(c.angle);
    const auto cosine = static_cast<float>(std::fabs(std::cos(radians)));
    const auto sine = static_cast<float>(std::fabs(std::sin(radians)));
    halfWidth = (d.w * cosine + d.h * sine) / 2;
    halfHeight = (d.w * sine + d.h * cosine) / 2;
    // Nor does it reach past the circle its visible pixels lie in, stretched as it is drawn.
    const Texture* t = c.texture;
    if (t != nullptr && t->reach > 0 && !c.hasSource && t->width > 0 && t->height > 0) {
      const float radius = t->reach * std::max(d.w / static_cast<float>(t->width), d.h / static_cast<float>(t->height));
      halfWidth = std::min(halfWidth, radius);
      halfHeight = std::min(halfHeight, radius);
    }
  }
  const float middleX = d.x + d.w / 2;
  const float middleY = d.y + d.h / 2;
  const int left = static_cast<int>(std::floor(middleX - halfWidth - kMargin));
  const int top = static_cast<int>(std::floor(middleY - halfHeight - kMargin));
  const SDL_Rect around{left, top, static_cast<int>(std::ceil(middleX + halfWidth + kMargin)) - left,
                        static_cast<int>(std::ceil(middleY + halfHeight + kMargin)) - top};
  SDL_Rect inside{};
  return SDL_IntersectRect(&around, &c.clip, &inside) ? inside : SDL_Rect{};
}

// The output pixels a part can touch turned, within the drawing's clip: SDL turns clockwise on
// the screen.
SDL_Rect BoundsOf(const DrawCommand& c, const Part& part) {
  const SDL_FRect turned = RotatedBounds(part.at, part.middle, c.angle);
  const int x = static_cast<int>(std::floor(turned.x - kMargin));
  const int y = static_cast<int>(std::floor(turned.y - kMargin));
  const SDL_Rect around{x, y, static_cast<int>(std::ceil(turned.x + turned.w + kMargin)) - x,
                        static_cast<int>(std::ceil(turned.y + turned.h + kMargin)) - y};
  SDL_Rect inside{};
  return SDL_IntersectRect(&around, &c.clip, &inside) ? inside : SDL_Rect{};
}

// More places than this are drawn as the one rectangle around them all. The changes of a scatter
// turning behind opaque cards come in many small pieces, and the rectangle around them would draw
// the cards' insides too.
constexpr std::size_t kMostDirtyRects = 128;

// Opaque drawings smaller than this hide too little to be worth cutting out of the changes.
constexpr int kLeastOccluderArea = 128 * 128;

long AreaOf(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }

// What is left of `bounds` around `hole`, a part of it: above, below, and left and right of it.
std::array<SDL_Rect, 4> Around(const SDL_Rect& bounds, const SDL_Rect& hole) {
  const int right = hole.x + hole.w;
  const int bottom = hole.y + hole.h;
  return {SDL_Rect{bounds.x, bounds.y, bounds.w, hole.y - bounds.y},
          SDL_Rect{bounds.x, bottom, bounds.w, bounds.y + bounds.h - bottom},
          SDL_Rect{bounds.x, hole.y, hole.x - bounds.x, hole.h},
          SDL_Rect{right, hole.y, bounds.x + bounds.w - right, hole.h}};
}

// The whole pixels inside a rectangle, less one at each side, where filtering might not cover.
SDL_Rect PixelsWithin(float x, float y, float w, float h) {
  const int left = static_cast<int>(std::ceil(x)) + 1;
  const int top = static_cast<int>(std::ceil(y)) + 1;
  const int right = static_cast<int>(std::floor(x + w)) - 1;
  const int bottom = static_cast<int>(std::floor(y + h)) - 1;
  return right > left && bottom > top ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{};
}

// Covers what lies beneath it fully.
bool Opaque(const DrawCommand& c) { return c.color.a == 255 && (c.texture == nullptr || c.opaque); }

// A texture drawn at its own size on whole pixels, unturned and unflipped: the part of it drawn.
bool AtOwnSize(const DrawCommand& c, SDL_Rect& source) {
  if (c.texture == nullptr || c.angle != 0 || c.flip != SDL_FLIP_NONE) return false;
  source = c.hasSource ? c.source : SDL_Rect{0, 0, c.texture->width, c.texture->height};
  const SDL_FRect& d = c.destination;
  return d.w == static_cast<float>(source.w) && d.h == static_cast<float>(source.h) && d.x == std::floor(d.x) &&
         d.y == std::floor(d.y);
}

// The pixels a drawing covers fully, within its clip; empty when it covers none for sure. A
// picture at its own size covers its opaque rows, as the middle of a card with rounded corners.
SDL_Rect OpaqueCover(const DrawCommand& c) {
  const SDL_FRect& d = c.destination;
  SDL_Rect covered{};
  SDL_Rect source{};
  if (Opaque(c) && AtOwnSize(c, source)) {
    covered = {static_cast<int>(d.x), static_cast<int>(d.y), source.w, source.h};  // copied, not filtered
  } else if (Opaque(c) && c.angle == 0) {
    covered = PixelsWithin(d.x, d.y, d.w, d.h);
  } else if (c.color.a == 255 && AtOwnSize(c, source)) {
    const int from = std::clamp(c.opaqueFrom, source.y, source.y + source.h);
    const int to = std::clamp(c.opaqueTo, from, source.y + source.h);
    covered = {static_cast<int>(d.x), static_cast<int>(d.y) + from - source.y, source.w, to - from};
  }
  SDL_Rect inside{};
  return SDL_IntersectRect(&covered, &c.clip, &inside) ? inside : SDL_Rect{};
}

}  // namespace

DrawList::DrawList(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareOutput)
    : renderer_(renderer), softwareOutput_(std::move(softwareOutput)), software_(IsSoftware(renderer)) {}

void DrawList::Begin(const SDL_Rect& screen) {
  screen_ = screen;
  commands_.clear();
}

bool DrawList::CoversScreen(const DrawCommand& c) const {
  const SDL_FRect& d = c.destination;
  return c.angle == 0 && Contains(c.clip, screen_) && d.x <= static_cast<float>(screen_.x) &&
         d.y <= static_cast<float>(screen_.y) && d.x + d.w >= static_cast<float>(screen_.x + screen_.w) &&
         d.y + d.h >= static_cast<float>(screen_.y + screen_.h);
}

void DrawList::Submit() {
  first_ = 0;
  for (std::size_t i = commands_.size(); i-- > 0;) {
    if (CoversScreen(commands_[i]) && Opaque(commands_[i])) {
      first_ = i;
      break;
    }
  }
  drawn_.clear();
  occluders_.clear();
  parts_.clear();
  for (std::size_t i = first_; i < commands_.size(); ++i) {
    const DrawCommand& c = commands_[i];
    Drawn d{HashOf(c), BoundsOf(c), OpaqueCover(c), parts_.size(), 0};
    int width = 0;
    int height = 0;
    if (RotatesInParts(c, width, height))
      for (const SDL_Rect& island : *c.islands) parts_.push_back(BoundsOf(c, PartOf(c, island, width, height)));
    d.parts = parts_.size() - d.partsFrom;
    if (d.covers.w * d.covers.h >= kLeastOccluderArea) occluders_.push_back(drawn_.size());
    drawn_.push_back(d);
  }

  SDL_Point size{};
  if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0) size = {screen_.x + screen_.w, screen_.y + screen_.h};
  output_ = {0, 0, size.x, size.y};
  const bool sameOutput = drawnBefore_ && size.x == outputSize_.x && size.y == outputSize_.y;
  outputSize_ = size;
  dirty_.clear();
  redrawn_.clear();
  added_ = {0, 0};
  if (SDL_Surface* direct = DirectOutput(size)) {
    if (sameOutput && direct == cached_)
      FindDirtyRects();
    else
      dirty_.push_back(output_);
    redrawn_ = dirty_;
    DrawAdded();
    for (const SDL_Rect& area : dirty_) Redraw(area);
    compositor_.Draw(*direct);
    compositor_.EndFrame();
    changed_ = !redrawn_.empty();
    cached_ = direct;
  } else {
    DrawStraight();
    changed_ = !sameOutput || !SameAsBefore();
    if (changed_) redrawn_.push_back(output_);
    cached_ = nullptr;
  }
  drawnBefore_ = true;
  std::swap(drawn_, previous_);
  std::swap(parts_, previousParts_);
}

SDL_Surface* DrawList::DirectOutput(SDL_Point size) const {
  SDL_Surface* output = software_ && softwareOutput_ ? softwareOutput_() : nullptr;
  if (output == nullptr || output->w != size.x || output->h != size.y || !CanDrawDirectlyOn(*output)) return nullptr;
  const auto shown = commands_.begin() + static_cast<std::ptrdiff_t>(first_);
  return std::all_of(shown, commands_.end(), DirectCompositor::CanDraw) ? output : nullptr;
}

bool DrawList::SameAsBefore() const {
  return std::equal(drawn_.begin(), drawn_.end(), previous_.begin(), previous_.end(),
                    [](const Drawn& a, const Drawn& b) { return a.hash == b.hash; });
}

// Every drawing in its order, the whole frame each time, as a GPU renderer is meant to be used.
void DrawList::DrawStraight() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  for (std::size_t i = first_; i < commands_.size(); ++i) {
    if (SDL_RectEmpty(&drawn_[i - first_].bounds)) continue;  // clipped away or off the output
    const DrawCommand& c = commands_[i];
    const SDL_BlendMode blend = Opaque(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    SDL_RenderSetClipRect(renderer_, &c.clip);
    if (c.texture == nullptr) {
      SDL_SetRenderDrawBlendMode(renderer_, blend);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer_, &c.destination);
      continue;
    }
    SDL_Texture* texture = c.texture->Of(renderer_);
    SDL_SetTextureColorMod(texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(texture, c.color.a);
    SDL_SetTextureBlendMode(texture, blend);
    SDL_RenderCopyExF(renderer_, texture, c.hasSource ? &c.source : nullptr, &c.destination, c.angle, nullptr, c.flip);
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  // A software renderer's output is read and drawn on directly: what SDL queued goes on it now.
  SDL_RenderFlush(renderer_);
}

// The drawings of both frames are compared from the start and from the end: what lies between
// differs. When both frames have as many drawings, only the pairs that differ count. When the
// frame has more, those between are taken as added: the drawings before them are paired with
// the frame before's one by one, so that a panel that appears over a screen where something
// moves costs the panel and the mover, not the whole screen.
void DrawList::FindDirtyRects() {
  const std::size_t before = previous_.size();
  const std::size_t now = drawn_.size();
  const std::size_t shorter = std::min(before, now);
  std::size_t start = 0;
  while (start < shorter && previous_[start].hash == drawn_[start].hash) ++start;
  std::size_t end = 0;
  while (end < shorter - start && previous_[before - 1 - end].hash == drawn_[now - 1 - end].hash) ++end;
  if (before < now) {
    const std::size_t addedFrom = before - end;
    added_ = {addedFrom, now - end};
    DirtyPairs(start, addedFrom);
    // What lies over the added drawings is drawn anew where they meet, in its order.
    for (std::size_t i = added_.second; i < now; ++i)
      for (std::size_t a = added_.first; a < added_.second; ++a)
        if (SDL_HasIntersection(&drawn_[i].bounds, &drawn_[a].bounds)) {
          MarkDirty(drawn_[i].bounds, i + 1);
          break;
        }
    return;
  }
  if (before == now) return DirtyPairs(start, now - end);
  // Of the frame before, only what is the same in both frames lay over these drawings for sure.
  for (std::size_t i = start; i < before - end; ++i) MarkDirty(previous_[i], previousParts_, now - end);
  for (std::size_t i = start; i < now - end; ++i) MarkDirty(drawn_[i], parts_, i + 1);
}

// Drawings paired one by one: each that differs changed where it was and where it is.
void DrawList::DirtyPairs(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (previous_[i].hash == drawn_[i].hash) continue;
    MarkDirty(previous_[i], previousParts_, i + 1);
    MarkDirty(drawn_[i], parts_, i + 1);
  }
}

// The added drawings go over the frame before, which is what the others draw outside the places
// that changed; those places are drawn anew afterwards, added drawings and all.
void DrawList::DrawAdded() {
  for (const SDL_Rect& area : dirty_)
    if (Contains(area, output_)) return;
  for (std::size_t i = added_.first; i < added_.second; ++i) {
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&drawn_[i].bounds, &output_, &clip)) continue;
    compositor_.Add(commands_[first_ + i], clip);
    redrawn_.push_back(clip);
  }
}

// A drawing turned in parts changed where its parts were or are, not all over its turned square.
void DrawList::MarkDirty(const Drawn& drawn, const std::vector<SDL_Rect>& parts, std::size_t hiddenFrom) {
  if (drawn.parts == 0) return MarkDirty(drawn.bounds, hiddenFrom);
  for (std::size_t p = drawn.partsFrom; p < drawn.partsFrom + drawn.parts; ++p) MarkDirty(parts[p], hiddenFrom);
}

// A change shows only where no opaque drawing from `hiddenFrom` on covers it: there, what those
// drawings and the ones over them show is either as the frame before had it or changed itself.
void DrawList::MarkDirty(SDL_Rect bounds, std::size_t hiddenFrom, std::size_t occluder) {
  if (SDL_RectEmpty(&bounds)) return;
  for (; occluder < occluders_.size(); ++occluder) {
    const std::size_t j = occluders_[occluder];
    SDL_Rect hidden{};
    if (j < hiddenFrom || !SDL_IntersectRect(&bounds, &drawn_[j].covers, &hidden)) continue;
    for (const SDL_Rect& piece : Around(bounds, hidden)) MarkDirty(piece, hiddenFrom, occluder + 1);
    return;
  }
  AddDirtyRect(bounds);
}

void DrawList::AddDirtyRect(SDL_Rect bounds) {
  if (SDL_RectEmpty(&bounds)) return;
  // No pixel is drawn twice: places that overlap are drawn as one where the rectangle around them
  // holds little else, as where a drawing was and is now do; otherwise, as where the parts of a
  // rotating scatter meet at a corner, the new place is cut around those it overlaps.
  for (std::size_t i = 0; i < dirty_.size();) {
    SDL_Rect joined{};
    SDL_UnionRect(&dirty_[i], &bounds, &joined);
    if (SDL_HasIntersection(&dirty_[i], &bounds) && AreaOf(joined) <= AreaOf(dirty_[i]) + AreaOf(bounds)) {
      bounds = joined;
      dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  AddOutside(bounds, 0);
  if (dirty_.size() > kMostDirtyRects) {
    for (const SDL_Rect& place : dirty_) SDL_UnionRect(&place, &bounds, &bounds);
    dirty_.assign(1, bounds);
  }
}

// What of `bounds` lies outside the places from `from` on: around the first it overlaps, each
// piece cut around the others.
void DrawList::AddOutside(const SDL_Rect& bounds, std::size_t from) {
  if (SDL_RectEmpty(&bounds)) return;
  for (; from < dirty_.size(); ++from) {
    SDL_Rect overlap{};
    if (!SDL_IntersectRect(&bounds, &dirty_[from], &overlap)) continue;
    for (const SDL_Rect& piece : Around(bounds, overlap)) AddOutside(piece, from + 1);
    return;
  }
  dirty_.push_back(bounds);
}

void DrawList::Redraw(const SDL_Rect& area) {
  // Black where nothing is drawn, unless the first drawing covers the area anyway.
  if (drawn_.empty() || !Contains(drawn_.front().covers, area))
    compositor_.Add(DrawCommand{.destination = ToFloat(area), .color = {0, 0, 0, 255}}, area);
  for (std::size_t i = first_; i < commands_.size(); ++i) {
    SDL_Rect touched{};
    if (!SDL_IntersectRect(&drawn_[i - first_].bounds, &area, &touched) || Hidden(i - first_, touched)) continue;
    // Within its own clip and the area: the bounds already lie within the clip.
    SDL_Rect clip{};
    SDL_IntersectRect(&commands_[i].clip, &area, &clip);
    compositor_.Add(commands_[i], clip);
  }
}

// Beneath an opaque card, as the screen under a panel is when the panel over it goes.
bool DrawList::Hidden(std::size_t drawing, const SDL_Rect& touched) const {
  return std::any_of(occluders_.begin(), occluders_.end(),
                     [&](std::size_t j) { return j > drawing && Contains(drawn_[j].covers, touched); });
}

}  // namespace frontend
