/*
 * Makes textures of generated pictures and rounded rectangles with size and colour worked into
 * their pixels. Each request clamps its size, builds a key in the shared key_ and hands the cache
 * a lambda that makes the texture when it is needed. The clamped size goes into the key, so
 * requests beyond the renderer's limit share one texture.
 */
#include "frontend/PictureCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace frontend {

namespace {

// The pitch is in bytes and may be more than the width times 4, so the row is found in bytes
// before the cast to pixels.
Uint32* Row(SDL_Surface& surface, int y) {
  return reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface.pixels) + y * surface.pitch);
}

// Channel multipliers in 0..256, so that a product needs only a shift.
struct Tint {
  explicit Tint(platform::Color c) : r(Scale(c.r)), g(Scale(c.g)), b(Scale(c.b)), a(Scale(c.a)) {}
  // 1.0 gives 256, so that multiplying and shifting by 8 leaves a channel unchanged; 0.5 gives 128
  // and turns 200 into 100.
  static std::uint32_t Scale(float v) {
    return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256));
  }
  std::uint32_t r, g, b, a;
};

// Appends the raw bytes of the numbers, so that colours differing only slightly still get keys of
// their own. The key may hold zero bytes and is not a C string.
void AppendKey(std::string& key, int width, int height, platform::Color color) {
  const float parts[] = {static_cast<float>(width), static_cast<float>(height), color.r, color.g, color.b, color.a};
  char bytes[sizeof(parts)];
  std::memcpy(bytes, parts, sizeof(parts));
  key.append(bytes, sizeof(parts));
}

}  // namespace

PictureCache::PictureCache(const art::PictureGenerator& art, SDL_Renderer* renderer) : art_(art), renderer_(renderer) {
  // The smaller limit serves both sides; if the renderer reports none, the default of maxSide_
  // stands.
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer_, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
    maxSide_ = std::min(info.max_texture_width, info.max_texture_height);
  SurfacePtr white = NewSurface(1, 1);
  *Row(*white, 0) = 0xFFFFFFFFu;
  white_ = Upload(renderer_, *white);
}

const Texture& PictureCache::Picture(const std::string& name, int width, int height, platform::Color tint) {
  width = std::clamp(width, 1, maxSide_);
  height = std::clamp(height, 1, maxSide_);
  key_ = name;
  key_.push_back('\0');
  AppendKey(key_, width, height, tint);
  return pictures_.Get(key_, [&] {
    const art::Pixels pixels = art_.Render(name, width, height);
    SurfacePtr surface = NewSurface(pixels.width, pixels.height);
    const Tint t(tint);
    for (int y = 0; y < pixels.height; ++y) {
      Uint32* row = Row(*surface, y);
      const std::uint32_t* from =
          pixels.argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(pixels.width);
      for (int x = 0; x < pixels.width; ++x) {
        const std::uint32_t p = from[x];
        const std::uint32_t a = p >> 24;
        // Also keeps the division by alpha below from dividing by zero.
        if (a == 0) continue;
        // The art is premultiplied; SDL blends straight alpha.
        const auto straight = [&](int shift, std::uint32_t scale) {
          // Divides the alpha out, rounding to nearest: at alpha 128 a stored 64 becomes (64 * 255
          // + 64) / 128 = 128. The limit of 255 keeps a channel larger than its alpha from
          // spilling into its neighbour.
          const std::uint32_t c = std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a);
          return ((c * scale) >> 8) << shift;
        };
        row[x] = (((a * t.a) >> 8) << 24) | straight(16, t.r) | straight(8, t.g) | straight(0, t.b);
      }
    }
    return Upload(renderer_, *surface);
  });
}

const Texture& PictureCache::RoundedRect(int width, int height, int radius, platform::Color color) {
  width = std::clamp(width, 1, maxSide_);
  height = std::clamp(height, 1, maxSide_);
  // At most half the shorter side, so that corners do not overlap and the clamps below keep their
  // lower bound at or under the upper: height 5 allows radius 2, with bounds 2 and 3.
  radius = std::clamp(radius, 0, std::min(width, height) / 2);
  key_.clear();
  AppendKey(key_, width, height, color);
  key_.append(std::to_string(radius));
  return shapes_.Get(key_, [&] {
    SurfacePtr surface = NewSurface(width, height);
    const Tint t(color);
    // Scale goes up to 256, which would spill into the next channel, so each is held at 255.
    const Uint32 rgb =
        (std::min<Uint32>(255, t.r) << 16) | (std::min<Uint32>(255, t.g) << 8) | std::min<Uint32>(255, t.b);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < height; ++y) {
      Uint32* row = Row(*surface, y);
      const float py = static_cast<float>(y) + 0.5f;
      // cx and cy give the point nearest to the pixel's centre in the rectangle shrunk by the
      // radius; the distance to it decides the coverage along edges and corners alike.
      const float cy = std::clamp(py, r, static_cast<float>(height) - r);
      for (int x = 0; x < width; ++x) {
        const float px = static_cast<float>(x) + 0.5f;
        const float cx = std::clamp(px, r, static_cast<float>(width) - r);
        const float outside = std::hypot(px - cx, py - cy) - r;  // below 0 inside a corner's arc
        // With radius 4, the corner pixel at (0.5, 0.5) is 4.95 from (4, 4), so 0.95 outside, and
        // gets 0; a pixel halfway along the edge is 3.5 away and gets 1. Radius 0 needs its own
        // case, since the distance is 0 everywhere and would give 0.5.
        const float coverage = radius == 0 ? 1.0f : std::clamp(0.5f - outside, 0.0f, 1.0f);
        const auto alpha = static_cast<Uint32>(std::lround(coverage * static_cast<float>(std::min<Uint32>(255, t.a))));
        row[x] = (alpha << 24) | rgb;
      }
    }
    return Upload(renderer_, *surface);
  });
}

}  // namespace frontend
