#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "frontend/draw/DrawList.h"
#include "frontend/SdlHandles.h"
#include "frontend/draw/Texture.h"

namespace frontend {
namespace {

// A transparent picture with a few solid blobs far apart, as a scatter of sweets is.
SurfacePtr Scatter(int side) {
  SurfacePtr surface = NewSurface(side, side);
  SDL_FillRect(surface.get(), nullptr, 0);
  const SDL_Rect blobs[] = {{20, 30, 70, 50}, {300, 40, 60, 90}, {150, 250, 90, 70}, {330, 330, 50, 50}};
  const Uint32 colours[] = {0xFFFF4060, 0xC040C0FF, 0xFFFFD030, 0x8080E050};
  for (int i = 0; i < 4; ++i) SDL_FillRect(surface.get(), &blobs[i], colours[i]);
  return surface;
}

TEST(RotatedPartsTest, OnlyAPictureMostlyTransparentIsCutIntoTheParts) {
  const SurfacePtr scatter = Scatter(400);
  const std::vector<SDL_Rect> islands = IslandsOf(*scatter);
  ASSERT_EQ(islands.size(), 4u);
  // Every visible pixel lies in one part.
  for (int y = 0; y < scatter->h; ++y)
    for (int x = 0; x < scatter->w; ++x) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scatter->pixels) + y * scatter->pitch);
      if ((row[x] >> 24) == 0) continue;
      int holding = 0;
      for (const SDL_Rect& island : islands)
        if (x >= island.x && x < island.x + island.w && y >= island.y && y < island.y + island.h) ++holding;
      ASSERT_EQ(holding, 1) << x << ", " << y;
    }
  SurfacePtr full = NewSurface(400, 400);
  SDL_FillRect(full.get(), nullptr, 0x80FFFFFF);
  EXPECT_TRUE(IslandsOf(*full).empty()) << "a picture that shows all over is turned whole";
  EXPECT_TRUE(IslandsOf(*Scatter(200)).empty()) << "a small picture is turned whole";
}

// Where pictures are turned: by SDL's software renderer, or here, straight onto its output.
enum class Rotator { Sdl, Here };

const char* NameOf(Rotator rotator) { return rotator == Rotator::Sdl ? "by SDL" : "here"; }

DrawList ListFor(SDL_Renderer* renderer, Rotator rotator, SDL_Surface* output) {
  if (rotator == Rotator::Sdl) return DrawList(renderer);
  return DrawList(renderer, [output] { return output; });
}

struct Difference {
  int shown = 0;      // pixels that are not black in the second frame
  int differing = 0;  // pixels of the first with a channel further apart than the tolerance
};

Uint32 PixelOf(const SDL_Surface& s, int x, int y) {
  return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s.pixels) + y * s.pitch)[x];
}

