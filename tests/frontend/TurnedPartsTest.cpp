/*
 * Checks that a mostly transparent picture can be drawn turned as separate rectangles without
 * looking different from the whole. Scatter makes the picture, IslandsOf is tested on it directly,
 * and the drawing tests then pass the islands that Upload leaves in the texture to a DrawList
 * through a DrawCommand. Each drawing goes through a software renderer onto a surface, so the
 * results are compared pixel by pixel in memory.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "frontend/DrawList.h"
#include "frontend/SdlHandles.h"
#include "frontend/Texture.h"

namespace frontend {
namespace {

// A transparent picture with a few solid blobs far apart, as a scatter of sweets is.
SurfacePtr Scatter(int side) {
  SurfacePtr surface = NewSurface(side, side);
  SDL_FillRect(surface.get(), nullptr, 0);
  // The blobs cover 17700 of the 160000 pixels at side 400. At side 200 the fill clips away all
  // but the first, which leaves the picture still mostly transparent.
  const SDL_Rect blobs[] = {{20, 30, 70, 50}, {300, 40, 60, 90}, {150, 250, 90, 70}, {330, 330, 50, 50}};
  // The top byte is alpha, so two blobs are opaque and two partly see-through.
  const Uint32 colours[] = {0xFFFF4060, 0xC040C0FF, 0xFFFFD030, 0x8080E050};
  for (int i = 0; i < 4; ++i) SDL_FillRect(surface.get(), &blobs[i], colours[i]);
  return surface;
}

TEST(TurnedPartsTest, OnlyAPictureMostlyTransparentIsCutIntoTheParts) {
  const SurfacePtr scatter = Scatter(400);
  const std::vector<SDL_Rect> islands = IslandsOf(*scatter);
  ASSERT_EQ(islands.size(), 4u);
  // Every visible pixel lies in one part.
  for (int y = 0; y < scatter->h; ++y)
    for (int x = 0; x < scatter->w; ++x) {
      // The pitch counts bytes, so the row is found through a byte pointer before it is read as
      // 32-bit pixels.
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(scatter->pixels) + y * scatter->pitch);
      if ((row[x] >> 24) == 0) continue;
      int holding = 0;
      for (const SDL_Rect& island : islands)
        if (x >= island.x && x < island.x + island.w && y >= island.y && y < island.y + island.h) ++holding;
      // A pixel in no part would vanish from the drawing, and one in two parts would be blended
      // twice.
      ASSERT_EQ(holding, 1) << x << ", " << y;
    }
  SurfacePtr full = NewSurface(400, 400);
  // Half see-through everywhere still counts as visible: no pixel has zero alpha.
  SDL_FillRect(full.get(), nullptr, 0x80FFFFFF);
  EXPECT_TRUE(IslandsOf(*full).empty()) << "a picture that shows all over is turned whole";
  EXPECT_TRUE(IslandsOf(*Scatter(200)).empty()) << "a small picture is turned whole";
}

// Drawn where it changes only, a picture that turns in parts over a background leaves no trace
// of where its parts were: the frame is the one drawn whole.
TEST(TurnedPartsTest, APictureTurningInPartsLeavesNoTrace) {
  // SDL reads this hint when a texture is created, so it has to be set before Upload.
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
    c.texture = texture.texture.get();
    c.textureSerial = texture.serial;
    c.islands = &texture.islands;
    // The centre is (300, 300) and half the diagonal about 283, so the picture stays inside the
    // 600 by 600 output at any angle.
    c.destination = {100, 100, 400, 400};
    c.angle = angle;
    c.clip = {0, 0, 600, 600};
    list.Add(c);
    list.Submit();
    SDL_RenderPresent(renderer);
  };
  SurfacePtr turning = NewSurface(600, 600);
  SurfacePtr once = NewSurface(600, 600);
  SDL_Renderer* a = SDL_CreateSoftwareRenderer(turning.get());
  SDL_Renderer* b = SDL_CreateSoftwareRenderer(once.get());
  {
    // The textures and lists live in this inner scope so that they are gone before their renderers
    // are destroyed.
    const Texture ta = Upload(a, *picture);
    const Texture tb = Upload(b, *picture);
    DrawList la(a);
    DrawList lb(b);
    // One list draws three angles in turn while the other draws only the last, so anything left
    // over from 10 or 14 degrees shows up as a difference.
    for (const double angle : {10.0, 14.0, 25.0}) draw(a, la, ta, angle);
    draw(b, lb, tb, 25.0);
  }
  SDL_DestroyRenderer(a);
  SDL_DestroyRenderer(b);
  int differing = 0;
  for (int y = 0; y < 600; ++y) {
    const auto* p = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(turning->pixels) + y * turning->pitch);
    const auto* q = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(once->pixels) + y * once->pitch);
    // The mask drops alpha and compares colour alone, exactly.
    for (int x = 0; x < 600; ++x) differing += (p[x] & 0xFFFFFF) != (q[x] & 0xFFFFFF) ? 1 : 0;
  }
  EXPECT_EQ(differing, 0);
}

// The parts turned one by one about the middle of the whole land where the whole turned does,
// filtered as the game filters them: only where a part's filtering falls a fraction of a pixel
// otherwise does an edge pixel differ.
TEST(TurnedPartsTest, APictureTurnedInPartsIsThePictureTurnedWhole) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  for (const double angle : {90.0, -30.0, 12.4}) {
    for (const SDL_RendererFlip flip : {SDL_FLIP_NONE, SDL_FLIP_VERTICAL}) {
      SurfacePtr picture = Scatter(400);
      const auto draw = [&](bool inParts) {
        SurfacePtr out = NewSurface(600, 600);
        SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(out.get());
        {
          Texture texture = Upload(renderer, *picture);
          // Without islands both drawings would take the same path and the comparison would prove
          // nothing.
          EXPECT_FALSE(texture.islands.empty());
          DrawList list(renderer);
          list.Begin({0, 0, 600, 600});
          DrawCommand c;
          c.texture = texture.texture.get();
          c.textureSerial = texture.serial;
          if (inParts) c.islands = &texture.islands;
          // The fractional position puts the edges between pixels, and the alpha of 200 below
          // would make parts drawn over each other show.
          c.destination = {100.3f, 90.6f, 400, 400};
          c.angle = angle;
          c.flip = flip;
          c.color = {255, 255, 255, 200};
          c.clip = {0, 0, 600, 600};
          list.Add(c);
          list.Submit();
        }
        SDL_DestroyRenderer(renderer);
        return out;
      };
      const SurfacePtr parts = draw(true);
      const SurfacePtr whole = draw(false);
      int shown = 0;
      int differing = 0;
      for (int y = 0; y < 600; ++y) {
        const auto* a = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(parts->pixels) + y * parts->pitch);
        const auto* b = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(whole->pixels) + y * whole->pitch);
        for (int x = 0; x < 600; ++x) {
          if ((b[x] & 0xFFFFFF) != 0) ++shown;
          // A pixel counts once, as soon as one of its three colour channels is more than 8 apart.
          for (int shift = 0; shift < 24; shift += 8)
            if (std::abs(static_cast<int>((a[x] >> shift) & 0xFF) - static_cast<int>((b[x] >> shift) & 0xFF)) > 8) {
              ++differing;
              break;
            }
        }
      }
      // Guards against two blank outputs agreeing. With about 17700 pixels shown, the next check
      // allows some 354 to differ.
      EXPECT_GT(shown, 10000);
      EXPECT_LT(differing, shown / 50) << "turned " << angle << (flip == SDL_FLIP_NONE ? "" : ", flipped");
    }
  }
}

}  // namespace
}  // namespace frontend
