// The game played through the real window input without a pointer: once with the keyboard alone,
// once with a game controller alone (SDL's virtual one), each opening a box, reaching every page,
// upgrading a scrapper and changing a setting.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "localisation/Lang.h"
#include "minigame/CatchScrapper.h"
#include "navigation/swipe.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Label.h"
#include "profile/ControlsController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/ScrollView.h"
#include "state/GameManager.h"
#include "support/OnScreen.h"

namespace scrappers {
namespace {

class WithoutAPointerPlayTest : public ::testing::Test, public testing::OnScreen {
 public:
  WithoutAPointerPlayTest() : OnScreen("EN", 540, 960) {
    driver.RunFrames(1);
    test.http.ServeAllFiles();  // the language file
    driver.RunFrames(40);
  }

  platform::SceneObject& Object(const std::string& name) { return *scene.Find(name, true); }
  bool Shown(const std::string& name) { return Object(name).ActiveInHierarchy(); }
  GameManager& gm() { return *main.gm; }
  std::uint64_t Ringed() { return front.Input().Look().ringedObject; }
  // The page the view rests on once it has settled; -1 between pages.
  int Page() {
    driver.RunFrames(120);
    const std::optional<std::size_t> page = scene.FindAll<swipe>().front()->CurrentPage();
    return page ? static_cast<int>(*page) : -1;
  }
  // A key pressed and let go, and a frame drawn after it; `wait` frames first, for a tap guard.
  void Key(SDL_Keycode key, int wait = 0) {
    driver.RunFrames(wait);
    driver.Key(key);
    driver.RunFrames(2);
  }
  // Tab until the named control has the ring; false when the ring goes round without finding it.
  bool TabTo(const std::string& name) {
    const std::uint64_t target = Object(name).Id();
    for (int i = 0; i < 200 && Ringed() != target; ++i) Key(SDLK_TAB);
    if (Ringed() != target) {
      std::string names;
      for (const platform::SceneObject* o : platform::FocusOrder(scene)) names += o->Name() + " ";
      ADD_FAILURE() << name << " is not among " << names;
    }
    return Ringed() == target;
  }
  // The scrapper the first box gave, after opening it with `advance` until the overlay closes.
  std::size_t OpenBox(const std::function<void()>& advance) {
    const std::vector<bool> ownedBefore = gm().ScrapperHave;
    for (int step = 0; step < 40 && Object("OpenPanel").ActiveSelf(); ++step) {
      driver.RunFrames(35);
      advance();
    }
    EXPECT_FALSE(Object("OpenPanel").ActiveSelf());
    for (std::size_t i = 0; i < ownedBefore.size(); ++i)
      if (gm().ScrapperHave[i] && !ownedBefore[i]) return i;
    ADD_FAILURE() << "the first box gives a new scrapper";
    return 0;
  }
  // What a few more boxes would have brought the scrapper: enough for its first upgrade.
  void EnoughToUpgrade(std::size_t scrapper) {
    const ScrapperSO& so = gm().BSO[scrapper];
    gm().Coins += so.Prices[0];
    gm().ScrapperPoints[scrapper] = static_cast<std::int32_t>(so.MaxXp[0]);
  }
};

TEST_F(WithoutAPointerPlayTest, TheKeyboardAlonePlaysFromTheNicknameToAnUpgrade) {
  ASSERT_TRUE(Shown("NicknamePanel"));
  EXPECT_EQ(Ringed(), 0u) << "no ring before a key is used";
  ASSERT_TRUE(TabTo("NameField"));
  Key(SDLK_RETURN);  // the field takes the keyboard
  ASSERT_TRUE(driver.Type("Rivet"));
  ASSERT_TRUE(TabTo("TermsToggle"));  // Tab leaves the field for the next control
  Key(SDLK_SPACE);                    // Space presses what has the focus when nothing else takes it
  ASSERT_TRUE(TabTo("SET_NICKNAME"));
  Key(SDLK_RETURN);
  EXPECT_EQ(gm().PlayerName, "Rivet");
  EXPECT_FALSE(Shown("NicknamePanel"));

  ASSERT_TRUE(TabTo("Box0"));
  Key(SDLK_RETURN);
  ASSERT_TRUE(Shown("BoxPanel"));
  const std::size_t fresh = OpenBox([&] { Key(SDLK_SPACE); });

  struct Step {
    SDL_Keycode key;
    int page;
  };
  for (const Step& step : {Step{SDLK_1, 0}, Step{SDLK_PAGEDOWN, 1}, Step{SDLK_PAGEDOWN, 2}, Step{SDLK_3, 2},
                           Step{SDLK_PAGEDOWN, 3}, Step{SDLK_PAGEUP, 2}, Step{SDLK_4, 3}}) {
    Key(step.key);
    EXPECT_EQ(Page(), step.page) << SDL_GetKeyName(step.key);
  }

  EnoughToUpgrade(fresh);
  const std::string entry = "Entry" + std::to_string(fresh);
  ASSERT_TRUE(TabTo(entry));
  // The roster scrolled to show the entry with the focus.
  const auto& view = Object("RosterView");
  const float gap = std::fabs(Object(entry).Position().y - view.Position().y);
  EXPECT_LE(gap * scene.MainCamera().PixelsPerUnit(), view.Size().y / 2);
  Key(SDLK_RETURN);
  ASSERT_TRUE(Shown("ScrapperInfo"));
  ASSERT_TRUE(TabTo("UpgradeButton"));
  Key(SDLK_RETURN, 35);
  EXPECT_EQ(gm().ScrapperLevel[fresh], 2);
  ASSERT_TRUE(Shown("NewSkinPanel"));
  Key(SDLK_RETURN, 35);
  EXPECT_FALSE(Shown("NewSkinPanel"));
  Key(SDLK_ESCAPE, 35);
  EXPECT_FALSE(Shown("ScrapperInfo"));

  Key(SDLK_F1);  // the settings open from any page
  ASSERT_TRUE(Shown("SettingsPanel"));
  ASSERT_TRUE(gm().Music);
  ASSERT_TRUE(TabTo("Settings0Button"));
  Key(SDLK_RETURN);
  EXPECT_FALSE(gm().Music);
  Key(SDLK_ESCAPE);
  EXPECT_FALSE(Shown("SettingsPanel"));

  // The pointer puts the ring away until the next key.
  ASSERT_NE(Ringed(), 0u);
  driver.Tap({540, 300});
  EXPECT_EQ(Ringed(), 0u);
}

TEST_F(WithoutAPointerPlayTest, AReboundKeyWorksTheOldOneNoLongerAUsedOneIsRefusedAndARestartKeepsIt) {
  Object("NicknamePanel").SetActive(false);  // a returning player
  const auto openControls = [&] {
    Key(SDLK_F1);
    ASSERT_TRUE(TabTo("ControlsButton"));
    Key(SDLK_RETURN);
    ASSERT_TRUE(Shown("ControlsPanel"));
  };
  const auto keyText = [&](int row) {
    return Object("Control" + std::to_string(row) + "KeyText").GetComponent<platform::Label>()->Text();
  };
  openControls();
  EXPECT_EQ(keyText(0), "Escape");

  ASSERT_TRUE(TabTo("Control0Key"));  // going back
  Key(SDLK_RETURN);
  EXPECT_EQ(keyText(0), Lang().CONTROL_WAITING);
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(keyText(0), "Backspace");

  ASSERT_TRUE(TabTo("Control1Key"));  // pressing: Space is the reveal's
  Key(SDLK_RETURN);
  Key(SDLK_SPACE);
  EXPECT_EQ(keyText(1), "Return");
  const platform::SceneObject& alerts = *gm().CanvasTransform;
  ASSERT_GT(alerts.ChildCount(), 0u);
  EXPECT_EQ(alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text(),
            Lang().KEY_IN_USE + ": Space");

  Key(SDLK_ESCAPE, 35);
  EXPECT_TRUE(Shown("ControlsPanel")) << "Escape goes back no more";
  Key(SDLK_BACKSPACE);
  EXPECT_FALSE(Shown("ControlsPanel"));
  Key(SDLK_BACKSPACE);
  EXPECT_FALSE(Shown("SettingsPanel"));

  // The next start reads the key from the store.
  EXPECT_EQ(KeysFromText(test.store.GetString(kControlsKey))->at(0), "Backspace");
  platform::Scene restarted(services);
  BuildMainScene(restarted, testing::ShippedContent());
  platform::HeadlessRunner(restarted, test.clock).RunFrames(1);
  EXPECT_EQ(restarted.Keys().KeyOf(platform::Key::Back), "Backspace");

  openControls();
  ASSERT_TRUE(TabTo("ControlsDefault"));
  Key(SDLK_RETURN);
  EXPECT_EQ(keyText(0), "Escape");
  EXPECT_EQ(KeysFromText(test.store.GetString(kControlsKey)), platform::KeyBindings::Defaults());
}

// SDL's virtual game controller, plugged in for the test.
class VirtualPad {
 public:
  VirtualPad() {
    index_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                       SDL_CONTROLLER_BUTTON_MAX, 0);
    if (index_ >= 0) stick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() { Unplug(); }
  VirtualPad(const VirtualPad&) = delete;
  VirtualPad& operator=(const VirtualPad&) = delete;

