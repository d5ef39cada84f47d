// The seasonal layers and the small movers, with the frame loop driven by the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "effects/BackgroundScript.h"
#include "effects/RayCandy.h"
#include "effects/TextTint.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

// A bare scene for one mover at a time.
struct Stage {
  // The order of these members matters: the scene is built from the services, and the runner from
  // the scene and the services' clock. Frames last 0.1 seconds, so 10 of them make one second.
  platform::TestServices services;
  platform::Scene scene{services.Get()};
  platform::HeadlessRunner runner{scene, services.clock, 0.1};
};

// Notes where each skull is when it is first seen, over 1500 frames or 25 seconds, and compares
// these places in order of appearance. The tolerance of 0.1 leaves room for a little movement
// before that first look.
TEST(SeasonalTest, SkullsTakeTurnsBetweenTheirTwoSpotsEverySevenPointOneSeconds) {
  testing::Game game;
  game.Start();
  platform::SceneObject& skulls = *game.gm().SkullParent;
  std::vector<platform::Vec3> spots;
  std::vector<std::uint64_t> seen;
  // Whole-microsecond frames land on 7.1 and 14.2 exactly.
  for (int frame = 0; frame < 1500; ++frame) {
    for (const auto& skull : skulls.Children()) {
      // A skull is recognised by its id, so one that has been noted adds no further spot while it
      // drifts.
      if (std::find(seen.begin(), seen.end(), skull->Id()) != seen.end()) continue;
      seen.push_back(skull->Id());
      spots.push_back(skull->Position());
    }
    game.runner().RunFrames(1);
  }
  // Stops the test before the fixed indexes below could read past the end.
  ASSERT_GE(spots.size(), 3u);
  EXPECT_NEAR(spots[0].x, 0, 0.1f);
  EXPECT_NEAR(spots[0].y, -8, 0.1f);
  EXPECT_NEAR(spots[1].x, -1.6f, 0.1f);
  EXPECT_NEAR(spots[1].y, -7.6f, 0.1f);
  EXPECT_NEAR(spots[2].x, 0, 0.1f);
  EXPECT_NEAR(spots[2].y, -8, 0.1f);
  EXPECT_EQ(spots.size(), 4u) << "at 0, 7.1, 14.2 and 21.3 seconds of 25";
}

TEST(SeasonalTest, ADrifterLeavesOnlyOnceItIsAboveHeightEleven) {
  struct Case {
    float startY;
    float speed;
    bool stays;
  };
  // The height is checked after the move of a 0.1 second frame. From 10.95 at speed 1 the object
  // reaches 11.05 and leaves; from 10.85 it reaches 10.95 and stays. The two cases at speed 0 show
  // that exactly 11 is not yet above the limit.
  const Case cases[] = {{11, 0, true}, {11.001f, 0, false}, {10.95f, 1, false}, {10.85f, 1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startY);
    Stage stage;
    platform::SceneObject& object = stage.scene.CreateObject("Drifter");
    object.SetPosition({0, c.startY, 0});
    object.AddComponent<BackgroundScript>().Speed = c.speed;
    stage.runner.RunFrames(1);
    EXPECT_EQ(stage.scene.Find("Drifter") != nullptr, c.stays);
  }
}

TEST(SeasonalTest, ATiltedDrifterRisesUpAndToTheRight) {
  Stage stage;
  platform::SceneObject& object = stage.scene.CreateObject("Drifter");
  // Ten frames make one second, so at speed 1 the object covers a distance of 1. Along an up
  // direction tilted by 12.39 degrees that is about 0.21 to the right and 0.98 up, just over the
  // two bounds below.
  object.SetRotation(-12.39f);
  object.AddComponent<BackgroundScript>().Speed = 1;
  stage.runner.RunFrames(10);
  EXPECT_GT(object.Position().x, 0.15f);
  EXPECT_GT(object.Position().y, 0.9f);
}

TEST(SeasonalTest, ACandyRaySpinsTheOtherWayAndLeavesAfterOnePointNineSecondsShown) {
  Stage stage;
  platform::SceneObject& ray = stage.scene.CreateObject("Ray");
  ray.AddComponent<RayCandy>().Speed = 10;
  stage.runner.RunFrames(1);
  EXPECT_LT(ray.LocalRotation(), 0);
  stage.runner.RunFrames(10);
  // Hidden before its time and shown again: its 1.9 seconds start anew.
  ray.SetActive(false);
  stage.runner.RunFrames(5);
  ray.SetActive(true);
  // The ray was shown for 1.1 seconds before it was hidden. These 18 frames add 1.8, which would
  // be far past 1.9 if the time carried on, but is still short of it when counted anew. The 3
  // frames after that reach 2.1.
  stage.runner.RunFrames(18);
  ASSERT_NE(stage.scene.Find("Ray"), nullptr);
  stage.runner.RunFrames(3);
  EXPECT_EQ(stage.scene.Find("Ray"), nullptr);
}

