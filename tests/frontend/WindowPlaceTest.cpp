/*
 * Tests how a window's place is kept between runs: PlaceText and ReadPlace must round-trip it as
 * text and refuse malformed text, and OnDisplays must fit a kept place to the displays present
 * now.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/WindowPlace.h"

namespace frontend {
namespace {

TEST(WindowPlaceTest, ReadsBackWhatItStoredAndNothingElse) {
  for (const WindowPlace& place : {WindowPlace{100, 50, 600, 800, false}, WindowPlace{-1920, -8, 540, 960, true}})
    EXPECT_EQ(ReadPlace(PlaceText(place)), place) << PlaceText(place);
  // Position may be negative, but these fail: too few or too many values, a last value other than
  // 0 or 1, a size of zero or less, and anything that is not a number.
  for (const char* text : {"", "100 50 600 800", "100 50 600 800 2", "100 50 0 800 0", "100 50 600 -1 0",
                           "100 50 600 800 0 7", "a b c d e", "100 50 600 800 1x"})
    EXPECT_FALSE(ReadPlace(text)) << text;
}

TEST(WindowPlaceTest, ComesBackOntoADisplayThatExists) {
  const std::vector<SDL_Rect> two{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
  struct Case {
    const char* what;
    WindowPlace kept;
    std::vector<SDL_Rect> displays;
    WindowPlace expected;
  };
  // For the window across both, 220 of its 540 columns lie on the first display and 320 on the
  // second, so it moves to x = 1920. From the unplugged display it is pushed back to 1920 - 540 =
  // 1380, its y unchanged.
  const Case cases[] = {
      {"inside its display it stays", {100, 50, 540, 960, false}, two, {100, 50, 540, 960, false}},
      {"on the second display it stays there", {2000, 10, 540, 960, true}, two, {2000, 10, 540, 960, true}},
      {"across both it goes wholly onto the one it covers more", {1700, 20, 540, 960, false}, two,
       {1920, 20, 540, 960, false}},
      {"on a display unplugged since it comes back to the first", {3500, 100, 540, 960, false},
       {{0, 0, 1920, 1080}}, {1380, 100, 540, 960, false}},
      {"above and left of every display", {-4000, -3000, 540, 960, false}, two, {0, 0, 540, 960, false}},
      {"larger than its display it shrinks to it", {50, 50, 3000, 2000, false}, two, {0, 0, 1920, 1080, false}},
      {"a display left of the first keeps its negative place", {-1500, 100, 540, 960, false},
       {{0, 0, 1920, 1080}, {-1920, 0, 1920, 1080}}, {-1500, 100, 540, 960, false}},
      {"with no display known it is left as it was", {3500, 100, 540, 960, false}, {}, {3500, 100, 540, 960, false}},
  };
  for (const Case& c : cases) EXPECT_EQ(OnDisplays(c.kept, c.displays), c.expected) << c.what;
}

}  // namespace
}  // namespace frontend
