#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/ColumnStack.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Label.h"

namespace platform {
namespace {

class AnimationTest : public ::testing::Test {
 protected:
  TestServices services;
  Scene scene{services.Get()};
  // Declared after the scene and the services because it is built from both. The fixed step lets
  // the tests turn durations into frame counts.
  HeadlessRunner runner{scene, services.clock, 0.05};  // 20 frames a second
};

TEST_F(AnimationTest, AppearPopsInFromItsStartAndRestartsWhenShownAgain) {
  SceneObject& panel = scene.CreateObject("panel");
  auto& appear = panel.AddComponent<AppearAnimation>();
  appear.startScale = 0.5f;
  appear.startAlpha = 0.2f;
  // At 0.05 seconds a frame this lasts four frames, so the checks below look at the first, the
  // third and the last.
  appear.duration = 0.2f;
  runner.RunFrames(1);
  EXPECT_GT(appear.Scale(), 0.5f);
  EXPECT_LT(appear.Alpha(), 1);
  EXPECT_GT(appear.Alpha(), 0.2f);
  runner.RunFrames(2);
  EXPECT_FALSE(appear.Finished());
  EXPECT_GT(appear.Scale(), 1);  // it overshoots before it settles
  runner.RunFrames(1);
  EXPECT_TRUE(appear.Finished());
  EXPECT_FLOAT_EQ(appear.Scale(), 1);
  EXPECT_FLOAT_EQ(appear.Alpha(), 1);

  // Hidden and shown again in one go, as a panel is to replay its appearance.
  panel.SetActive(false);
  panel.SetActive(true);
  // The start values are back as soon as the panel is active, before another frame has run, so the
  // finished look is not seen first.
  EXPECT_FLOAT_EQ(appear.Scale(), 0.5f);
  EXPECT_FLOAT_EQ(appear.Alpha(), 0.2f);
  runner.RunFrames(4);
  EXPECT_TRUE(appear.Finished());
}

TEST_F(AnimationTest, AppearWithoutDurationShowsAtOnce) {
  auto& appear = scene.CreateObject("panel").AddComponent<AppearAnimation>();
  appear.duration = 0;
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(appear.Scale(), 1);
  EXPECT_FLOAT_EQ(appear.Alpha(), 1);
}

// One moment of the fade, in seconds since its start, with the range its alpha must lie in and
// whether the alert still exists.
struct FadeCase {
  double seconds;
  float alphaAtLeast;
  float alphaAtMost;
  bool present;
};

// Stands for whatever the content binds to the end of a fade.
class Remover final : public ComponentOf<Remover> {
 public:
  int calls = 0;
  void Remove() {
    ++calls;
    Owner().Destroy();
  }
};

TEST_F(AnimationTest, FadeOutStaysFadesRisesThenTellsItsEndOnce) {
  SceneObject& canvas = scene.CreateObject("canvas");
  SceneObject& alert = canvas.AddChild("alert");
  alert.AddChild("text");
  auto& fade = alert.AddComponent<FadeOut>();
  // One second of staying and half a second of fading put the end at 1.5 seconds.
  fade.stay = 1;
  fade.fadeDuration = 0.5f;
  fade.rise = 30;
  fade.onFinished.Add(alert.AddComponent<Remover>(), &Remover::Remove);
  // The times are absolute. At 1.25 half of the fade has passed, so the alpha is near 0.5, with
  // 0.1 allowed either way.
  const FadeCase cases[] = {
      {0.5, 1, 1, true},         // staying
      {1.0, 1, 1, true},         // the fade begins
      {1.25, 0.4f, 0.6f, true},  // half way
      {1.5, 0, 0, false},        // gone at the end of that frame
  };
  double at = 0;
  for (const FadeCase& c : cases) {
    // Runs only the time since the previous row: 0.5, 0.5, 0.25 and 0.25 seconds.
    runner.RunSeconds(c.seconds - at);
    at = c.seconds;
    const bool present = scene.Find("alert") != nullptr;
    EXPECT_EQ(present, c.present) << c.seconds;
    // The fade belongs to the alert, so once the alert is gone the reference must not be read
    // again.
    if (!present) break;
    EXPECT_GE(fade.Alpha(), c.alphaAtLeast) << c.seconds;
    EXPECT_LE(fade.Alpha(), c.alphaAtMost) << c.seconds;
    // Already above zero at 0.5 seconds: the alert rises while it stays, not just while it fades.
    EXPECT_GT(fade.Risen(), 0) << c.seconds;
    EXPECT_LT(fade.Risen(), 30) << c.seconds;
  }
  EXPECT_EQ(canvas.ChildCount(), 0u);
}

// A fade of a fifth of a second whose end the returned Remover hears of.
Remover& QuickFade(SceneObject& alert, void (*end)(Remover&)) {
  // Added to the alert itself, so the fade and its listener live and go together.
  auto& fade = alert.AddComponent<FadeOut>();
  fade.stay = 0.1f;
  fade.fadeDuration = 0.1f;
  auto& remover = alert.AddComponent<Remover>();
  fade.onFinished.Add(remover, end);
  return remover;
}

TEST_F(AnimationTest, AHiddenAlertWaits) {
  SceneObject& alert = scene.CreateObject("alert");
  QuickFade(alert, [](Remover& r) { r.Remove(); });
  runner.RunFrames(1);
  alert.SetActive(false);
  // Five times the whole length of the fade, so an alert whose time ran on while hidden would be
  // gone by now.
  runner.RunSeconds(1);
  ASSERT_NE(scene.Find("alert", true), nullptr);
  alert.SetActive(true);
  // Longer than the full 0.2 seconds, so it is enough whether the fade resumes or begins again.
  runner.RunSeconds(0.3);
  EXPECT_EQ(scene.Find("alert", true), nullptr);
}

TEST_F(AnimationTest, AnEndThatRemovesNothingIsToldOnlyOnce) {
  SceneObject& alert = scene.CreateObject("alert");
  // This listener leaves the alert alive, so the frames after the end could announce it again if
  // the fade did not remember having done so.
  const Remover& counter = QuickFade(alert, [](Remover& r) { ++r.calls; });
  runner.RunSeconds(1);
  EXPECT_EQ(counter.calls, 1);
  EXPECT_FLOAT_EQ(alert.GetComponent<FadeOut>()->Alpha(), 0);
}

TEST_F(AnimationTest, AColumnStackKeepsTheNewestInTheMiddleAndEarlierOnesAbove) {
  SceneObject& column = scene.CreateObject("column");
  auto& stack = column.AddComponent<ColumnStack>();
  stack.spacing = 10;
  SceneObject& first = column.AddChild("first");
  first.SetSize({100, 40});
  runner.RunFrames(1);
  EXPECT_FLOAT_EQ(first.LocalPosition().y, 0);
  SceneObject& second = column.AddChild("second");
  second.SetSize({100, 60});
  // The move is gradual, so it gets time to settle and is compared with a tolerance.
  runner.RunSeconds(2);
  EXPECT_FLOAT_EQ(second.LocalPosition().y, 0);
  // Positions are those of the centres: half of the newer one's 60, the spacing of 10 and half of
  // the older one's 40 make 60.
  EXPECT_NEAR(first.LocalPosition().y, 30 + 10 + 20, 0.01);  // slid up, clear of the newer one
  second.Destroy();
  runner.RunSeconds(2);
  EXPECT_NEAR(first.LocalPosition().y, 0, 0.01);  // back down once alone
}

// The label holds its new number at once; the drawing counts to it from what it showed, also
// when a count is overtaken by the next number, and shows any other text as it stands.
TEST_F(AnimationTest, ACountUpCountsFromTheNumberShownToTheLabelsNewOne) {
  SceneObject& object = scene.CreateObject("amount");
  auto& label = object.AddComponent<Label>();
  label.SetText("100");
  auto& count = object.AddComponent<CountUp>();
  count.duration = 0.5f;
  runner.RunFrames(1);
  EXPECT_EQ(count.Shown(), "100") << "the first number is not counted to";

  label.SetText("300");
  EXPECT_EQ(count.Shown(), "100") << "until the next frame starts the count";
  runner.RunFrames(2);
  const int midway = std::stoi(count.Shown());
  EXPECT_GT(midway, 100);
  EXPECT_LT(midway, 300);
  EXPECT_EQ(label.Text(), "300");

  label.SetText("50");  // overtaken: down from where the count stood
  runner.RunFrames(1);
  EXPECT_LE(std::stoi(count.Shown()), midway);
  EXPECT_GT(std::stoi(count.Shown()), 50);
  runner.RunSeconds(0.5);
  EXPECT_FALSE(count.Counting());
  EXPECT_EQ(count.Shown(), "50");

  label.SetText("Max");
  runner.RunFrames(1);
  EXPECT_EQ(count.Shown(), "Max");
  label.SetText("10");
  runner.RunFrames(1);
  EXPECT_EQ(count.Shown(), "10") << "nothing to count from";

  scene.Motion().SetReduced(true);
  label.SetText("20");
  runner.RunFrames(1);
  EXPECT_EQ(count.Shown(), "20");
  EXPECT_FALSE(count.Counting());

  scene.Motion().SetReduced(false);
  label.SetText("90");
  runner.RunFrames(1);
  count.Finish();
  EXPECT_EQ(count.Shown(), "90");
}

}  // namespace
}  // namespace platform
