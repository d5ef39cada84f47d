/*
 * Turns a painted surface into what the drawing needs. Prepared measures the surface and, for a
 * software renderer, finds its separate visible parts and copies its pixels; Upload then adds a
 * serial number and, where wanted, the renderer's texture. When only pixels were kept, Of builds
 * the texture on first use and keeps it. Preparing touches no renderer, while uploading and Of do.
 */
#include "frontend/draw/Texture.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace frontend {

// Both copies count when both are held: 100 by 50 pixels with texture and kept pixels come to
// 40,000 bytes.
std::size_t BytesOf(const Texture& texture) {
  const std::size_t shown = texture.texture ? static_cast<std::size_t>(texture.width) * static_cast<std::size_t>(texture.height) : 0;
  return (shown + texture.pixels.premultiplied.size()) * sizeof(Uint32);
}

std::size_t ScreenBytes(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return 0;
  return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * sizeof(Uint32);
}

namespace {

constexpr int kTile = 16;
constexpr int kLeastSide = 256;
constexpr std::size_t kMostIslands = 24;
constexpr double kMostShare = 0.5;

}  // namespace

// Tiles that hold a visible pixel, joined where they touch (corners too), each group boxed; boxes
// that overlap are joined, so that no two parts share a pixel.
std::vector<SDL_Rect> IslandsOf(const SDL_Surface& surface) {
  if (surface.w < kLeastSide || surface.h < kLeastSide) return {};
  const int cols = (surface.w + kTile - 1) / kTile;
  const int rows = (surface.h + kTile - 1) / kTile;
  // 0 is an empty tile, 1 one that shows and has no group yet, 2 one already taken into a group.
  std::vector<char> shows(static_cast<std::size_t>(cols * rows), 0);
  for (int y = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    for (int x = 0; x < surface.w; ++x)
      if ((row[x] >> 24) != 0) shows[static_cast<std::size_t>((y / kTile) * cols + x / kTile)] = 1;
  }
  std::vector<SDL_Rect> islands;
  std::vector<int> pending;
  for (int start = 0; start < cols * rows; ++start) {
    if (shows[static_cast<std::size_t>(start)] != 1) continue;
    SDL_Rect box{start % cols, start / cols, 1, 1};
    // Marked when queued, not when visited, so that no tile enters the queue twice.
    shows[static_cast<std::size_t>(start)] = 2;
    pending.assign(1, start);
    while (!pending.empty()) {
      const int tile = pending.back();
      pending.pop_back();
      const SDL_Rect one{tile % cols, tile / cols, 1, 1};
      SDL_UnionRect(&box, &one, &box);
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int x = one.x + dx;
          const int y = one.y + dy;
          if (x < 0 || y < 0 || x >= cols || y >= rows || shows[static_cast<std::size_t>(y * cols + x)] != 1) continue;
          shows[static_cast<std::size_t>(y * cols + x)] = 2;
          pending.push_back(y * cols + x);
        }
    }
    islands.push_back(box);
  }
  // A joined box can overlap one that was compared before, so the search starts again after each
  // join. It ends because every join removes a box.
  for (bool joined = true; joined;) {
    joined = false;
    for (std::size_t i = 0; i < islands.size() && !joined; ++i)
      for (std::size_t j = i + 1; j < islands.size() && !joined; ++j)
        if (SDL_HasIntersection(&islands[i], &islands[j])) {
          SDL_UnionRect(&islands[i], &islands[j], &islands[i]);
          islands.erase(islands.begin() + static_cast<std::ptrdiff_t>(j));
          joined = true;
        }
  }
  double area = 0;
  for (SDL_Rect& island : islands) {
    const SDL_Rect tiles = island;
    island = {tiles.x * kTile, tiles.y * kTile, tiles.w * kTile, tiles.h * kTile};
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    // The last tiles may reach past the picture: a width of 300 takes 19 tiles, or 304 pixels, and
    // is cut back to 300.
    SDL_IntersectRect(&island, &whole, &island);
    area += static_cast<double>(island.w) * island.h;
  }
  // With a single part, too many, or parts that cover over half the picture, the list stays empty
  // and the picture counts as a whole.
  if (islands.size() < 2 || islands.size() > kMostIslands ||
      area > kMostShare * static_cast<double>(surface.w) * surface.h)
    return {};
  return islands;
}

