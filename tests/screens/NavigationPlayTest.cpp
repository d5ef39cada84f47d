// The pages, panels and box reveal played through the real window input, as a player with a
// mouse and a keyboard plays them.
#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>

#include "navigation/swipe.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "support/OnScreen.h"

namespace scrappers {
namespace {

// Each test begins on the home page, which has index 1, with the files served and the nickname
// panel put away. The window is 540 by 960, but the positions given to the driver are in design
// pixels, in which a page is 1080 wide.
class NavigationPlayTest : public ::testing::Test, public testing::OnScreen {
 public:
  NavigationPlayTest() : OnScreen("EN", 540, 960) {
    driver.RunFrames(1);
    test.http.ServeAllFiles();  // the language file
    driver.RunFrames(2);
    scene.Find("NicknamePanel", true)->SetActive(false);  // a returning player
    driver.RunFrames(35);
  }

  swipe& Pages() { return *scene.FindAll<swipe>().front(); }
  platform::SceneObject& Object(const char* name) { return *scene.Find(name, true); }
  bool Shown(const char* name) { return Object(name).ActiveInHierarchy(); }
  // Where an object's middle is on the screen, in design pixels.
  platform::Vec2 ScreenOf(const platform::SceneObject& object) {
    const platform::Vec3 at = object.Position();
    return scene.MainCamera().WorldToScreen({at.x, at.y});
  }
  // Waits out the tap guards and the pages' settling, then says which page rests where it sits.
  int SettledPage() {
    driver.RunFrames(120);
    const std::optional<std::size_t> page = Pages().CurrentPage();
    // No current page becomes -1, which no step expects, so the caller's comparison fails instead
    // of an empty optional being read.
    if (!page) return -1;
    // The page number alone is not enough: the view must also have come to rest at that page's
    // position, and the bar must mark the same page.
    const float value = Object("PagesScrollbar").GetComponent<platform::ScrollBar>()->Value();
    EXPECT_NEAR(value, Pages().pos[*page], 1e-4f) << "the view rests off its page";
    const auto* label = Pages().imageContent->Child(*page).GetComponentInChildren<platform::Label>();
    EXPECT_EQ(label->GetColor(), Pages().colors[1]) << "the current page's label is coloured";
    return static_cast<int>(*page);
  }
};

// The measure for a drag's share: 0.6 of a page is 648 design pixels.
constexpr float kPage = 1080;
constexpr platform::Vec2 kMiddle{540, 1000};

TEST_F(NavigationPlayTest, PagesChangeWithTheBarADragAFlickAndTheKeys) {
  struct Step {
    const char* what;
    std::function<void(NavigationPlayTest&)> play;
    int page;
  };
  // This helper and the two after it return an action instead of carrying it out, so the table can
  // hold it until its turn comes.
  const auto key = [](SDL_Keycode k) { return [k](NavigationPlayTest& t) { t.driver.Key(k); }; };
  const auto bar = [](int button) {
    // The button's place is looked up when the step is played, not when the table is built.
    return [button](NavigationPlayTest& t) { t.driver.Tap(t.ScreenOf(t.Pages().imageContent->Child(button))); };
  };
  // A drag by a share of the page, left for the next page; slow with many frames, a flick with few.
  const auto drag = [](float share, int steps, int framesPerStep) {
    // Captured by value because the parameters of the outer call are gone by the time the step is
    // played.
    return [=](NavigationPlayTest& t) {
      // Pulling to the left brings the next page, so a positive share ends left of the middle: 0.2
      // goes from x 540 to 324.
      t.driver.Drag(kMiddle, {kMiddle.x - share * kPage, kMiddle.y}, steps, framesPerStep);
    };
  };
  // The steps form a chain, each starting on the page where the one before it ended, so moving a
  // row changes what the later ones should expect. The drags show that speed counts as well as
  // distance: 0.3 of a page over 96 frames falls back to page 3, while 0.2 over 3 frames turns to
  // page 2.
  const Step steps[] = {
      {"the home page is shown first", [](NavigationPlayTest&) {}, 1},
      {"the bar's first button", bar(0), 0},
      {"Page Up on the first page", key(SDLK_PAGEUP), 0},
      {"Page Down", key(SDLK_PAGEDOWN), 1},
      {"Page Down again", key(SDLK_PAGEDOWN), 2},
      {"the key 4", key(SDLK_4), 3},
      {"Page Down on the last page", key(SDLK_PAGEDOWN), 3},
      {"Page Up", key(SDLK_PAGEUP), 2},
      {"a slow drag past half a page", drag(0.6f, 24, 4), 3},
      {"a slow drag back by less than half", drag(-0.3f, 24, 4), 3},
      {"a flick back by a fifth of a page", drag(-0.2f, 3, 1), 2},
      {"a flick on by a fifth of a page", drag(0.2f, 3, 1), 3},
      {"the key 2", key(SDLK_2), 1},
      {"the bar's third button", bar(2), 2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.play(*this);
    EXPECT_EQ(SettledPage(), step.page);
  }
}

// Escape takes away one panel at a time: the first press closes the question on top and leaves the
// settings open, the second closes the settings.
TEST_F(NavigationPlayTest, EscapeClosesTheTopmostPanelAndNothingOnTheHomeScreen) {
  driver.Key(SDLK_ESCAPE);
  EXPECT_EQ(SettledPage(), 1);

  Tap("SettingsButton");
  Tap("RESET0");
  ASSERT_TRUE(Shown("ResetConfirm"));
  driver.Key(SDLK_3);  // the bar is covered: the pages stay
  EXPECT_EQ(SettledPage(), 1);
  driver.Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("ResetConfirm"));
  EXPECT_TRUE(Shown("SettingsPanel"));
  driver.Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("SettingsPanel"));

