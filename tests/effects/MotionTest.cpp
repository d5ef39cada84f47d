// Motion turned down: the frame loop driven by the test, nothing drifts, spins or flashes, and
// what pops in is there at once.
#include <gtest/gtest.h>

#include "effects/BackgroundScript.h"
#include "effects/RayAnim.h"
#include "effects/RayCandy.h"
#include "effects/TextTint.h"
#include "navigation/swipe.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/json/Json.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "profile/SettingsController.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

// Checks that reduced motion stops movement while timed events still happen when they should.
// StillStage is a bare scene for trying single components, with frames of a tenth of a second, so
// frame counts convert directly into time: 18 frames are 1.8 seconds. ReducedMotionGame starts the
// whole game with the setting already stored and covers the settings panel, the background layers
// and what is kept across a restart.
struct StillStage {
  // The body runs after the members are built, so the setting is in place before a test adds its
  // first object.
  StillStage() { scene.Motion().SetReduced(true); }
  // Members are built in the order they are declared: the scene needs the services, and the runner
  // needs the scene and the clock.
  platform::TestServices services;
  platform::Scene scene{services.Get()};
  platform::HeadlessRunner runner{scene, services.clock, 0.1};
};

TEST(MotionTest, WithMotionDownNoMoverMovesAndTheCandyStillLeavesOnTime) {
  struct Case {
    const char* mover;
    // A plain function pointer is enough, because the lambdas in the table capture nothing.
    void (*add)(platform::SceneObject&);
  };
  const Case cases[] = {
      {"BackgroundScript", [](platform::SceneObject& o) { o.AddComponent<BackgroundScript>().Speed = 5; }},
      {"RayAnim", [](platform::SceneObject& o) { o.AddComponent<RayAnim>().Speed = 90; }},
      {"RayCandy", [](platform::SceneObject& o) { o.AddComponent<RayCandy>().Speed = 90; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mover);
    StillStage stage;
    platform::SceneObject& object = stage.scene.CreateObject("Mover");
    // A position and angle other than zero, so that a mover resetting them would be caught as well
    // as one that drifts.
    object.SetPosition({1, 2, 0});
    object.SetRotation(-12.39f);
    c.add(object);
    // Stops at 1.8 seconds, just before RayCandy removes its object at 1.9.
    stage.runner.RunFrames(18);
    // The reference would dangle if the object had been removed, so the test must stop here in
    // that case.
    ASSERT_NE(stage.scene.Find("Mover"), nullptr);
    EXPECT_EQ(object.Position().x, 1);
    EXPECT_EQ(object.Position().y, 2);
    EXPECT_FLOAT_EQ(object.LocalRotation(), -12.39f);
  }
  StillStage stage;
  stage.scene.CreateObject("Candy").AddComponent<RayCandy>().Speed = 90;
  // 2.1 seconds, past the 1.9 after which the candy must be gone even though it never moved.
  stage.runner.RunFrames(21);
  EXPECT_EQ(stage.scene.Find("Candy"), nullptr) << "its 1.9 seconds are no motion";
}

TEST(MotionTest, WithMotionDownAPopInIsWholeAtOnceAndAFadeDoesNotRise) {
  StillStage stage;
  platform::SceneObject& toast = stage.scene.CreateObject("Toast");
  auto& appear = toast.AddComponent<platform::AppearAnimation>();
  // Half size and a full second are set so that an animation actually playing would be far from
  // finished after the single frame run below.
  appear.startScale = 0.5f;
  appear.duration = 1;
  auto& fade = toast.AddComponent<platform::FadeOut>();
  fade.stay = 0.5f;
  fade.fadeDuration = 0.5f;
  fade.rise = 60;
  int finished = 0;
  // The label serves only as the receiver that the callback is registered with.
  fade.onFinished.Add(toast.AddComponent<platform::Label>(), [&finished](platform::Label&) { ++finished; });
  stage.runner.RunFrames(1);
  EXPECT_TRUE(appear.Finished());
  EXPECT_FLOAT_EQ(appear.Scale(), 1);
  EXPECT_FLOAT_EQ(appear.Alpha(), 1);
  // Eight frames in all, or 0.8 seconds: past the half second of staying and inside the half
  // second of fading, so the alpha has begun to fall.
  stage.runner.RunFrames(7);
  EXPECT_EQ(fade.Risen(), 0);
  EXPECT_LT(fade.Alpha(), 1);  // it still goes, only without the lift
  // Eleven frames make 1.1 seconds, past the end at 1.0. The callback must have run once, not once
  // per frame after the end.
  stage.runner.RunFrames(3);
  EXPECT_EQ(finished, 1);
}

TEST(MotionTest, WithMotionDownATapGuardDoesNotFlashItsCaptionButALongerHoldShows) {
  StillStage stage;
  platform::SceneObject& object = stage.scene.CreateObject("Button");
  auto& button = object.AddComponent<platform::Button>();
  auto& caption = object.AddChild("Caption").AddComponent<platform::Label>();
  object.AddComponent<TextTint>();
  stage.runner.RunFrames(1);
  button.SetInteractable(false);
  for (int frame = 0; frame < 5; ++frame) {  // the half second of a tap guard
    stage.runner.RunFrames(1);
    EXPECT_EQ(caption.GetColor(), platform::Color::White()) << frame;
    EXPECT_FALSE(button.LooksOutOfUse());
  }
  // Turning the button on for a frame ends the first hold, so the longer one below is timed from
  // its own start.
  button.SetInteractable(true);
  stage.runner.RunFrames(1);
  button.SetInteractable(false);
  // 0.7 seconds, beyond the half second in which the caption must keep its colour.
  stage.runner.RunFrames(7);
  EXPECT_EQ(caption.GetColor(), platform::Color::Grey()) << "off for good, it says so";
  EXPECT_TRUE(button.LooksOutOfUse());
}

TEST(MotionTest, WithMotionDownAPageIsThereInTheFrameAfterItsButton) {
  StillStage stage;
  platform::SceneObject& content = stage.scene.CreateObject("PagesContent");
  for (int i = 0; i < 4; ++i) content.AddChild("Page" + std::to_string(i));
  auto& bar = stage.scene.CreateObject("Scrollbar").AddComponent<platform::ScrollBar>();
  platform::SceneObject& buttons = stage.scene.CreateObject("Bar");
  for (int i = 0; i < 4; ++i) buttons.AddChild("Nav" + std::to_string(i)).AddComponent<platform::Button>();
  auto& pager = content.AddComponent<swipe>();
  // The pager is given its bar and buttons before the first frame runs.
  pager.scrollbar = &bar.Owner();
  pager.imageContent = &buttons;
  stage.runner.RunFrames(1);
  pager.WhichBtnClicked(*buttons.Child(2).GetComponent<platform::Button>());
  stage.runner.RunFrames(1);
  // Four pages spread over the range 0 to 1 have three gaps between them, so the page at index 2
  // sits at 2/3.
  EXPECT_FLOAT_EQ(bar.Value(), 2.0f / 3);
}

// The whole game, with the switch stored before it starts.
class ReducedMotionGame : public ::testing::Test {
 protected:
  // The setting has to be stored before Start, because the game reads it as it starts.
  void SetUp() override {
    game.services.store.SetInt(kReducedMotionKey, 1);
    game.Start();
  }
  // Finds an object by name; the layers meant here are the background ones, not the advert layer.
  platform::SceneObject& Layer(std::string_view name) { return game.Object(name); }
  // As the player does it: the settings button, then the switch.
  void PressTheSwitch() {
    // The panel is opened first, and a failed press ends this helper but not the test that called
    // it.
    ASSERT_TRUE(game.Object("SettingsButton").GetComponent<platform::Button>()->Press());
    ASSERT_TRUE(game.Object("ReducedMotionButton").GetComponent<platform::Button>()->Press());
  }
  SettingsController& settings() { return *game.main().settings; }
  testing::Game game;
};

TEST_F(ReducedMotionGame, TheStoredSwitchHoldsFromTheStartAndTheLayersLayNothing) {
  EXPECT_TRUE(game.scene().Motion().Reduced());
  // 1,800 frames, well over the 480 that are enough for skulls to appear in the next test once
  // motion is back on.
  game.runner().RunFrames(60 * 30);
  EXPECT_EQ(Layer("SkullParent").ChildCount(), 0u);
  EXPECT_EQ(Layer("CandyBackgroudPanel").ChildCount(), 0u);
  // On means that reduced motion is on, so the picture reads the opposite way to movement on the
  // screen.
  EXPECT_EQ(settings().MotionImage->picture, settings().On);
}

TEST_F(ReducedMotionGame, ThePanelsSwitchTurnsMotionBackOnAndIsKeptOutsideTheSaveRecord) {
  PressTheSwitch();
  EXPECT_FALSE(game.scene().Motion().Reduced());
  // The fallback of -1 tells a stored 0 from a key that was never written.
  EXPECT_EQ(game.services.store.GetInt(kReducedMotionKey, -1), 0);
  game.runner().RunFrames(60 * 8);
  EXPECT_GE(Layer("SkullParent").ChildCount(), 1u) << "the skulls rise again";
  EXPECT_EQ(settings().MotionImage->picture, settings().Off);

  game.scene().NotifyPause(true);
  const platform::json::Json record = platform::json::ParseDocument(game.services.store.GetString("SAVEDATA"));
  // The count is pinned alongside the key's absence, so the setting can't slip into the record
  // under another name.
  EXPECT_EQ(record.size(), 21u);
  EXPECT_FALSE(record.contains(kReducedMotionKey));

  // A second press turns reduced motion on again, so that the restart has to find the newly stored
  // value.
  PressTheSwitch();
  game.Restart();
  EXPECT_TRUE(game.scene().Motion().Reduced()) << "read again at the next start";
}

}  // namespace
}  // namespace scrappers