  bool Plugged() const { return stick_ != nullptr; }
  void Set(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(stick_, button, down ? 1 : 0);
  }
  void Lean(SDL_GameControllerAxis axis, float share) {
    SDL_JoystickSetVirtualAxis(stick_, axis, static_cast<Sint16>(share * 32767));
  }
  void Unplug() {
    if (!stick_) return;
    SDL_JoystickClose(stick_);
    SDL_JoystickDetachVirtual(index_);
    stick_ = nullptr;
  }

 private:
  int index_ = -1;
  SDL_Joystick* stick_ = nullptr;
};

class PadPlayTest : public WithoutAPointerPlayTest {
 public:
  PadPlayTest() {
    Object("NicknamePanel").SetActive(false);  // a returning player: a name is typed on a keyboard
    driver.RunFrames(2);
  }

  // What SDL has seen of the pad, handed to the front end as the window's loop does.
  void Pump() {
    SDL_PumpEvents();
    SDL_Event event;
    while (SDL_PollEvent(&event)) front.HandleEvent(scene, event);
    driver.RunFrames(2);
  }
  void Button(SDL_GameControllerButton button, int wait = 0) {
    driver.RunFrames(wait);
    pad.Set(button, true);
    Pump();
    pad.Set(button, false);
    Pump();
  }
  // Moves the focus with the D-pad towards the named control, the farther way first.
  bool PadTo(const std::string& name) {
    const platform::SceneObject& target = Object(name);
    for (int i = 0; i < 80 && Ringed() != target.Id(); ++i) {
      const platform::SceneObject* from = nullptr;
      for (platform::SceneObject* o : platform::FocusOrder(scene))
        if (o->Id() == front.Input().Focused()) from = o;
      if (!from || Ringed() == 0) {
        Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN);  // the first move shows the ring
        continue;
      }
      const float dx = target.Position().x - from->Position().x;
      const float dy = target.Position().y - from->Position().y;
      const bool across = std::fabs(dx) * 2 > std::fabs(dy) || (i % 3 == 2 && dx != 0);
      Button(across ? (dx > 0 ? SDL_CONTROLLER_BUTTON_DPAD_RIGHT : SDL_CONTROLLER_BUTTON_DPAD_LEFT)
                    : (dy > 0 ? SDL_CONTROLLER_BUTTON_DPAD_UP : SDL_CONTROLLER_BUTTON_DPAD_DOWN));
    }
    return Ringed() == target.Id();
  }

