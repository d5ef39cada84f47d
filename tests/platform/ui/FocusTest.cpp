// Reaching the controls without a pointer: which ones are in reach, their order, the nearest one
// in a direction, and the scroll views that follow the focus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/ScrollView.h"

namespace platform {
namespace {

class FocusTest : public ::testing::Test {
 protected:
  FocusTest() {
    canvas.SetLocalScale({1.0f / 96, 1.0f / 96, 1});
    canvas.SetSize({1080, 1920});
  }

  // A plain rectangle at `at` from its parent's middle, in design pixels, y up.
  SceneObject& Rect(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    SceneObject& o = parent.AddChild(name);
    o.SetLocalPosition({at.x, at.y, 0});
    o.SetSize(size);
    o.AddComponent<Image>();
    return o;
  }
  Button& Control(SceneObject& parent, const std::string& name, Vec2 at, Vec2 size = {200, 120}) {
    return Rect(parent, name, at, size).AddComponent<Button>();
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (const SceneObject* o : FocusOrder(scene)) names.push_back(o->Name());
    return names;
  }

  TestServices services;
  Scene scene{services.Get()};
  SceneObject& canvas = scene.CreateObject("canvas");
};

TEST_F(FocusTest, ControlsComeInRowsFromTheTopEachReadInTheSceneDirection) {
  // Built out of order: the order comes from the places. "B" sits a little lower than "A" and is
  // still on its row; "Wide" is a row of its own.
  Control(canvas, "Wide", {0, 100}, {800, 120});
  Control(canvas, "B", {250, 420});
  Control(canvas, "D", {250, -300});
  Control(canvas, "A", {-250, 440});
  Control(canvas, "C", {-250, -300});
  Control(canvas, "Off", {0, 0}).SetInteractable(false);  // out of use a moment: still in reach
  EXPECT_EQ(Order(), (std::vector<std::string>{"A", "B", "Wide", "Off", "C", "D"}));
  scene.SetReadsRightToLeft(true);
  EXPECT_EQ(Order(), (std::vector<std::string>{"B", "A", "Wide", "Off", "D", "C"}));
}

TEST_F(FocusTest, OnlyThePanelOnTopIsInReach) {
  Control(canvas, "PageButton", {0, 0});
  Rect(canvas, "Background", {0, 0}, {1080, 1920}).GetComponent<Image>()->pressTarget = false;
  SceneObject& panel = canvas.AddChild("Panel");
  panel.SetSize({1080, 1920});
  Rect(panel, "Shade", {0, 0}, {1080, 1920});
  SceneObject& card = Rect(panel, "Card", {0, 0}, {800, 800});
  Control(card, "Yes", {-200, 0});
  Control(card, "No", {200, 0});
  Button& pageSettings = Control(canvas.AddChild("Bar"), "Settings", {0, -900});  // drawn above the shade
  pageSettings.Owner().AddComponent<KeyShortcut>().keys = {Key::Settings};

  EXPECT_EQ(Order(), (std::vector<std::string>{"Yes", "No", "Settings"}));
  EXPECT_FALSE(OnTopPanel(scene, *scene.Find("PageButton")));
  panel.SetActive(false);
  EXPECT_EQ(Order(), (std::vector<std::string>{"PageButton", "Settings"}));
}

TEST_F(FocusTest, AListReachesAllItsEntriesAndScrollsToEachWhileOtherPagesStayOutOfReach) {
  // Two pages side by side in a view that turns them by itself; on the first, a list of ten
  // entries of which four fit.
  // The pages' view does not clip: the other page lies off the screen.
  SceneObject& pages = Rect(canvas, "Pages", {0, 0}, {1080, 1920});
  auto& pageView = pages.AddComponent<ScrollView>();
  pageView.horizontal = true;
  pageView.vertical = false;
  pageView.followsFocus = false;
  SceneObject& strip = pages.AddChild("Strip");
  strip.SetSize({2160, 1920});
  strip.SetLocalPosition({540, 0, 0});
  pageView.content = &strip;
  Control(strip, "OtherPage", {540, 0});

  SceneObject& list = Rect(strip, "List", {-540, 0}, {600, 600});
  list.AddComponent<ClipRect>();
  auto& view = list.AddComponent<ScrollView>();
  SceneObject& content = list.AddChild("Content");
  content.SetSize({600, 1500});
  view.content = &content;
  view.Apply();  // the top shows
  for (int i = 0; i < 10; ++i) Control(content, "Entry" + std::to_string(i), {0, 675 - 150.0f * i}, {500, 130});

  const std::vector<std::string> order = Order();
  ASSERT_EQ(order.size(), 10u);
  EXPECT_EQ(order.front(), "Entry0");
  EXPECT_EQ(order.back(), "Entry9");

  SceneObject& last = *scene.Find("Entry9");
  ScrollIntoSight(last);
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 0);  // the bottom of the list shows
  const float bottom = last.Position().y - 65.0f / 96;
  EXPECT_GE(bottom, list.Position().y - 300.0f / 96);
  EXPECT_FLOAT_EQ(pageView.NormalizedPosition().x, 0);  // the pages stay where they are