TEST(SeasonalTest, ACaptionFollowsItsOwnButtonsFlagOnly) {
  Stage stage;
  platform::SceneObject& holder = stage.scene.CreateObject("Holder");
  platform::SceneObject& object = holder.AddChild("Button");
  auto& button = object.AddComponent<platform::Button>();
  auto& caption = object.AddChild("Caption").AddComponent<platform::Label>();
  object.AddComponent<TextTint>();
  // The caption takes its colour during a frame, so one frame runs after each change of the flag
  // before the colour is read.
  stage.runner.RunFrames(1);
  EXPECT_EQ(caption.GetColor(), platform::Color::White());
  button.SetInteractable(false);
  stage.runner.RunFrames(1);
  EXPECT_EQ(caption.GetColor(), platform::Color::Grey());
  button.SetInteractable(true);
  stage.runner.RunFrames(1);
  EXPECT_EQ(caption.GetColor(), platform::Color::White());
}

// Ids instead of pointers, because the lists are compared after some of the objects may have been
// destroyed.
std::vector<std::uint64_t> Ids(const platform::SceneObject& parent) {
  std::vector<std::uint64_t> ids;
  for (const auto& child : parent.Children()) ids.push_back(child->Id());
  return ids;
}

// Every object that was a child of `parent` at some frame of the next `seconds`.
std::vector<std::uint64_t> SeenDuring(testing::Game& game, const platform::SceneObject& parent, double seconds) {
  std::vector<std::uint64_t> seen;
  // Counts 60 frames to a second, so 6 seconds are 360 looks. Each look comes before its frame
  // runs, which means that a child appearing in the very last frame is not in the result.
  const int frames = static_cast<int>(seconds * 60);
  for (int i = 0; i < frames; ++i) {
    for (const std::uint64_t id : Ids(parent))
      if (std::find(seen.begin(), seen.end(), id) == seen.end()) seen.push_back(id);
    game.runner().RunFrames(1);
  }
  return seen;
}

// Opening a box must also stop a burst that the layer is already waiting to lay, not just the ones
// after it. The layer is watched for 20 seconds while stopped, then for 10 seconds after the box
// is shut.
TEST(SeasonalTest, StoppingTheCandyLayerWhileItWaitsLaysNoCandy) {
  testing::Game game;
  game.Start();
  GameManager& gm = game.gm();
  platform::SceneObject& candy = *gm.CandyBackgroudPanel;
  ASSERT_FALSE(SeenDuring(game, candy, 6).empty()) << "a burst within the first countdown";
  game.runner().RunSeconds(1);  // in the middle of a wait
  gm.ChestPanelElements_ON(0);
  // Candy laid before the stop may stay on screen, so its ids are noted here and only an id
  // outside this list counts as a new burst.
  const std::vector<std::uint64_t> before = Ids(candy);
  for (const std::uint64_t id : SeenDuring(game, candy, 20))
    EXPECT_NE(std::find(before.begin(), before.end(), id), before.end()) << "a burst laid while stopped";
  gm.ChestPanelElements_OFF();
  bool laid = false;
  for (const std::uint64_t id : SeenDuring(game, candy, 10))
    laid = laid || std::find(before.begin(), before.end(), id) == before.end();
  EXPECT_TRUE(laid) << "it comes back once the box is open";
}

TEST(SeasonalTest, AnHourOfPlayKeepsTheSceneTheSameSize) {
  testing::Game game;
  game.Start();
  // A std::function, because the lambda has to call itself by name. It counts the object and
  // everything below it.
  std::function<std::size_t(const platform::SceneObject&)> count = [&](const platform::SceneObject& o) {
    std::size_t n = 1;
    for (const auto& child : o.Children()) n += count(*child);
    return n;
  };
  const auto objects = [&] {
    std::size_t n = 0;
    for (const auto& root : game.scene().Roots()) n += count(*root);
    return n;
  };
  // Quarter-second frames, so that an hour passes quickly.
  platform::HeadlessRunner coarse(game.scene(), game.services.clock, 0.25);
  // The size is first taken after two minutes, when the layers have had time to fill, so that
  // their normal content is not mistaken for growth.
  coarse.RunSeconds(120);
  const std::size_t early = objects();
  // 58 rounds of 20 and 40 seconds are 3480 seconds; with the 120 before them they make the 3600
  // of an hour.
  for (int minute = 0; minute < 58; ++minute) {
    // Now and then a box is opened and shut again, and a panel covers the main screen.
    game.gm().ChestPanelElements_ON(0);
    game.gm().MainPanelElements_OFF();
    coarse.RunSeconds(20);
    game.gm().MainPanelElements_ON();
    game.gm().ChestPanelElements_OFF();
    coarse.RunSeconds(40);
  }
  ASSERT_GE(game.scene().Time().nowMicros, std::int64_t{3600} * 1000000) << "an hour has passed";
  // The two counts may fall at different moments of a burst, hence the allowance of 12. A single
  // object left behind in each round would add 58 and fail.
  EXPECT_LE(objects(), early + 12) << "objects after two minutes: " << early << ", after an hour: " << objects();
}

}  // namespace
}  // namespace scrappers
