// The window's place kept across runs, on SDL's offscreen video driver: real SDL windows with a
// display of their own, and no screen needed.
#include <gtest/gtest.h>

#include "frontend/KeptWindow.h"
#include "platform/log/Log.h"
#include "platform/scene/FullscreenSetting.h"
#include "platform/store/KeyValueStore.h"

namespace frontend {
namespace {

class Notes final : public platform::Log {
 public:
  void Info(std::string_view) override {}
  void Error(std::string_view text) override { errors.emplace_back(text); }
  std::vector<std::string> errors;
};

class KeptWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(SDL_VideoInit("offscreen"), 0) << SDL_GetError();
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &display), 0) << SDL_GetError();
  }
  void TearDown() override { SDL_VideoQuit(); }

  // One run of the game: a window opened where a new one opens, then put where it was kept.
  struct Run {
    explicit Run(KeptWindowTest& test)
        : window(SDL_CreateWindow("Scrappers", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                  SDL_WINDOW_RESIZABLE)),
          kept(window, test.store, fullscreen, test.log) {}
    ~Run() { SDL_DestroyWindow(window); }
    // Past the frames in which the window is still put back at its place.
    void Frames(int count = 40) {
      for (int i = 0; i < count; ++i) kept.Follow(fullscreen);
    }
    WindowPlace Place() const {
      WindowPlace place;
      SDL_GetWindowPosition(window, &place.x, &place.y);
      SDL_GetWindowSize(window, &place.width, &place.height);
      place.fullscreen = (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN) != 0;
      return place;
    }
    SDL_Window* window;
    platform::FullscreenSetting fullscreen;
    KeptWindow kept;
  };

  SDL_Rect display{};
  platform::MemoryStore store;
  Notes log;
};

TEST_F(KeptWindowTest, ItsPlaceAndFullscreenAreStoredAtOnceAndRestoredAtTheNextStart) {
  {
    Run first(*this);
    first.Frames();
    EXPECT_FALSE(store.HasKey(kWindowKey)) << "a window left where it opened has nothing to keep";
    SDL_SetWindowPosition(first.window, 30, 40);
    SDL_SetWindowSize(first.window, 600, 700);
    first.Frames(1);
    EXPECT_EQ(store.GetString(kWindowKey), "30 40 600 700 0");
    first.fullscreen.Toggle();  // as F11 or the settings switch does
    first.Frames(1);
    EXPECT_TRUE(first.Place().fullscreen);
    EXPECT_EQ(store.GetString(kWindowKey), "30 40 600 700 1") << "full screen keeps the place it goes back to";
  }  // a kill: nothing more is written
  Run second(*this);
  EXPECT_TRUE(second.fullscreen.On());
  EXPECT_TRUE(second.Place().fullscreen);
  second.fullscreen.Toggle();
  second.Frames();
  EXPECT_EQ(second.Place(), (WindowPlace{30, 40, 600, 700, false}));
  EXPECT_EQ(store.GetString(kWindowKey), "30 40 600 700 0");
  EXPECT_TRUE(log.errors.empty());
}

TEST_F(KeptWindowTest, APlaceOffEveryDisplayOrBrokenOpensOnTheDisplayThereIs) {
  store.SetString(kWindowKey, std::to_string(display.x + display.w + 500) + " 99999 4000 300 0");
  {
    Run run(*this);
    run.Frames();
    const WindowPlace place = run.Place();
    EXPECT_EQ(place.width, display.w);
    EXPECT_EQ(place.height, 300);
    EXPECT_EQ(place.x, display.x);
    EXPECT_EQ(place.y, display.y + display.h - 300);
  }
  store.SetString(kWindowKey, "not a place");
  Run run(*this);
  run.Frames();
  EXPECT_EQ(run.Place().width, 540);
  EXPECT_EQ(run.Place().height, 960);
}

}  // namespace
}  // namespace frontend