bool Near(Uint32 p, Uint32 q, int tolerance) {
  for (int shift = 0; shift < 24; shift += 8)
    if (std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

// A pixel of `a` differs when none of b's within `reach` pixels of it is near it.
Difference Compare(const SDL_Surface& a, const SDL_Surface& b, int tolerance, int reach = 0) {
  Difference d;
  for (int y = 0; y < a.h; ++y)
    for (int x = 0; x < a.w; ++x) {
      if ((PixelOf(b, x, y) & 0xFFFFFF) != 0) ++d.shown;
      bool matched = false;
      for (int dy = -reach; dy <= reach && !matched; ++dy)
        for (int dx = -reach; dx <= reach && !matched; ++dx)
          matched = x + dx >= 0 && y + dy >= 0 && x + dx < b.w && y + dy < b.h &&
                    Near(PixelOf(a, x, y), PixelOf(b, x + dx, y + dy), tolerance);
      if (!matched) ++d.differing;
    }
  return d;
}

// The picture drawn once over black, turned as asked, on a frame of its own.
SurfacePtr RotatedOnce(Rotator rotator, bool inParts, SDL_FRect at, double angle, SDL_RendererFlip flip) {
  SurfacePtr picture = Scatter(400);
  SurfacePtr out = NewSurface(600, 600);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
  {
    Texture texture = Upload(renderer, *picture);
    EXPECT_FALSE(texture.islands.empty());
    DrawList list = ListFor(renderer, rotator, out.get());
    list.Begin({0, 0, 600, 600});
    DrawCommand c;
    c.texture = &texture;
    c.textureSerial = texture.serial;
    if (inParts) c.islands = &texture.islands;
    c.pixels = &texture.pixels;
    c.destination = at;
    c.angle = angle;
    c.flip = flip;
    c.color = {255, 255, 255, 200};
    c.clip = {0, 0, 600, 600};
    list.Add(c);
    list.Submit();
  }
  SDL_DestroyRenderer(renderer);
  return out;
}

// Drawn where it changes only, a picture that turns in parts over a background leaves no trace
// of where its parts were: the frame is the one drawn whole.
TEST(RotatedPartsTest, APictureTurningInPartsLeavesNoTrace) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SurfacePtr picture = Scatter(400);
  const auto draw = [&](SDL_Renderer* renderer, DrawList& list, const Texture& texture, double angle) {
    list.Begin({0, 0, 600, 600});
    DrawCommand background;
    background.destination = {0, 0, 600, 600};
    background.color = {30, 60, 90, 255};
    background.clip = {0, 0, 600, 600};
    list.Add(background);
    DrawCommand c;
    c.texture = &texture;
    c.textureSerial = texture.serial;
    c.islands = &texture.islands;
    c.pixels = &texture.pixels;
    c.destination = {100, 100, 400, 400};
    c.angle = angle;
    c.clip = {0, 0, 600, 600};
    list.Add(c);
    list.Submit();
    SDL_RenderPresent(renderer);
  };
  // SDL draws every frame whole and rotates whole pictures: the parts are the direct drawing's.
  for (const Rotator rotator : {Rotator::Here}) {
    SurfacePtr turning = NewSurface(600, 600);
    SurfacePtr once = NewSurface(600, 600);
    SDL_Renderer* a = SDL_CreateSoftwareRenderer(turning.get());
    SDL_Renderer* b = SDL_CreateSoftwareRenderer(once.get());
    {
      const Texture ta = Upload(a, *picture);
      const Texture tb = Upload(b, *picture);
      DrawList la = ListFor(a, rotator, turning.get());
      DrawList lb = ListFor(b, rotator, once.get());
      for (const double angle : {10.0, 14.0, 25.0}) draw(a, la, ta, angle);
      draw(b, lb, tb, 25.0);
    }
    SDL_DestroyRenderer(a);
    SDL_DestroyRenderer(b);
    EXPECT_EQ(Compare(*turning, *once, 0).differing, 0) << "turned " << NameOf(rotator);
  }
}

// The parts turned one by one about the middle of the whole land where the whole turned does,
// filtered as the game filters them: only where a part's filtering falls a fraction of a pixel
// otherwise does an edge pixel differ.
TEST(RotatedPartsTest, APictureTurnedInPartsIsThePictureTurnedWhole) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  for (const Rotator rotator : {Rotator::Here})
    for (const double angle : {90.0, -30.0, 12.4})
      for (const SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_VERTICAL}) {
        const SDL_FRect at{100.3f, 90.6f, 400, 400};
        const Difference d =
            Compare(*RotatedOnce(rotator, true, at, angle, flip), *RotatedOnce(rotator, false, at, angle, flip), 8);
        EXPECT_GT(d.shown, 10000);
        EXPECT_LT(d.differing, d.shown / 50)
            << "turned " << NameOf(rotator) << " by " << angle << (flip == SDL_FLIP_NONE ? "" : ", flipped");
      }
}

// Turned here, a picture looks as SDL turns it: the same way round, flipped the same way, and in
// the same place, give or take the pixel that SDL's own filtering lands its edges on.
TEST(RotatedPartsTest, APictureTurnedHereLooksAsSdlTurnsIt) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  for (const double angle : {90.0, -30.0, 12.4})
    for (const SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_VERTICAL, SDL_FLIP_HORIZONTAL}) {
      const SDL_FRect at{100, 90, 400, 400};
      const Difference d = Compare(*RotatedOnce(Rotator::Here, false, at, angle, flip),
                                   *RotatedOnce(Rotator::Sdl, false, at, angle, flip), 8, 1);
      EXPECT_GT(d.shown, 10000);
      // Turned the wrong way, flipped or moved, nearly every pixel would differ; only edges do.
      EXPECT_LT(d.differing, d.shown / 10) << "turned by " << angle << (flip == SDL_FLIP_NONE ? "" : ", flipped");
    }
}

}  // namespace
}  // namespace frontend