  VirtualPad pad;
};

TEST_F(PadPlayTest, AControllerAlonePlaysABoxEveryPageAnUpgradeAndASetting) {
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  Pump();
  ASSERT_EQ(front.Pads().Count(), 1u);

  ASSERT_TRUE(PadTo("Box0"));
  Button(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Shown("BoxPanel"));
  const std::size_t fresh = OpenBox([&] { Button(SDL_CONTROLLER_BUTTON_A); });

  struct Step {
    SDL_GameControllerButton button;
    int page;
  };
  for (const Step& step : {Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0}, Step{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0},
                           Step{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 1}, Step{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 2},
                           Step{SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 3}}) {
    Button(step.button);
    EXPECT_EQ(Page(), step.page);
  }

  EnoughToUpgrade(fresh);
  ASSERT_TRUE(PadTo("Entry" + std::to_string(fresh)));
  Button(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Shown("ScrapperInfo"));
  ASSERT_TRUE(PadTo("UpgradeButton"));
  Button(SDL_CONTROLLER_BUTTON_A, 35);
  EXPECT_EQ(gm().ScrapperLevel[fresh], 2);
  Button(SDL_CONTROLLER_BUTTON_A, 35);  // the new skin's panel has the focus now
  EXPECT_FALSE(Shown("NewSkinPanel"));
  Button(SDL_CONTROLLER_BUTTON_B, 35);
  EXPECT_FALSE(Shown("ScrapperInfo"));