namespace {

TexturePtr TextureOf(SDL_Renderer* renderer, SDL_Surface& surface) {
  TexturePtr texture(SDL_CreateTextureFromSurface(renderer, &surface));
  if (!texture) throw SdlFailure("cannot upload a picture");
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  return texture;
}

}  // namespace

// One pass over the rows gathers both the reach and the longest run of fully covering rows. Reads
// pixels as 32-bit values with alpha in the top byte.
Texture Prepared(const SDL_Surface& surface, bool software) {
  Texture t;
  t.width = surface.w;
  t.height = surface.h;
  const auto shows = [](Uint32 pixel) { return (pixel >> 24) != 0; };
  double reach = 0;  // squared
  for (int y = 0, runFrom = 0; y < surface.h; ++y) {
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
    const Uint32* first = std::find_if(row, row + surface.w, shows);
    if (first != row + surface.w) {
      // The corners of the row's outermost visible pixels, from the middle.
      const auto last = std::find_if(std::make_reverse_iterator(row + surface.w), std::make_reverse_iterator(first), shows);
      // last.base() is one past the last visible pixel, which is that pixel's right edge. A lone
      // pixel in the corner of a 4 by 4 picture gives dx 2 and dy 2, so a reach of about 2.83.
      const double dx = std::max(std::fabs(static_cast<double>(first - row) - surface.w / 2.0),
                                 std::fabs(static_cast<double>(last.base() - row) - surface.w / 2.0));
      const double dy = std::max(std::fabs(y - surface.h / 2.0), std::fabs(y + 1 - surface.h / 2.0));
      reach = std::max(reach, dx * dx + dy * dy);
    }
    const bool covers = std::all_of(row, row + surface.w, [](Uint32 pixel) { return (pixel >> 24) == 0xFF; });
    // A row with any see-through pixel moves the start of the run below itself. Of 10 rows with
    // only the first and last see-through, the run becomes 1 to 9, the end not included. Of
    // equally long runs the first stays.
    if (!covers) {
      runFrom = y + 1;
    } else if (y + 1 - runFrom > t.opaqueTo - t.opaqueFrom) {
      t.opaqueFrom = runFrom;
      t.opaqueTo = y + 1;
    }
  }
  t.opaque = t.opaqueFrom == 0 && t.opaqueTo == surface.h;
  t.reach = static_cast<float>(std::sqrt(reach));
  if (software) {
    if (!t.opaque) t.islands = IslandsOf(surface);
    t.pixels = PremultipliedOf(surface);
  }
  return t;
}

bool IsSoftware(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

Texture Upload(SDL_Renderer* renderer, SDL_Surface& surface, Keep keep) {
  return Upload(renderer, Prepared(surface, IsSoftware(renderer)), &surface, keep);
}

Texture Upload(SDL_Renderer* renderer, Texture prepared, SDL_Surface* surface, Keep keep) {
  // Uploads happen on the drawing thread only.
  static std::uint64_t uploaded = 0;
  // Counted up before use, so serials start at 1 and 0 remains for a texture that was not
  // uploaded.
  prepared.serial = ++uploaded;
  // Without kept pixels the texture is made even for PixelsOnly, or there would be nothing to draw
  // from.
  if (surface != nullptr && (keep == Keep::Texture || prepared.pixels.premultiplied.empty()))
    prepared.texture = TextureOf(renderer, *surface);
  return prepared;
}

// Returns null when there is neither texture nor pixels. The pixels go back to straight alpha
// first, since the texture's blend mode multiplies by alpha itself.
SDL_Texture* Texture::Of(SDL_Renderer* renderer) const {
  if (texture || pixels.premultiplied.empty()) return texture.get();
  SurfacePtr straight = NewSurface(pixels.width, pixels.height);
  const Uint32* from = pixels.premultiplied.data();
  for (int y = 0; y < pixels.height; ++y) {
    // The kept pixels lie without gaps, but a surface's rows may be padded, so each row is found
    // by the pitch.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(straight->pixels) + y * straight->pitch);
    for (int x = 0; x < pixels.width; ++x, ++from) row[x] = Straight(*from);
  }
  texture = TextureOf(renderer, *straight);
  return texture.get();
}

}  // namespace frontend
