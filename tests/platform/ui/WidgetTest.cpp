/*
 * Drives the widgets through a headless scene: each test builds its objects, changes them and
 * reads back what a player would see. Some results are there as soon as a setter returns, while
 * others, such as a mirrored row or the first state of a checkmark, are read after the runner has
 * run a frame. Listeners are added together with a component that hears them, and the tests count
 * the calls. Sizes and positions are worked out from the fixed text metric and from centre-based
 * coordinates.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Letters.h"
#include "platform/ui/Label.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace platform {
namespace {

// The order of the members matters: the scene is built from the services, and the runner from the
// scene and the clock. They are destroyed the other way round, so nothing outlives what it refers
// to.
class WidgetTest : public ::testing::Test {
 protected:
  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock};
};

// The slider holds the clamped value, not the one asked for: 25 becomes 10 and stays 10 when the
// maximum grows to 40. The lower bound is 0 without being set.
TEST_F(WidgetTest, SliderClampsWhenSetAndWhenTheRangeChanges) {
  auto& slider = scene.CreateObject("bar").AddComponent<Slider>();
  slider.SetMax(10);
  slider.SetValue(25);
  EXPECT_EQ(slider.Value(), 10);  // clamped when set
  slider.SetMax(40);
  EXPECT_EQ(slider.Value(), 10);  // what was cut off does not come back
  slider.SetValue(30);
  slider.SetMax(20);
  EXPECT_EQ(slider.Value(), 20);  // a smaller range clamps the value held
  slider.SetValue(-3);
  EXPECT_EQ(slider.Value(), 0);
  EXPECT_FLOAT_EQ(slider.Fraction(), 0);
}

// Records what the widgets announce: Count for notices without a value, and states for toggles,
// filled by a lambda in the order of the changes.
class Counter : public ComponentOf<Counter> {
 public:
  int presses = 0;
  std::vector<bool> states;
  void Count() { ++presses; }
};

TEST_F(WidgetTest, OnlyAShownInteractableButtonReactsToAPress) {
  auto& object = scene.CreateObject("Buy");
  auto& button = object.AddComponent<Button>();
  auto& counter = object.AddComponent<Counter>();
  button.onPress.Add(counter, &Counter::Count);
  runner.RunFrames(1);
  EXPECT_TRUE(runner.Press("Buy"));
  button.SetInteractable(false);
  EXPECT_FALSE(runner.Press("Buy"));
  button.SetInteractable(true);
  object.SetActive(false);
  // Asks the button itself, so the refusal on an inactive object is its own and does not come from
  // the runner's search by name.
  EXPECT_FALSE(button.Press());
  // Three further attempts were made after the listener was added, and a refused one must not
  // reach it.
  EXPECT_EQ(counter.presses, 1);
}

TEST_F(WidgetTest, ToggleShowsItsCheckmarkAndNotifiesChanges) {
  auto& object = scene.CreateObject("terms");
  auto& mark = object.AddChild("mark");
  auto& toggle = object.AddComponent<Toggle>();
  auto& counter = object.AddComponent<Counter>();
  toggle.checkmark = &mark;
  toggle.onValueChanged.Add(counter, [](Counter& c, bool on) { c.states.push_back(on); });
  // The first frame brings the mark in line with the toggle, which starts off; the mark object was
  // created without being hidden.
  runner.RunFrames(1);
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_TRUE(toggle.Press());
  toggle.SetIsOn(true);  // no change, no notice
  toggle.SetIsOn(false);
  EXPECT_EQ(counter.states, (std::vector<bool>{true, false}));
  EXPECT_FALSE(mark.ActiveSelf());
}

// The field has six letters and a line feed to take but room for five, so the sixth letter and the
// line feed are dropped. Label and placeholder follow at once, with no frame between Insert and
// the checks.
TEST_F(WidgetTest, InputFieldShowsItsTextAndKeepsToItsLimit) {
  auto& object = scene.CreateObject("name");
  auto& label = object.AddChild("text").AddComponent<Label>();
  auto& placeholder = object.AddChild("placeholder");
  auto& field = object.AddComponent<InputField>();
  field.textLabel = &label;
  field.placeholder = &placeholder;
  field.characterLimit = 5;
  runner.RunFrames(1);
  EXPECT_TRUE(placeholder.ActiveSelf());
  field.Insert("Жёлтый\n");
  EXPECT_EQ(field.Text(), "Жёлты");
  EXPECT_EQ(label.Text(), "Жёлты");
  EXPECT_FALSE(placeholder.ActiveSelf());
  field.DeleteBackward();
  EXPECT_EQ(field.Text(), "Жёлт");
}

// A letter here is what a reader takes for one, which may be several code points. The eight code
// points of क्षत्रिय make three letters, because each virama ties the consonant after it to the
// one before and the vowel sign joins its consonant.
TEST(LettersTest, LettersAreCountedAsAReaderSeesThem) {
  const std::pair<const char*, std::size_t> cases[] = {
      {"", 0},
      {"Rivet", 5},
      {"e\u0301te\u0301", 3},                     // été, its accents typed after their letters
      {"\u0930\u093E\u092E", 2},                  // राम: a vowel sign with its consonant
      {"\u0915\u094D\u0937\u0924\u094D\u0930\u093F\u092F", 3},  // क्षत्रिय: two conjuncts and a letter
      {"\u0631\u064E\u0627\u0645\u0650\u064A", 4},      // رَامِي with its vowel marks
      {"\U0001F44D\U0001F3FD", 1},                 // a thumb with its skin tone
      {"\U0001F468\u200D\U0001F469\u200D\U0001F467", 1},  // a family joined by joiners
  };
  for (const auto& [text, letters] : cases) EXPECT_EQ(LetterCount(text), letters) << text;
}

TEST_F(WidgetTest, InputFieldCutsAtItsLimitBetweenLettersAndSaysSo) {
  auto& field = scene.CreateObject("name").AddComponent<InputField>();
  auto& heard = scene.CreateObject("heard").AddComponent<Label>();
  int full = 0;
  // The listener needs a component to belong to, and the label serves as one; the count itself is
  // kept in the local variable.
  field.onFull.Add(heard, [&full](Label&) { ++full; });
  field.characterLimit = 3;
  field.Insert("\u0928\u092E\u0938\u094D\u0924\u0947");  // नमस्ते: three letters, six code points
  EXPECT_EQ(field.Text(), "\u0928\u092E\u0938\u094D\u0924\u0947");
  // Filling the field exactly to its limit is no overflow, so the notice has not been given yet.
  EXPECT_EQ(full, 0);
  field.Insert("\u091C\u0940");  // जी is a fourth
  EXPECT_EQ(field.Text(), "\u0928\u092E\u0938\u094D\u0924\u0947");
  EXPECT_EQ(full, 1);
}

// The stored text stays in typing order, so that it can be edited and saved, while the label gets
// presentation forms with the last letter first. The label is updated by Insert itself, as no
// frame is run.
TEST_F(WidgetTest, InputFieldKeepsArabicInReadingOrderAndShowsItJoinedInDisplayOrder) {
  auto& object = scene.CreateObject("name");
  auto& field = object.AddComponent<InputField>();
  field.textLabel = &object.AddChild("text").AddComponent<Label>();
  field.Insert("صقور");
  EXPECT_EQ(field.Text(), "صقور");
  // Drawn from the left: reh alone, waw final, qaf medial, sad initial.
  EXPECT_EQ(field.textLabel->Text(), "\uFEAD\uFEEE\uFED8\uFEBB");
}

// The content is 3000 wider than the view, so its centre travels from 1500 at bar value 0 to -1500
// at 1, which is 1500 - 3000 * value.
TEST_F(WidgetTest, ScrollViewPlacesItsContentFromTheScrollBar) {
  auto& view = scene.CreateObject("view");
  view.SetSize({1000, 500});
  auto& content = view.AddChild("content");
  content.SetSize({4000, 500});
  auto& bar = scene.CreateObject("bar").AddComponent<ScrollBar>();
  auto& scroll = view.AddComponent<ScrollView>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.horizontalBar = &bar;

  bar.SetValue(0);
  scroll.Apply();
  EXPECT_FLOAT_EQ(content.LocalPosition().x, 1500);  // left edges together
  bar.SetValue(1);
  scroll.Apply();
  EXPECT_FLOAT_EQ(content.LocalPosition().x, -1500);  // right edges together
  // Moving the content from -1500 to -1200 gives back 300 of the 3000, so the bar goes from 1 to
  // 0.9. Drag updates bar and content without a call of Apply.
  scroll.Drag({300, 0});  // dragging right brings the left part back
  EXPECT_FLOAT_EQ(bar.Value(), 0.9f);
  EXPECT_FLOAT_EQ(content.LocalPosition().x, -1200);
}

TEST_F(WidgetTest, LabelLineBreaksFollowItsTextAndBox) {
  auto& object = scene.CreateObject("label");
  object.SetSize({100, 200});
  auto& label = object.AddComponent<Label>();
  label.SetFontSize(20);  // ten characters a line with the fixed metric
  label.SetText("alpha beta gamma");
  // "alpha beta" fills the ten characters exactly, the space at byte 10 is swallowed by the break,
  // and "gamma" starts at 11.
  EXPECT_EQ(label.LineStarts(), (std::vector<int>{0, 11}));
  // Resizing the object is enough: the label is not told, yet its next answer fits the new box,
  // where all 16 characters go on one line.
  object.SetSize({200, 200});
  EXPECT_EQ(label.LineStarts(), (std::vector<int>{0}));
}

// With the fixed metric a size-20 character is 10 wide and its line 24 high.
TEST_F(WidgetTest, TheTextSizeGrowsEveryLabelAsFarAsItsBoxAllowsButNeverBelowItsOwnSize) {
  struct Case {
    const char* what;
    Vec2 box;
    float minSize;
    float drawnAt150;
    bool fits;
  };
  const Case cases[] = {
      {"room to grow", {400, 100}, 0, 30, true},
      {"a box one line high gives back only what it must", {400, 30}, 0, 25, true},
      {"a box too small already keeps the size it had", {30, 30}, 0, 20, false},
      {"a label allowed to shrink may still shrink as far", {30, 30}, 8, 14, true},
  };
  for (const Case& c : cases) {
    auto& object = scene.CreateObject(c.what);
    object.SetSize(c.box);
    auto& label = object.AddComponent<Label>();
    label.SetFontSize(20);
    label.SetMinFontSize(c.minSize);
    label.SetText("abcd");
    // The percentage belongs to the scene and the case before left it at 150, so it has to go back
    // before the size to compare with is read.
    scene.TextSize().SetPercent(100);
    const float drawnAt100 = label.DrawnSize();
    scene.TextSize().SetPercent(150);
    EXPECT_GE(label.DrawnSize(), drawnAt100) << c.what;
    // The tolerance covers the search for a fitting size: the last case may land anywhere up to
    // 15, where four characters are exactly 30 wide.
    EXPECT_NEAR(label.DrawnSize(), c.drawnAt150, 1.3f) << c.what;
    EXPECT_EQ(label.Fits(), c.fits) << c.what;
  }
  // The scene stood at 150, so reading 100 shows that an unknown percentage gives the normal size
  // rather than keeping the last one.
  scene.TextSize().SetPercent(130);  // not a step
  EXPECT_EQ(scene.TextSize().Percent(), 100);
}

// Mirroring negates the x of the row's direct children and leaves y alone. The text that decides
// is the caption's, as the caption was added before the control whose label says "ON".
TEST_F(WidgetTest, ARowIsMirroredWhileItsFirstTextReadsRightToLeft) {
  SceneObject& row = scene.CreateObject("row");
  row.AddComponent<MirroredRow>();
  SceneObject& caption = row.AddChild("caption");
  caption.SetLocalPosition({-170, 10, 0});
  auto& label = caption.AddComponent<Label>();
  SceneObject& control = row.AddChild("control");
  control.SetLocalPosition({250, 0, 0});
  SceneObject& inside = control.AddChild("inside");
  inside.SetLocalPosition({-80, 0, 0});
  inside.AddComponent<Label>().SetText("ON");  // Latin: the row's first text decides

  struct Case {
    const char* text;
    float captionX;
    float controlX;
  };
  // No caption yet, Latin, Arabic (right to left), Arabic digits alone, Devanagari, Latin again.
  const Case cases[] = {{"", -170, 250},
                        {"Music", -170, 250},
                        {"\u0627\u0644\u0645\u0648\u0633\u064a\u0642\u0649", 170, -250},
                        {"\u0663\u0664", 170, -250},
                        {"\u0938\u0902\u0917\u0940\u0924", -170, 250},
                        {"Music", -170, 250}};
  // One row goes through the cases in order, so they also check the changes between them: two
  // right-to-left texts in a row must not flip it back, and the last Latin text must restore the
  // first positions.
  for (const Case& c : cases) {
    label.SetText(c.text);
    // The row takes its new layout during a frame, not when the text is set.
    runner.RunFrames(1);
    EXPECT_FLOAT_EQ(caption.LocalPosition().x, c.captionX) << c.text;
    EXPECT_FLOAT_EQ(caption.LocalPosition().y, 10) << c.text;
    EXPECT_FLOAT_EQ(control.LocalPosition().x, c.controlX) << c.text;
    // Only the row's own children move; a control keeps its inside as it is.
    EXPECT_FLOAT_EQ(inside.LocalPosition().x, -80) << c.text;
  }
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

// The shade is created after the button and so lies over it. Its image has no button, yet it stops
// the press while it has an area. Scaled to zero it is still active but contains no point, not
// even its own centre.
TEST(HitTest, APanelScaledToNothingCatchesNoPressAndTheButtonUnderItTakesThem) {
  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock};
  SceneObject& button = scene.CreateObject("Under");
  button.SetSize({200, 200});
  auto& under = button.AddComponent<Button>();
  SceneObject& shade = scene.CreateObject("Shade");
  shade.SetSize({1080, 1920});
  shade.AddComponent<Image>();
  runner.RunFrames(1);
  EXPECT_EQ(ButtonAt(scene, {0, 0}), nullptr) << "the shade shields what lies beneath";
  shade.SetLocalScale({0, 0, 0});
  EXPECT_FALSE(Contains(shade, {0, 0}));
  EXPECT_EQ(ButtonAt(scene, {0, 0}), &under);
}

}  // namespace
}  // namespace platform
