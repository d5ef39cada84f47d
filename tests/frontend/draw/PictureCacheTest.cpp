#include "frontend/draw/PictureCache.h"

#include <gtest/gtest.h>

#include "frontend/SdlHandles.h"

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

}  // namespace
}  // namespace frontend
