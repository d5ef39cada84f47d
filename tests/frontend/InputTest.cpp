/*
 * Drives the front end's input path in an offscreen window and checks what reaches buttons,
 * toggles, text fields and scroll views. Test points are given from the middle of the screen with
 * y up, and Screen turns them into design pixels with y down. From there they travel through the
 * driver's taps and drags, or as hand-made SDL events straight into HandleEvent. The tests lay out
 * objects on the Headless canvas and run a frame before sending input, then read component state,
 * the shared pointer or the drawn pixels.
 */
#include <gtest/gtest.h>

#include <vector>

#include "frontend/Headless.h"
#include "frontend/Pixels.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Toggle.h"

namespace frontend {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Sits beside a button on the same object, so that a test can tell which button acted and how
// often.
class Counter : public platform::ComponentOf<Counter> {
 public:
  int presses = 0;
  void Count() { ++presses; }
};

// Design pixels of a point given from the middle of the screen, y up.
Vec2 Screen(Vec2 fromMiddle) { return {540 + fromMiddle.x, 960 - fromMiddle.y}; }

// A left mouse button event at a point given from the middle of the screen.
SDL_Event Mouse(Headless& h, Uint32 type, Vec2 fromMiddle) {
  // SDL gives mouse positions in window pixels, so the design point is converted first. The casts
  // below drop the fraction, so a position read back can be slightly off.
  const Vec2 window = h.front.DesignToWindow(h.scene, Screen(fromMiddle));
  SDL_Event e{};
  e.type = type;
  e.button.button = SDL_BUTTON_LEFT;
  e.button.x = static_cast<int>(window.x);
  e.button.y = static_cast<int>(window.y);
  return e;
}

// Adds a child with an image, placed relative to the middle of its parent rather than of the
// screen.
SceneObject& Rect(SceneObject& parent, const char* name, Vec2 at, Vec2 size) {
  SceneObject& o = parent.AddChild(name);
  o.SetLocalPosition({at.x, at.y, 0});
  o.SetSize(size);
  o.AddComponent<platform::Image>();
  return o;
}

// Points into the scene that built the buttons, so it must not outlive that scene's Headless.
struct Buttons {
  Counter* low;
  Counter* high;
  SceneObject* highObject;
};

// Two overlapping buttons; the later one, with an icon, lies on top.
Buttons TwoButtons(SceneObject& canvas) {
  Buttons b{};
  for (const char* name : {"Low", "High"}) {
    // Low spans x from -300 to 100 and High from -100 to 300: a press at 0 lies on both, one at
    // -250 on Low alone.
    SceneObject& o = Rect(canvas, name, {name[0] == 'L' ? -100.0f : 100.0f, 0}, {400, 200});
    auto& button = o.AddComponent<platform::Button>();
    auto& counter = o.AddComponent<Counter>();
    button.onPress.Add(counter, &Counter::Count);
    (name[0] == 'L' ? b.low : b.high) = &counter;
    if (name[0] == 'H') b.highObject = &o;
  }
  // Waits until the loop has set highObject. At 150 inside a button centred at 100, the icon spans
  // x from 210 to 290, clear of Low.
  Rect(*b.highObject, "Icon", {150, 0}, {80, 80});
  return b;
}

// One press from down to up, the state High is put in beforehand, and the presses each button
// should have counted afterwards.
struct PressCase {
  const char* what;
  bool highShown;
  bool highInteractable;
  Vec2 down;
  Vec2 up;
  int low;
  int high;
};

TEST(InputTest, APressGoesToTheTopmostShownButtonUnderIt) {
  // The drag of 60 ends inside High, which reaches 100 up from its middle, so the movement alone
  // must cancel that press. The one of 400 ends outside both buttons.
  const PressCase cases[] = {
      {"the later of two overlapping buttons wins", true, true, {0, 0}, {0, 0}, 0, 1},
      {"a hidden button never does", false, true, {0, 0}, {0, 0}, 1, 0},
      {"one that cannot be pressed takes the press without acting", true, false, {0, 0}, {0, 0}, 0, 0},
      {"a press on a button's image goes to the button", true, true, {250, 0}, {250, 0}, 0, 1},
      {"a press that became a drag presses nothing", true, true, {0, 0}, {0, 60}, 0, 0},
      {"a press released off the button presses nothing", true, true, {0, 0}, {0, 400}, 0, 0},
      {"a press beside every button presses nothing", true, true, {0, 500}, {0, 500}, 0, 0},
  };
  for (const PressCase& c : cases) {
    // The 1080 by 1920 design fits this height at 540 wide, which leaves 160 window pixels for the
    // bars. A conversion that forgot them would miss the buttons.
    Headless h(700, 960);  // letter-boxed: bars left and right
    const Buttons b = TwoButtons(h.Canvas());
    b.highObject->SetActive(c.highShown);
    b.highObject->GetComponent<platform::Button>()->SetInteractable(c.highInteractable);
    h.driver.RunFrames(1);
    h.driver.Drag(Screen(c.down), Screen(c.up));
    EXPECT_EQ(b.low->presses, c.low) << c.what;
    EXPECT_EQ(b.high->presses, c.high) << c.what;
    EXPECT_FALSE(h.scene.Engine().pointer->held) << c.what;
  }
}

TEST(InputTest, PressingNamedButtonsReportsWhetherTheTapPressedThem) {
  Headless h;
  const Buttons b = TwoButtons(h.Canvas());
  h.driver.RunFrames(1);
  EXPECT_TRUE(h.driver.Press("High"));
  EXPECT_FALSE(h.driver.Press("Missing"));
  b.highObject->GetComponent<platform::Button>()->SetInteractable(false);
  EXPECT_FALSE(h.driver.Press("High"));
  // Only the first of the three calls counted, so a false result also means that nothing was
  // pressed.
  EXPECT_EQ(b.high->presses, 1);
}

TEST(InputTest, TheHeldButtonLooksPressedAndThePointerIsHeld) {
  Headless h;
  const Buttons b = TwoButtons(h.Canvas());
  h.driver.RunFrames(1);
  // Reads the red of the drawn pixel at a point. The default window is half the design size each
  // way, so design 540, 960 is pixel 270, 480.
  const auto faceAt = [&](Vec2 p) {
    const SurfacePtr pixels = h.front.ReadPixels();
    const Vec2 s = Screen(p);
    return PixelAt(*pixels, static_cast<int>(s.x / 2), static_cast<int>(s.y / 2)).r;
  };
  // Taken before the button goes down, as the brightness to compare the pressed look with.
  const float normal = faceAt({0, 0});
  h.front.HandleEvent(h.scene, Mouse(h, SDL_MOUSEBUTTONDOWN, {0, 0}));
  // The pressed look shows in the pixels only once a frame has been drawn after the event.
  h.driver.RunFrames(1);
  EXPECT_TRUE(h.scene.Engine().pointer->held);
  // One window pixel covers two design pixels here, hence the tolerance of 2.
  EXPECT_NEAR(h.scene.Engine().pointer->screen.x, 540, 2);
  EXPECT_NEAR(h.scene.Engine().pointer->screen.y, 960, 2);
  EXPECT_LT(faceAt({0, 0}), normal * 0.9f);
  EXPECT_EQ(b.high->presses, 0);  // pressed on release
}

TEST(InputTest, LosingFocusDropsThePressUnderWay) {
  Headless h;
  const Buttons b = TwoButtons(h.Canvas());
  h.driver.RunFrames(1);
  h.front.HandleEvent(h.scene, Mouse(h, SDL_MOUSEBUTTONDOWN, {0, 0}));
  SDL_Event lost{};
  lost.type = SDL_WINDOWEVENT;
  lost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  h.front.HandleEvent(h.scene, lost);
  EXPECT_FALSE(h.scene.Engine().pointer->held);
  // The release still arrives over the button, but the press it belonged to was dropped with the
  // focus, so it must not count.
  h.front.HandleEvent(h.scene, Mouse(h, SDL_MOUSEBUTTONUP, {0, 0}));
  EXPECT_EQ(b.high->presses, 0);
}

TEST(InputTest, TogglesFlipOnATapButNotOnADrag) {
  Headless h;
  SceneObject& box = Rect(h.Canvas(), "Terms", {0, 0}, {200, 200});
  auto& toggle = box.AddComponent<platform::Toggle>();
  h.driver.RunFrames(1);
  h.driver.Tap(Screen({0, 0}));
  EXPECT_TRUE(toggle.IsOn());
  // Ends 60 from the middle of a box that reaches 100, so it is the drag, not leaving the box,
  // that keeps the toggle from flipping.
  h.driver.Drag(Screen({0, 0}), Screen({60, 0}));
  EXPECT_TRUE(toggle.IsOn());
  toggle.interactable = false;
  h.driver.Tap(Screen({0, 0}));
  EXPECT_TRUE(toggle.IsOn());
}

SDL_Event Key(SDL_Keycode key) {
  SDL_Event e{};
  e.type = SDL_KEYDOWN;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Typed(const char* text) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The event holds its text in a fixed array; the copy is cut to fit and stays terminated.
  SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
  return e;
}

TEST(InputTest, AFocusedFieldTakesTypingUntilEnterOrATapElsewhere) {
  Headless h;
  SceneObject& canvas = h.Canvas();
  SceneObject& box = Rect(canvas, "Name", {0, 0}, {600, 120});
  auto& field = box.AddComponent<platform::InputField>();
  field.textLabel = &box.AddChild("Text").AddComponent<platform::Label>();
  // The form's button that Enter sends.
  SceneObject& send = Rect(canvas, "Send", {0, -400}, {300, 120});
  auto& button = send.AddComponent<platform::Button>();
  int sent = 0;
  button.onPress.Add(button, [&sent](platform::Button&) { ++sent; });
  send.AddComponent<platform::KeyShortcut>().keys = {platform::Key::Press};
  h.driver.RunFrames(1);

  h.front.HandleEvent(h.scene, Typed("lost"));  // no field has the keyboard yet
  h.driver.Tap(Screen({0, 0}));
  EXPECT_TRUE(field.focused);
  // The last letter takes two bytes in UTF-8. One backspace must remove both, or the text would
  // end in half a character instead of reading Bolt.
  for (const char* text : {"Bo", "lt", "ж"}) h.front.HandleEvent(h.scene, Typed(text));
  h.front.HandleEvent(h.scene, Key(SDLK_BACKSPACE));
  EXPECT_EQ(field.Text(), "Bolt");
  h.front.HandleEvent(h.scene, Key(SDLK_RETURN));
  EXPECT_FALSE(field.focused);
  EXPECT_EQ(sent, 1) << "Enter in a field sends its form";
  // Enter took the keyboard away from the field, so this letter must not reach it.
  h.front.HandleEvent(h.scene, Typed("x"));
  EXPECT_EQ(field.Text(), "Bolt");

  h.driver.Tap(Screen({0, 0}));
  EXPECT_TRUE(field.focused);
  // Above both boxes: the field ends 60 from the middle and Send lies below it, so the tap lands
  // on neither.
  h.driver.Tap(Screen({0, 600}));
  EXPECT_FALSE(field.focused);
}

// A horizontal page view holding a vertical list, as the game's pages hold their lists.
struct Views {
  platform::ScrollView* pages;
  platform::ScrollView* list;
};

// The strip is four pages wide. With the view at its left end the strip's middle is 1620 right of
// the screen's, so the list at -1620 shows in the middle of the first page.
Views PagesWithAList(SceneObject& canvas) {
  SceneObject& pagesObject = Rect(canvas, "Pages", {0, 0}, {1080, 1200});
  SceneObject& strip = pagesObject.AddChild("Strip");
  strip.SetSize({4320, 1200});
  auto& pages = pagesObject.AddComponent<platform::ScrollView>();
  pages.content = &strip;
  pages.horizontal = true;
  pages.vertical = false;
  pages.SetNormalizedPosition({0, 0});
  SceneObject& listObject = Rect(strip, "List", {-1620, 0}, {1000, 1000});
  SceneObject& rows = listObject.AddChild("Rows");
  rows.SetSize({1000, 3000});
  auto& list = listObject.AddComponent<platform::ScrollView>();
  list.content = &rows;
  return {&pages, &list};
}

TEST(InputTest, ADragScrollsTheInnermostViewThatScrollsThatWay) {
  Headless h;
  const Views v = PagesWithAList(h.Canvas());
  h.driver.RunFrames(1);
  // Dragging up by 400 pixels brings the rows below into view.
  h.driver.Drag(Screen({0, -200}), Screen({0, 200}));
  // The list starts at its top, position 1. Its 3000 of rows in a view of 1000 leave 2000 to
  // scroll, so 400 moves it by 0.2, to 0.8.
  EXPECT_NEAR(v.list->NormalizedPosition().y, 1 - 400.0f / 2000, 1e-3);
  EXPECT_FLOAT_EQ(v.pages->NormalizedPosition().x, 0);
  // Sideways over the list, the pages move: the list cannot scroll that way.
  h.driver.Drag(Screen({300, 0}), Screen({-300, 0}));
  // The strip of 4320 in a view of 1080 leaves 3240 to scroll, so 600 to the left gives about
  // 0.185.
  EXPECT_NEAR(v.pages->NormalizedPosition().x, 600.0f / 3240, 1e-3);
  EXPECT_NEAR(v.list->NormalizedPosition().y, 0.8f, 1e-3);
}

TEST(InputTest, TouchIsThePrimaryPointerAndOnlyTheFirstFingerCounts) {
  Headless h;
  const Buttons b = TwoButtons(h.Canvas());
  h.driver.RunFrames(1);
  const auto finger = [&](Uint32 type, SDL_FingerID id, Vec2 fromMiddle) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    // SDL gives touches as fractions of the window. The default window has the design's
    // proportions and so no bars, and dividing by the design size is enough: the middle becomes
    // 0.5, 0.5.
    e.tfinger.x = Screen(fromMiddle).x / 1080;
    e.tfinger.y = Screen(fromMiddle).y / 1920;
    h.front.HandleEvent(h.scene, e);
  };
  finger(SDL_FINGERDOWN, 7, {0, 0});
  EXPECT_TRUE(h.scene.Engine().pointer->held);
  finger(SDL_FINGERDOWN, 8, {-250, 0});  // a second finger on the other button
  finger(SDL_FINGERUP, 8, {-250, 0});
  EXPECT_TRUE(h.scene.Engine().pointer->held);
  finger(SDL_FINGERUP, 7, {0, 0});
  EXPECT_FALSE(h.scene.Engine().pointer->held);
  // The first finger pressed High on lifting, while the second one's full tap on Low went
  // uncounted.
  EXPECT_EQ(b.high->presses, 1);
  EXPECT_EQ(b.low->presses, 0);
}

}  // namespace
}  // namespace frontend