  Button(SDL_CONTROLLER_BUTTON_START);
  ASSERT_TRUE(Shown("SettingsPanel"));
  ASSERT_TRUE(PadTo("Settings0Button"));
  Button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_FALSE(gm().Music);
  Button(SDL_CONTROLLER_BUTTON_B);
  EXPECT_FALSE(Shown("SettingsPanel"));

  // Unplugged in the middle of play, and plugged in again.
  pad.Unplug();
  Pump();
  EXPECT_EQ(front.Pads().Count(), 0u);
  VirtualPad again;
  Pump();
  EXPECT_EQ(front.Pads().Count(), 1u);
}

TEST_F(PadPlayTest, InTheCatchGameTheStickMovesACursorAndACatches) {
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  Pump();
  ASSERT_TRUE(PadTo("MiniGamesButton"));
  Button(SDL_CONTROLLER_BUTTON_A);
  ASSERT_TRUE(Shown("MiniGamesPanel"));
  ASSERT_TRUE(PadTo("PlayGame0"));
  Button(SDL_CONTROLLER_BUTTON_A, 35);
  ASSERT_TRUE(Shown("CatchGamePanel"));
  const CatchScrapper& game = *Object("CatchGamePanel").GetComponent<CatchScrapper>();
  for (int i = 0; i < 400 && game.Counting(); ++i) driver.RunFrames(1);  // past the 3, 2, 1
  driver.RunFrames(30);

  const platform::SceneObject* target = nullptr;
  for (const auto& child : Object("CatchField").Children())
    if (child->ActiveInHierarchy()) target = child.get();  // the newest is the one to catch
  ASSERT_NE(target, nullptr) << "a target shows";
  const platform::Vec2 goal = scene.MainCamera().WorldToScreen({target->Position().x, target->Position().y});
  // Lean the stick towards the target until the cursor stands on it.
  for (int i = 0; i < 120; ++i) {
    const std::optional<platform::Vec2> cursor = front.Input().Look().cursor;
    ASSERT_TRUE(cursor) << "a cursor over the field";
    const platform::Vec2 gap{goal.x - cursor->x, goal.y - cursor->y};
    if (std::hypot(gap.x, gap.y) < 30) break;
    const float length = std::hypot(gap.x, gap.y);
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, std::clamp(gap.x / length, -1.0f, 1.0f) * std::min(1.0f, length / 100));
    pad.Lean(SDL_CONTROLLER_AXIS_LEFTY, std::clamp(gap.y / length, -1.0f, 1.0f) * std::min(1.0f, length / 100));
    Pump();
  }
  pad.Lean(SDL_CONTROLLER_AXIS_LEFTX, 0);
  pad.Lean(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Pump();
  const std::int32_t before = game.TotalPoints;
  Button(SDL_CONTROLLER_BUTTON_A);
  EXPECT_GT(game.TotalPoints, before);
}

}  // namespace
}  // namespace scrappers
