#include <gtest/gtest.h>

#include "frontend/draw/Viewport.h"

namespace frontend {
namespace {

struct FitCase {
  int width;
  int height;
  float scale;
  platform::Vec2 offset;
};

TEST(ViewportTest, TheDesignAreaFitsCentredWithBarsOnTheLongSides) {
  const FitCase cases[] = {
      {540, 960, 0.5f, {0, 0}},     // the window as it opens
      {1080, 1920, 1, {0, 0}},      // the design resolution
      {1000, 960, 0.5f, {230, 0}},  // too wide: bars left and right
      {540, 1200, 0.5f, {0, 120}},  // too tall: bars above and below
      {2160, 3840, 2, {0, 0}},      // a high-DPI window
  };
  for (const FitCase& c : cases) {
    const Viewport v = Viewport::Fit(c.width, c.height, {1080, 1920});
    EXPECT_FLOAT_EQ(v.scale, c.scale) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.offset.x, c.offset.x) << c.width << "x" << c.height;
    EXPECT_FLOAT_EQ(v.offset.y, c.offset.y) << c.width << "x" << c.height;
    const platform::Vec2 corner = v.ToOutput({1080, 1920});
    EXPECT_FLOAT_EQ(v.ToDesign(corner).x, 1080);
    const SDL_Rect area = v.DesignArea();
    EXPECT_EQ(area.x * 2 + area.w, c.width);
    EXPECT_EQ(area.y * 2 + area.h, c.height);
  }
}

TEST(ViewportTest, TheCameraMapsTheWorldOntoTheDesignAreaWithYUp) {
  platform::Camera camera;
  camera.position = {1, 0};
  const Viewport v = Viewport::Fit(1000, 960, camera.screenSize);
  const platform::Affine m = v.WorldToOutput(camera);
  // The camera's position is the middle of the output; one unit up is 96 design pixels up.
  EXPECT_FLOAT_EQ(m.Apply({1, 0}).x, 500);
  EXPECT_FLOAT_EQ(m.Apply({1, 0}).y, 480);
  EXPECT_FLOAT_EQ(m.Apply({1, 1}).y, 480 - 48);
  const platform::Vec2 design = v.ToDesign(m.Apply({2, -3}));
  EXPECT_FLOAT_EQ(camera.ScreenToWorld(design).x, 2);
  EXPECT_FLOAT_EQ(camera.ScreenToWorld(design).y, -3);
}

}  // namespace
}  // namespace frontend
