// The alert as players meet it: a toast that stacks, goes away by itself and never takes a
// press from what lies under it.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/HitTest.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

class AlertTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }

  platform::SceneObject* PressedAt(std::string_view name) {
    const platform::Vec3 at = game.Object(name).Position();
    return platform::PressTargetAt(game.scene(), {at.x, at.y});
  }
  std::size_t Alerts() { return game.gm().CanvasTransform->ChildCount(); }

  Game game;
};

TEST_F(AlertTest, APressAtTheAlertsPlaceReachesWhatLiesBeneath) {
  // A first start: the terms toggle of the nickname panel lies under the middle of the screen.
  game.gm().Alert("Nickname too short");
  game.runner().RunFrames(2);
  EXPECT_EQ(PressedAt("TermsToggle"), &game.Object("TermsToggle"));

  game.gm().NicknamePanel->SetActive(false);
  game.Object("SettingsPanel").SetActive(true);
  game.gm().Alert("Not enough coins");
  game.gm().Alert("Not enough gems");
  game.runner().RunFrames(2);
  EXPECT_EQ(PressedAt("RESET0"), &game.Object("RESET0"));
}

TEST_F(AlertTest, TwoAlertsStandApartAndBothAreGoneAfterTheirTime) {
  game.gm().Alert("first");
  game.runner().RunSeconds(0.3);
  game.gm().Alert("second");
  game.runner().RunSeconds(0.5);
  ASSERT_EQ(Alerts(), 2u);
  const platform::SceneObject& older = game.gm().CanvasTransform->Child(0);
  const platform::SceneObject& newer = game.gm().CanvasTransform->Child(1);
  const float apart = std::fabs(older.Position().y - newer.Position().y);
  const float height = newer.LocalToWorld().ApplyVector({0, newer.Size().y}).y;
  EXPECT_GT(apart, height) << "two alerts must not cover each other";

  game.runner().RunSeconds(1.4);
  EXPECT_EQ(Alerts(), 1u) << "the first is gone after about two seconds";
  game.runner().RunSeconds(0.3);
  EXPECT_EQ(Alerts(), 0u);
}

}  // namespace
}  // namespace scrappers
