#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"

namespace platform {
namespace {

class AnimationTest : public ::testing::Test {
 protected:
  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock, 0.05};  // 20 frames a second
};

TEST_F(AnimationTest, AppearPopsInFromItsStartAndRestartsWhenShownAgain) {
  SceneObject& panel = scene.CreateObject("panel");
  auto& appear = panel.AddComponent<AppearAnimation>();
  appear.startScale = 0.5f;
  appear.startAlpha = 0.2f;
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

struct FadeCase {
  double seconds;
  float alphaAtLeast;
  float alphaAtMost;
  bool present;
};

TEST_F(AnimationTest, FadeAndRemoveStaysFadesThenDestroysItsObject) {
  SceneObject& canvas = scene.CreateObject("canvas");
  SceneObject& alert = canvas.AddChild("alert");
  alert.AddChild("text");
  auto& fade = alert.AddComponent<FadeAndRemove>();
  fade.stay = 1;
  fade.fadeDuration = 0.5f;
  const FadeCase cases[] = {
      {0.5, 1, 1, true},         // staying
      {1.0, 1, 1, true},         // the fade begins
      {1.25, 0.4f, 0.6f, true},  // half way
      {1.5, 0, 0, false},        // gone at the end of that frame
  };
  double at = 0;
  for (const FadeCase& c : cases) {
    runner.RunSeconds(c.seconds - at);
    at = c.seconds;
    const bool present = scene.Find("alert") != nullptr;
    EXPECT_EQ(present, c.present) << c.seconds;
    if (!present) break;
    EXPECT_GE(fade.Alpha(), c.alphaAtLeast) << c.seconds;
    EXPECT_LE(fade.Alpha(), c.alphaAtMost) << c.seconds;
  }
  EXPECT_EQ(canvas.ChildCount(), 0u);
}

TEST_F(AnimationTest, AHiddenAlertWaits) {
  SceneObject& alert = scene.CreateObject("alert");
  auto& fade = alert.AddComponent<FadeAndRemove>();
  fade.stay = 0.1f;
  fade.fadeDuration = 0.1f;
  runner.RunFrames(1);
  alert.SetActive(false);
  runner.RunSeconds(1);
  ASSERT_NE(scene.Find("alert", true), nullptr);
  alert.SetActive(true);
  runner.RunSeconds(0.3);
  EXPECT_EQ(scene.Find("alert", true), nullptr);
}

}  // namespace
}  // namespace platform
