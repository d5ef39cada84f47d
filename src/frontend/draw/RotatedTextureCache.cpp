#include "frontend/draw/RotatedTextureCache.h"

#include <algorithm>
#include <cmath>

#include "frontend/draw/FieldHash.h"
#include "platform/scene/Math.h"

namespace frontend {

namespace {

// What decides the turned picture, its tint and fading, apart from where it goes: the renderer
// places a copy on whole pixels, at the destination's whole-pixel corner.
std::uint64_t KeyOf(const DrawCommand& c) {
  FieldHash h;
  h.Add(c.textureSerial).Add(c.hasSource).Add(c.destination.w).Add(c.destination.h).Add(c.angle).Add(c.flip);
  h.Add(c.color.r).Add(c.color.g).Add(c.color.b).Add(c.color.a);
  if (c.hasSource) h.Add(c.source.x).Add(c.source.y).Add(c.source.w).Add(c.source.h);
  return h.Value();
}

}  // namespace

bool RotatedTextureCache::Draw(const DrawCommand& c, SDL_Texture* target, const SDL_Rect& clip) {
  if (c.texture == nullptr || c.angle == 0) return false;
  const std::uint64_t key = KeyOf(c);
  drawn_.Drew(key);
  Kept* copy = Find(key);
  if (copy == nullptr && drawn_.DrawnBefore(key)) copy = Make(c, key, target, clip);
  if (copy == nullptr) return false;
  copy->drawn = true;
  int width = 0;
  int height = 0;
  SDL_QueryTexture(copy->texture.get(), nullptr, nullptr, &width, &height);
  // The renderer cuts a destination's corner to whole pixels the same way.
  const SDL_Rect at{static_cast<int>(c.destination.x) - copy->margin.x,
                    static_cast<int>(c.destination.y) - copy->margin.y, width, height};
  SDL_RenderCopy(renderer_, copy->texture.get(), nullptr, &at);
  return true;
}

// The turned drawing goes into a transparent texture around it unblended, tinted and faded as
// drawn, so that the texture holds its pixels as they are, to be blended when copied with no tint
// or fading of its own.
RotatedTextureCache::Kept* RotatedTextureCache::Make(const DrawCommand& c, std::uint64_t key, SDL_Texture* target,
                                           const SDL_Rect& clip) {
  const double radians = platform::Radians(c.angle);
  const double cosine = std::fabs(std::cos(radians));
  const double sine = std::fabs(std::sin(radians));
  const double w = c.destination.w;
  const double h = c.destination.h;
  // Half of what the turned rectangle reaches past the unturned one, and a little for filtering.
  const SDL_Point margin{static_cast<int>(std::ceil((w * cosine + h * sine - w) / 2)) + 2,
                         static_cast<int>(std::ceil((w * sine + h * cosine - h) / 2)) + 2};
  const int width = static_cast<int>(w) + 2 * margin.x;
  const int height = static_cast<int>(h) + 2 * margin.y;
  TexturePtr texture(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
  if (!texture || SDL_SetRenderTarget(renderer_, texture.get()) != 0) return nullptr;
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
  SDL_RenderClear(renderer_);
  SDL_SetTextureColorMod(c.texture, c.color.r, c.color.g, c.color.b);
  SDL_SetTextureAlphaMod(c.texture, c.color.a);
  SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_NONE);
  const SDL_FRect inside{static_cast<float>(margin.x), static_cast<float>(margin.y), c.destination.w, c.destination.h};
  const bool turned =
      SDL_RenderCopyExF(renderer_, c.texture, c.hasSource ? &c.source : nullptr, &inside, c.angle, nullptr, c.flip) == 0;
  SDL_SetRenderTarget(renderer_, target);
  SDL_RenderSetClipRect(renderer_, &clip);
  if (!turned) return nullptr;
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  kept_.push_back({key, std::move(texture), margin, false});
  return &kept_.back();
}

RotatedTextureCache::Kept* RotatedTextureCache::Find(std::uint64_t key) {
  const auto kept = std::find_if(kept_.begin(), kept_.end(), [key](const Kept& k) { return k.key == key; });
  return kept != kept_.end() ? &*kept : nullptr;
}

// What is kept was drawn in the frame before, and what the frame before drew is kept when drawn.
bool RotatedTextureCache::Keeps(const DrawCommand& c) const {
  return c.texture != nullptr && c.angle != 0 && drawn_.DrawnBefore(KeyOf(c));
}

void RotatedTextureCache::EndFrame() {
  std::erase_if(kept_, [](const Kept& k) { return !k.drawn; });
  for (Kept& k : kept_) k.drawn = false;
  drawn_.EndFrame();
}

}  // namespace frontend