  ScrollIntoSight(*scene.Find("Entry0"));
  EXPECT_FLOAT_EQ(view.NormalizedPosition().y, 1);
}

TEST_F(FocusTest, TheNearestControlInADirectionIsTheOneStraightAhead) {
  // A cross around "Middle", and "Corner" nearer to it than "Far" but off to the side.
  Control(canvas, "Middle", {0, 0});
  Control(canvas, "Up", {0, 400});
  Control(canvas, "Down", {0, -300});
  Control(canvas, "Left", {-300, 0});
  Control(canvas, "Far", {450, 0});
  Control(canvas, "Corner", {300, 250});
  const std::vector<SceneObject*> controls = FocusOrder(scene);
  const auto nearest = [&](const char* from, Direction d) {
    const SceneObject* found = NearestInDirection(controls, *scene.Find(from), d);
    return found ? found->Name() : std::string("none");
  };
  struct Case {
    const char* from;
    Direction direction;
    const char* to;
  };
  for (const Case& c : {Case{"Middle", Direction::Up, "Up"}, Case{"Middle", Direction::Down, "Down"},
                        Case{"Middle", Direction::Left, "Left"}, Case{"Middle", Direction::Right, "Far"},
                        Case{"Up", Direction::Up, "none"}, Case{"Left", Direction::Left, "none"},
                        Case{"Far", Direction::Up, "Corner"}}) {
    EXPECT_EQ(nearest(c.from, c.direction), c.to) << c.from << " " << static_cast<int>(c.direction);
  }
}

TEST_F(FocusTest, AShortcutFromAnyPageAnswersOffItsPageButNotUnderAPanel) {
  SceneObject& page = Rect(canvas, "Page", {0, 0}, {1080, 1920});
  page.AddComponent<ClipRect>();
  SceneObject& strip = page.AddChild("Strip");
  strip.SetSize({1080, 1920});
  strip.SetLocalPosition({1080, 0, 0});  // scrolled away
  Button& settings = Control(strip, "Settings", {0, 800});
  int presses = 0;
  settings.onPress.Add(settings, [&presses](Button&) { ++presses; });
  auto& shortcut = settings.Owner().AddComponent<KeyShortcut>();
  shortcut.keys = {Key::Settings};

  EXPECT_FALSE(PressShortcut(scene, Key::Settings));  // off its page, a tap cannot reach it
  shortcut.fromAnyPage = true;
  EXPECT_TRUE(PressShortcut(scene, Key::Settings));
  Rect(canvas, "PanelShade", {0, 0}, {1080, 1920});
  EXPECT_FALSE(PressShortcut(scene, Key::Settings));
  EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace platform
