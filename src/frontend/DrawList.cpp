/*
 * Collects a frame's draw commands and replays them through SDL with as little drawing as it can.
 * Begin empties the list for a new frame and Submit draws it. Submit skips what a later opaque
 * command hides, then compares running hashes with the previous frame's to find an unchanged
 * start, which it draws once into a texture and copies in later frames. The hashes, the first
 * drawn index and the kept texture therefore carry over from frame to frame.
 */
#include "frontend/DrawList.h"

#include <algorithm>
#include <cstring>

namespace frontend {

namespace {

// FNV-1a over the bytes of plain values, one field at a time so that padding never counts.
class Hash {
 public:
  explicit Hash(std::uint64_t start) : value_(start) {}
  template <class T>
  Hash& Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (const unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_;
};

constexpr std::uint64_t kHashStart = 14695981039346656037ull;

// Continues from the hash of the command before, so one value stands for the whole run up to this
// command. A field that changes the picture has to be added here, or a stale kept drawing would be
// reused.
std::uint64_t HashOf(std::uint64_t before, const DrawCommand& c) {
  Hash h(before);
  h.Add(c.textureSerial).Add(c.hasSource).Add(c.destination.x).Add(c.destination.y).Add(c.destination.w);
  h.Add(c.destination.h).Add(c.angle).Add(c.flip).Add(c.color.r).Add(c.color.g).Add(c.color.b).Add(c.color.a);
  h.Add(c.clip.x).Add(c.clip.y).Add(c.clip.w).Add(c.clip.h);
  if (c.hasSource) h.Add(c.source.x).Add(c.source.y).Add(c.source.w).Add(c.source.h);
  return h.Value();
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
         outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

void DrawList::Begin(const SDL_Rect& screen) {
  screen_ = screen;
  commands_.clear();
}

bool DrawList::Opaque(const DrawCommand& c) const {
  return c.color.a == 255 && (c.texture == nullptr || c.opaque);
}

// The clip has to contain the screen as well as the destination, since a clipped command leaves
// part of it bare. Rotated commands never count.
bool DrawList::CoversScreen(const DrawCommand& c) const {
  const SDL_FRect& d = c.destination;
  return c.angle == 0 && Contains(c.clip, screen_) && d.x <= static_cast<float>(screen_.x) &&
         d.y <= static_cast<float>(screen_.y) && d.x + d.w >= static_cast<float>(screen_.x + screen_.w) &&
         d.y + d.h >= static_cast<float>(screen_.y + screen_.h);
}

void DrawList::Submit() {
  const std::size_t count = commands_.size();
  std::size_t first = 0;
  // Searching from the end finds the last opaque cover. If that is command 4 of 10, commands 0 to
  // 3 are never drawn; with no cover, drawing starts at 0.
  for (std::size_t i = count; i-- > 0;) {
    if (CoversScreen(commands_[i]) && Opaque(commands_[i])) {
      first = i;
      break;
    }
  }
  hashes_.assign(count, 0);
  std::uint64_t hash = kHashStart;
  for (std::size_t i = first; i < count; ++i) hashes_[i] = hash = HashOf(hash, commands_[i]);

  // Because the hashes are chained, comparing the one at keptLast_ checks all commands from first
  // up to it. The chain starts at first, so a different start rules the kept drawing out, and the
  // count test guards the index.
  bool useKept = keptValid_ && keptFirst_ == first && keptLast_ < count && hashes_[keptLast_] == keptHash_;
  // The longest start that is as it was in the frame before is kept drawn when it goes further
  // than what is kept, and holds a drawing over the whole screen (or keeping saves little).
  std::size_t same = first;
  // If commands 0 to 6 match the previous frame and 7 does not, same ends at 7 and 0 to 6 can be
  // kept.
  if (previousFirst_ == first)
    while (same < count && same < previousHashes_.size() && hashes_[same] == previousHashes_[same]) ++same;
  const bool further = same > first && (!useKept || same - 1 > keptLast_);
  if (further && std::any_of(commands_.begin() + static_cast<std::ptrdiff_t>(first),
                             commands_.begin() + static_cast<std::ptrdiff_t>(same),
                             [this](const DrawCommand& c) { return CoversScreen(c); }))
    useKept = KeepDrawn(first, same - 1);

  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = {};
  std::size_t from = first;
  if (useKept) {
    // Copied without blending, the kept picture replaces every pixel, so no clear is needed on
    // this path.
    SDL_SetTextureBlendMode(kept_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, kept_.get(), nullptr, nullptr);
    from = keptLast_ + 1;
  } else {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
  }
  Replay(from, count);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // This frame's hashes become the previous ones, and the old buffer is refilled by the next
  // Submit.
  std::swap(hashes_, previousHashes_);
  previousFirst_ = first;
}

// Draws commands first to last into the kept texture, both included, and returns false if that
// cannot be done. The hash of the last one is stored for Submit to recognise the run again.
bool DrawList::KeepDrawn(std::size_t first, std::size_t last) {
  SDL_Point size{};
  if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0) return false;
  if (!kept_ || size.x != keptSize_.x || size.y != keptSize_.y) {
    kept_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    keptSize_ = size;
  }
  keptValid_ = kept_ && SDL_SetRenderTarget(renderer_, kept_.get()) == 0;
  if (!keptValid_) return false;
  SDL_RenderSetClipRect(renderer_, nullptr);
  currentClip_ = {};
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  Replay(first, last + 1);
  SDL_RenderSetClipRect(renderer_, nullptr);
  // Drawing has to go back to the output before Submit copies the texture there.
  SDL_SetRenderTarget(renderer_, nullptr);
  keptFirst_ = first;
  keptLast_ = last;
  keptHash_ = hashes_[last];
  return true;
}

void DrawList::Replay(std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    const DrawCommand& c = commands_[i];
    // The clip is set only when it changes, so currentClip_ must be reset wherever the renderer's
    // clip is changed outside this loop.
    if (!SDL_RectEquals(&c.clip, &currentClip_)) {
      currentClip_ = c.clip;
      SDL_RenderSetClipRect(renderer_, &c.clip);
    }
    if (c.texture == nullptr) {
      SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
      SDL_RenderFillRectF(renderer_, &c.destination);
      continue;
    }
    // Colour, alpha and blend mode belong to the texture, not the call, so they are set each time
    // in case another command used the same texture differently.
    SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
    SDL_SetTextureAlphaMod(c.texture, c.color.a);
    SDL_SetTextureBlendMode(c.texture, Opaque(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyExF(renderer_, c.texture, c.hasSource ? &c.source : nullptr, &c.destination, c.angle, nullptr,
                      c.flip);
  }
}

}  // namespace frontend
