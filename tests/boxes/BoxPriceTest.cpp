// The box prices come from one table, the boxes' content: the purchase charges what the box
// buttons say.
#include <gtest/gtest.h>

#include "boxes/BoxPrice.h"
#include "boxes/OpenScript.h"
#include "localisation/Lang.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "progress/QuestCounters.h"
#include "scene/MainScene.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

namespace counters = quest_counters;

// A box whose content price changes costs the new price at the button and in the caption.
TEST(BoxPrice, TheCaptionAndThePurchaseFollowTheContent) {
  // Changed before the scene is built, because BuildMainScene receives the content and both the
  // caption and the purchase have to follow it.
  Content content = testing::ShippedContent();
  content.Boxes[1].Price = 150;
  content.Boxes[1].IsGem = true;
  platform::TestServices services;
  // The language table is shared by the whole process, and other tests replace it.
  ResetLang();
  platform::Scene scene(services.Get());
  const MainScene main = BuildMainScene(scene, content);
  platform::HeadlessRunner runner(scene, services.clock);
  // The captions are read only after a first frame has run.
  runner.RunFrames(1);

  platform::SceneObject& button = *scene.Find("Box1", true);
  EXPECT_EQ(button.FindDescendant("Price")->GetComponent<platform::Label>()->Text(), "150");
  EXPECT_EQ(button.FindDescendant("PriceIcon")->GetComponent<platform::Image>()->picture.name, "currency/gems");

  GameManager& gm = *main.gm;
  // Coins are plentiful, so a charge in the wrong currency would show. Gems are exactly 150, so
  // the right charge leaves 0.
  gm.Coins = 1000;
  gm.Gems = 150;
  main.os->OpenBox(1);
  EXPECT_EQ(gm.Coins, 1000);
  EXPECT_EQ(gm.Gems, 0);
  // The counter follows the currency and not the box number: box 1 now counts as a gem box.
  EXPECT_EQ(gm.qCurrentValue[counters::kGemBoxes], 1);
  EXPECT_EQ(gm.qCurrentValue[counters::kCoinBoxes], 0);
}

}  // namespace
}  // namespace scrappers
