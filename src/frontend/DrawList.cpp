#include "frontend/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace frontend {

namespace {

// FNV-1a over the bytes of plain values, one field at a time so that padding never counts.
class Hash {
 public:
  Hash() = default;
  template <class T>
  Hash& Add(const T& v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    for (const unsigned char b : bytes) value_ = (value_ ^ b) * 1099511628211ull;
    return *this;
  }
  std::uint64_t Value() const { return value_; }

 private:
  std::uint64_t value_ = 14695981039346656037ull;
};

std::uint64_t HashOf(const DrawCommand& c) {
  Hash h;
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

// Filtering and turning can reach a pixel or so past the exact rectangle.
constexpr float kMargin = 2;

// The output pixels a drawing can touch, within its clip.
SDL_Rect BoundsOf(const DrawCommand& c) {
  const SDL_FRect& d = c.destination;
  float halfWidth = d.w / 2;
  float halfHeight = d.h / 2;
  if (c.angle != 0) {  // SDL turns a copy about its middle
    const double radians = c.angle * 3.14159265358979323846 / 180;
    const auto cosine = static_cast<float>(std::fabs(std::cos(radians)));
    const auto sine = static_cast<float>(std::fabs(std::sin(radians)));
    halfWidth = (d.w * cosine + d.h * sine) / 2;
    halfHeight = (d.w * sine + d.h * cosine) / 2;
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

// More places than this are drawn as the one rectangle around them all.
constexpr std::size_t kMostPlaces = 4;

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
  first_ = 0;
  for (std::size_t i = commands_.size(); i-- > 0;) {
    if (CoversScreen(commands_[i]) && Opaque(commands_[i])) {
      first_ = i;
      break;
    }
  }
  drawn_.clear();
  for (std::size_t i = first_; i < commands_.size(); ++i) drawn_.push_back({HashOf(commands_[i]), BoundsOf(commands_[i])});

  SDL_Point size{};
  if (SDL_GetRendererOutputSize(renderer_, &size.x, &size.y) != 0) size = {screen_.x + screen_.w, screen_.y + screen_.h};
  output_ = {0, 0, size.x, size.y};
  changed_.clear();
  const bool kept = KeptFrame(size) && SDL_SetRenderTarget(renderer_, frame_.get()) == 0;
  if (kept && frameDrawn_)
    FindChanges();
  else
    changed_.push_back(output_);
  for (const SDL_Rect& area : changed_) Redraw(area);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (kept) {
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetTextureBlendMode(frame_.get(), SDL_BLENDMODE_NONE);
    SDL_RenderCopy(renderer_, frame_.get(), nullptr, nullptr);
  }
  frameDrawn_ = kept;
  std::swap(drawn_, previous_);
}

// The drawings of both frames are compared from the start and from the end: what lies between
// differs. When both frames have as many drawings, only the pairs that differ count.
void DrawList::FindChanges() {
  const std::size_t before = previous_.size();
  const std::size_t now = drawn_.size();
  const std::size_t shorter = std::min(before, now);
  std::size_t start = 0;
  while (start < shorter && previous_[start].hash == drawn_[start].hash) ++start;
  std::size_t end = 0;
  while (end < shorter - start && previous_[before - 1 - end].hash == drawn_[now - 1 - end].hash) ++end;
  if (before == now) {
    for (std::size_t i = start; i < now - end; ++i) {
      if (previous_[i].hash == drawn_[i].hash) continue;
      Changed(previous_[i].bounds);
      Changed(drawn_[i].bounds);
    }
    return;
  }
  for (std::size_t i = start; i < before - end; ++i) Changed(previous_[i].bounds);
  for (std::size_t i = start; i < now - end; ++i) Changed(drawn_[i].bounds);
}

void DrawList::Changed(SDL_Rect bounds) {
  if (SDL_RectEmpty(&bounds)) return;
  // Places that overlap are drawn as one, so that no pixel is drawn twice.
  for (std::size_t i = 0; i < changed_.size();) {
    if (SDL_HasIntersection(&changed_[i], &bounds)) {
      SDL_UnionRect(&changed_[i], &bounds, &bounds);
      changed_.erase(changed_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  changed_.push_back(bounds);
  if (changed_.size() > kMostPlaces) {
    for (const SDL_Rect& place : changed_) SDL_UnionRect(&place, &bounds, &bounds);
    changed_.assign(1, bounds);
  }
}

void DrawList::Redraw(const SDL_Rect& area) {
  SDL_RenderSetClipRect(renderer_, &area);
  currentClip_ = area;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderFillRect(renderer_, &area);
  for (std::size_t i = first_; i < commands_.size(); ++i) {
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&drawn_[i - first_].bounds, &area, &clip)) continue;
    // Within its own clip and the area: the bounds already lie within the clip.
    SDL_IntersectRect(&commands_[i].clip, &area, &clip);
    DrawOne(commands_[i], clip);
  }
}

bool DrawList::KeptFrame(SDL_Point size) {
  if (!SDL_RenderTargetSupported(renderer_)) return false;
  if (!frame_ || size.x != frameSize_.x || size.y != frameSize_.y) {
    frame_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    frameSize_ = size;
    frameDrawn_ = false;
  }
  return frame_ != nullptr;
}

// A see-through black fill over the whole screen, as the shade under a panel is: the software
// renderer blends a texture without an alpha channel at one opacity several times faster than a
// fill.
bool DrawList::Shade(const DrawCommand& c) const {
  return c.texture == nullptr && c.color.r == 0 && c.color.g == 0 && c.color.b == 0 && c.color.a != 255 &&
         CoversScreen(c);
}

SDL_Texture* DrawList::ShadeTexture() {
  if (shade_ && shadeSize_.x == output_.w && shadeSize_.y == output_.h) return shade_.get();
  shade_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, output_.w, output_.h));
  shadeSize_ = {output_.w, output_.h};
  if (!shade_) return nullptr;
  // A new texture's pixels are not defined: black, a row at a time.
  const std::vector<Uint32> black(static_cast<std::size_t>(output_.w), 0);
  for (int y = 0; y < output_.h; ++y) {
    const SDL_Rect row{0, y, output_.w, 1};
    SDL_UpdateTexture(shade_.get(), &row, black.data(), output_.w * static_cast<int>(sizeof(Uint32)));
  }
  return shade_.get();
}

void DrawList::DrawOne(const DrawCommand& c, const SDL_Rect& clip) {
  if (!SDL_RectEquals(&clip, &currentClip_)) {
    currentClip_ = clip;
    SDL_RenderSetClipRect(renderer_, &clip);
  }
  if (Shade(c)) {
    if (SDL_Texture* shade = ShadeTexture()) {
      SDL_SetTextureAlphaMod(shade, c.color.a);
      SDL_SetTextureBlendMode(shade, SDL_BLENDMODE_BLEND);
      SDL_RenderCopy(renderer_, shade, &clip, &clip);
      return;
    }
  }
  if (c.texture == nullptr) {
    SDL_SetRenderDrawBlendMode(renderer_, c.color.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, c.color.r, c.color.g, c.color.b, c.color.a);
    SDL_RenderFillRectF(renderer_, &c.destination);
    return;
  }
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  SDL_SetTextureBlendMode(c.texture, Opaque(c) ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(renderer_, c.texture, c.hasSource ? &c.source : nullptr, &c.destination, c.angle, nullptr, c.flip);
}

}  // namespace frontend
