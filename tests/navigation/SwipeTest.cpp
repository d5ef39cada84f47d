// The pages settling on a page: positions and windows, the border between two windows, fewer than
// two pages, the navigation buttons, and pages that turn round for right-to-left text.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "navigation/swipe.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/Slider.h"

namespace scrappers {
namespace {

// Labels start in kUntouched, which is not among the colours handed to the pager, so a label still
// blue is one the pager has left alone.
constexpr platform::Color kOther{0.5f, 0.5f, 0.5f, 1};
constexpr platform::Color kCurrent{1, 0.8f, 0.2f, 1};
constexpr platform::Color kUntouched{0, 0, 1, 1};

// `pages` pages under the component, `buttons` buttons in the bar, each with its label.
class Pager {
 public:
  // The swipe component is added once the pages exist, and its colours, scroll bar and button bar
  // are filled in before the one frame that is run here. A test therefore starts with a pager that
  // has already worked through a frame, not with a bare one.
  Pager(int pages, int buttons) {
    platform::SceneObject& content = scene.CreateObject("PagesContent");
    for (int i = 0; i < pages; ++i) content.AddChild("Page" + std::to_string(i));
    bar = &scene.CreateObject("Scrollbar").AddComponent<platform::ScrollBar>();
    platform::SceneObject& labels = scene.CreateObject("Bar");
    for (int i = 0; i < buttons; ++i) {
      platform::SceneObject& button = labels.AddChild("Nav" + std::to_string(i));
      button.AddComponent<platform::Button>();
      button.AddChild("Text").AddComponent<platform::Label>().SetColor(kUntouched);
    }
    pager = &content.AddComponent<swipe>();
    pager->colors = {kOther, kCurrent};
    pager->scrollbar = &bar->Owner();
    pager->imageContent = &labels;
    runner.RunFrames(1);
  }

  // The player holds the view at `value` for a frame, lets go and waits.
  void DragAndRelease(float value) {
    // A frame has to run while the pointer is held, or the pager would see the release without the
    // hold before it. The 240 frames afterwards give the view time to come to rest.
    services.pointer.held = true;
    bar->SetValue(value);
    runner.RunFrames(1);
    services.pointer.held = false;
    runner.RunFrames(240);
  }
  void Press(int button) {
    // Hands the button straight to the pager instead of pressing it through the scene, so `button`
    // must be the index of an existing child of the bar.
    pager->WhichBtnClicked(*pager->imageContent->Child(button).GetComponent<platform::Button>());
    runner.RunFrames(240);
  }
  // Every child of the bar needs a label somewhere below it, as the constructor gives it, because
  // the result of the search is dereferenced unchecked.
  std::vector<platform::Color> Colours() const {
    std::vector<platform::Color> colours;
    const platform::SceneObject& labels = *pager->imageContent;
    for (std::size_t i = 0; i < labels.ChildCount(); ++i)
      colours.push_back(labels.Child(i).GetComponentInChildren<platform::Label>()->GetColor());
    return colours;
  }
  // The one label in the current colour; -1 for none.
  int Coloured() const {
    const std::vector<platform::Color> colours = Colours();
    const auto found = std::find(colours.begin(), colours.end(), kCurrent);
    return found == colours.end() ? -1 : static_cast<int>(found - colours.begin());
  }

