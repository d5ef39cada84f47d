#include "frontend/draw/PictureCache.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "frontend/SdlHandles.h"
#include "frontend/draw/Texture.h"

namespace frontend {
namespace {

// The window's mode: pictures are made on workers, and a frame that must be whole waits for them.
TEST(PictureCacheTest, InTheBackgroundAPictureIsMissingUntilTheAskedOnesAreFinished) {
  const art::PictureGenerator art(art::ArtContent{});
  const SurfacePtr target = NewSurface(64, 64);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  {
    PictureCache pictures(art, renderer, true);
    EXPECT_FALSE(pictures.Asked());
    const platform::Color white{1, 1, 1, 1};
    for (const char* name : {"currency/coins", "box/0"}) EXPECT_FALSE(pictures.Picture(name, 48, 48, white).Shows());
    EXPECT_TRUE(pictures.Asked());
    pictures.FinishAsked();
    EXPECT_FALSE(pictures.Asked());
    for (const char* name : {"currency/coins", "box/0"}) {
      const Texture& made = pictures.Picture(name, 48, 48, white);
      EXPECT_TRUE(made.Shows()) << name;
      EXPECT_EQ(made.width, 48) << name;
    }
  }
  SDL_DestroyRenderer(renderer);
}

// Drawn straight onto a software output, a picture keeps its pixels only; drawn through SDL after
// all, its texture is made from them and looks the same.
TEST(PictureCacheTest, APictureKeptAsPixelsOnlyMakesItsTextureWhenAskedFor) {
  const SurfacePtr target = NewSurface(2, 1);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  {
    const SurfacePtr picture = NewSurface(2, 1);
    auto* pixels = static_cast<Uint32*>(picture->pixels);
    pixels[0] = 0xFF2080C0u;  // opaque
    pixels[1] = 0x80FF4000u;  // half see-through
    const Texture kept = Upload(renderer, *picture, Keep::PixelsOnly);
    EXPECT_TRUE(kept.Shows());
    EXPECT_FALSE(kept.texture);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    ASSERT_EQ(SDL_RenderCopy(renderer, kept.Of(renderer), nullptr, nullptr), 0);
    SDL_RenderFlush(renderer);
    const auto* drawn = static_cast<const Uint32*>(target->pixels);
    EXPECT_EQ(drawn[0] & 0xFFFFFFu, 0x2080C0u);
    const auto near = [](Uint32 p, int shift, int expected) { return std::abs(static_cast<int>((p >> shift) & 0xFF) - expected) <= 2; };
    EXPECT_TRUE(near(drawn[1], 16, 0x80) && near(drawn[1], 8, 0x20) && near(drawn[1], 0, 0)) << std::hex << drawn[1];
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
}  // namespace frontend