  for (const auto& [opener, panel] : {std::pair{"ProfileButton", "SelectIconPanel"}, {"MiniGamesButton", "MiniGamesPanel"}}) {
    Tap(opener);
    ASSERT_TRUE(Shown(panel)) << panel;
    driver.Key(SDLK_ESCAPE);
    EXPECT_FALSE(Shown(panel)) << panel;
  }
  // Opening and closing the panels must not have moved the pages underneath.
  EXPECT_EQ(SettledPage(), 1);
}

TEST_F(NavigationPlayTest, SpaceAndEnterAdvanceTheBoxRevealAsATapDoes) {
  Tap("Box0");
  ASSERT_TRUE(Shown("BoxPanel"));
  // The rounds build on each other: Space has to bring up the money panel before Enter can go on
  // to the new scrapper.
  for (const auto& [k, next] : {std::pair{SDLK_SPACE, "MoneyPanel"}, {SDLK_RETURN, "NewScrapperPanel"}}) {
    driver.RunFrames(35);  // the reveal's tap guard
    driver.Key(k);
    driver.RunFrames(1);
    EXPECT_TRUE(Shown(next)) << next;
  }
}

TEST_F(NavigationPlayTest, TheWheelScrollsTheListUnderThePointerAndNotThePages) {
  driver.Key(SDLK_4);
  ASSERT_EQ(SettledPage(), 3);
  auto& roster = *Object("RosterView").GetComponent<platform::ScrollView>();
  // The position runs from 1 at the top towards 0 at the bottom, so scrolling down makes it
  // smaller.
  EXPECT_FLOAT_EQ(roster.NormalizedPosition().y, 1);  // the top of the list
  driver.Wheel(kMiddle, -2);
  const float down = roster.NormalizedPosition().y;
  EXPECT_LT(down, 1);
  // One notch back after two down is only required to move the list up, not to reach the top.
  driver.Wheel(kMiddle, 1);
  EXPECT_GT(roster.NormalizedPosition().y, down);
  EXPECT_EQ(SettledPage(), 3);
}

TEST_F(NavigationPlayTest, APageThatCannotBeOpenedIsToldWithItsAddress) {
  main.gm->RateAddress = "http://127.0.0.1:9/rate";
  // The failure is arranged before the tap that tries to open the page.
  test.browser.broken = true;
  Tap("SettingsButton");
  Tap("RATE");
  driver.RunFrames(1);
  const platform::SceneObject& alerts = *main.gm->CanvasTransform;
  // Stops the test when no alert came, since the index of the last child would wrap around at a
  // count of 0.
  ASSERT_GT(alerts.ChildCount(), 0u);
  const std::string text = alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  EXPECT_EQ(text, Lang().BROWSER_FAILED + "\nhttp://127.0.0.1:9/rate");
}

}  // namespace
}  // namespace scrappers