  // Members are built in the order they are declared: the scene takes the services, and the runner
  // takes both the scene and the clock, so this order must stay. `bar` and `pager` point at
  // components living in the scene.
  platform::TestServices services;
  platform::Scene scene{services.Get()};
  platform::HeadlessRunner runner{scene, services.clock};
  platform::ScrollBar* bar = nullptr;
  swipe* pager = nullptr;
};

TEST(SwipeTest, FivePagesSitAtQuartersAndTheirWindowsDoNotOverlap) {
  Pager five(5, 5);
  // Page i of n sits at i / (n - 1), so five pages are a step of 0.25 apart.
  EXPECT_EQ(five.pager->pos, (std::vector<float>{0, 0.25f, 0.5f, 0.75f, 1}));
  struct Window {
    float at;
    std::optional<std::size_t> page;
  };
  // A window reaches half a step, 0.125, to either side of its page. So 0.124 still belongs to
  // page 0 and 0.126 to page 1, while 0.125 and 0.625 lie exactly on a border and belong to no
  // page. Both borders are exact as floats, so rounding cannot push them into a window.
  const Window windows[] = {{0, 0}, {0.124f, 0}, {0.125f, std::nullopt}, {0.126f, 1}, {0.6f, 2},
                            {0.625f, std::nullopt}, {0.874f, 3}, {1, 4}};
  for (const Window& w : windows) {
    // No frame runs between this and the question, so the pager's own update cannot move the
    // position first.
    five.pager->scroll_pos = w.at;
    EXPECT_EQ(five.pager->CurrentPage(), w.page) << w.at;
  }
}

struct Settling {
  const char* name;
  int pages;
  int buttons;
  float releaseAt;
  int press;  // the button pressed after the release; -1 for none
  float settlesAt;
  int coloured;  // the label in the current colour; kKept when the labels stay as they were
};
// Must differ from -1, which Coloured() returns when no label has the current colour.
constexpr int kKept = -2;

TEST(SwipeTest, TheViewSettlesOnThePageThatWasCurrent) {
  // With five pages, 0.6 lies in the window from 0.375 to 0.625 and settles on 0.5, and 0.9 is
  // past 0.875 and settles on 1. With three pages, 0.45 settles on the middle one at 0.5, and
  // pressing the fourth button, which has no page, leaves it there.
  const Settling cases[] = {
      {"release inside the third window", 5, 5, 0.6f, -1, 0.5f, 2},
      {"release on the border of two windows", 5, 5, 0.625f, -1, 0.625f, kKept},
      {"release near the end", 5, 5, 0.9f, -1, 1, 4},
      {"one page: nothing is ever current", 1, 1, 0.3f, -1, 0.3f, kKept},
      {"no page at all", 0, 2, 0.7f, -1, 0.7f, kKept},
      {"the first button goes to the first page", 5, 5, 0.6f, 0, 0, 0},
      {"the last button goes to the last page", 4, 4, 0.3f, 3, 1, 3},
      {"a button with no page does nothing", 3, 4, 0.45f, 3, 0.5f, 1},
  };
  for (const Settling& c : cases) {
    SCOPED_TRACE(c.name);
    Pager pager(c.pages, c.buttons);
    // Taken after the constructor's frame, so "kept" means as that frame left the labels, whatever
    // colours those are.
    const std::vector<platform::Color> before = pager.Colours();
    pager.DragAndRelease(c.releaseAt);
    if (c.press >= 0) pager.Press(c.press);
    EXPECT_NEAR(pager.bar->Value(), c.settlesAt, 1e-4f);
    if (c.coloured == kKept) {
      EXPECT_EQ(pager.Colours(), before);
    } else {
      EXPECT_EQ(pager.Coloured(), c.coloured);
    }
  }
}

TEST(SwipeTest, WhileHeldTheLabelsFollowThePageUnderThePointer) {
  Pager pager(5, 5);
  pager.services.pointer.held = true;
  // The pointer stays down throughout, so each value is judged without a release: 0.1 is below the
  // first border at 0.125, 0.3 lies between 0.125 and 0.375, 0.55 between 0.375 and 0.625, and
  // 0.95 above 0.875.
  for (const auto& [value, page] : {std::pair{0.1f, 0}, {0.3f, 1}, {0.55f, 2}, {0.95f, 4}}) {
    pager.bar->SetValue(value);
    pager.runner.RunFrames(1);
    EXPECT_FLOAT_EQ(pager.bar->Value(), value);  // the view follows the finger, nothing pulls it
    EXPECT_EQ(pager.Coloured(), page);
  }
}

TEST(SwipeTest, APressMarksItsButtonForAFrameAndOnlyThePressedButtonCounts) {
  Pager pager(4, 4);
  platform::SceneObject& bar = *pager.pager->imageContent;
  auto button = [&](int i) -> platform::Button& { return *bar.Child(i).GetComponent<platform::Button>(); };
  // Two presses before a frame: the second one's transition runs, the first one's never does.
  pager.pager->WhichBtnClicked(button(2));
  pager.pager->WhichBtnClicked(button(3));
  EXPECT_EQ(pager.pager->btnNumber, 3);
  // A press marks its button by renaming it "clicked" until the next frame. The second press must
  // give the first button its own name back, or two buttons would carry the mark.
  EXPECT_EQ(bar.Child(3).Name(), "clicked");
  EXPECT_EQ(bar.Child(2).Name(), "Nav2");
  pager.runner.RunFrames(1);
  EXPECT_EQ(bar.Child(3).Name(), "Nav3") << "the button is found by its name again";
  pager.Press(0);
  EXPECT_NEAR(pager.bar->Value(), 0, 1e-4f);  // the first page, not the one of a stale mark
  EXPECT_EQ(pager.Coloured(), 0);
}

TEST(SwipeTest, ADragRightAfterAPageChangeFollowsTheHandWhateverTheMotion) {
  for (const bool reduced : {true, false}) {
    SCOPED_TRACE(reduced ? "motion reduced" : "full motion");
    Pager pager(4, 4);
    pager.scene.Motion().SetReduced(reduced);
    pager.pager->WhichBtnClicked(*pager.pager->imageContent->Child(2).GetComponent<platform::Button>());
    // With motion reduced one frame is enough to start the drag after the change; with full motion
    // the drag starts 30 frames after the press.
    pager.runner.RunFrames(reduced ? 1 : 30);
    pager.services.pointer.held = true;
    // The third of four pages sits at 2/3. Any transition still pulling towards it would move the
    // bar off these values within the frame. The last one, 0.1, is below the first border at 1/6,
    // hence the settling on 0.
    for (const float value : {0.5f, 0.3f, 0.1f}) {
      pager.bar->SetValue(value);
      pager.runner.RunFrames(1);
      EXPECT_FLOAT_EQ(pager.bar->Value(), value);
    }
    pager.services.pointer.held = false;
    pager.runner.RunFrames(240);
    EXPECT_NEAR(pager.bar->Value(), 0, 1e-4f) << "let go, it settles on the page under the hand";
  }
}

TEST(SwipeTest, PagesTurnedRoundForArabicRunFromTheRightAndKeepThePageInView) {
  Pager five(5, 5);
  platform::Label& text = five.scene.CreateObject("Text").AddComponent<platform::Label>();
  text.SetText("Shop");
  auto& row = five.pager->Owner().AddComponent<platform::MirroredRow>();
  // The row takes its direction from this label's text, so changing the text is all the test does
  // to turn the pages.
  row.lead = &text;
  five.pager->row = &row;
  five.Press(1);
  EXPECT_FLOAT_EQ(five.bar->Value(), 0.25f);

  text.SetText("\u0645\u062A\u062C\u0631");  // the same word in Arabic
  five.runner.RunFrames(240);
  // Page i now sits at 1 - i / 4. Page 1 moves from 0.25 to 0.75, and the view has to move with it
  // to keep showing the same page.
  EXPECT_EQ(five.pager->pos, (std::vector<float>{1, 0.75f, 0.5f, 0.25f, 0}));
  EXPECT_EQ(five.pager->CurrentPage(), 1u);
  EXPECT_FLOAT_EQ(five.bar->Value(), 0.75f);
  EXPECT_EQ(five.Coloured(), 1);

  five.Press(0);
  EXPECT_NEAR(five.bar->Value(), 1.0f, 1e-4f);
  // 0.05 is within 0.125 of 0, which is now the place of the last page.
  five.DragAndRelease(0.05f);
  EXPECT_EQ(five.pager->CurrentPage(), 4u);
}

}  // namespace
}  // namespace scrappers
