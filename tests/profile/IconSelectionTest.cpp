/*
 * Follows the choice of a profile icon from the selection panel to the picture, the sound and the
 * saved data. Choosing and confirming are separate steps: ChangeIcon sets the candidate and
 * IconSelect accepts or refuses it, depending on whether that scrapper is owned.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

class IconSelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    // Own texts are put in place of the loaded ones, so the expected alert does not depend on a
    // translation.
    Language table;
    table.UNABLE_PANEL_TXT = "Still missing:";
    table.ScrappersNames[20] = "Hexwhistle";
    ReplaceLang(table);
    testing::OwnOnly(game.gm(), {0, 7});
    game.Object("SelectIconPanel").SetActive(true);
  }
  testing::Game game;
};

TEST_F(IconSelectionTest, AnOwnedScrapperBecomesTheProfileAndSpeaks) {
  game.gm().ChangeIcon(7);
  game.gm().IconSelect();
  EXPECT_FALSE(game.Object("SelectIconPanel").ActiveSelf());
  EXPECT_EQ(game.gm().CurrentIcon->picture, game.gm().BSO[7].Icon);
  // Only the folder is compared, which ties the voice to scrapper 7 without fixing the clip.
  EXPECT_TRUE(game.services.audio.played.back().clip.starts_with("sound/voice/7/"));
}

TEST_F(IconSelectionTest, AScrapperNotOwnedIsRefusedButStaysChosen) {
  game.gm().ChangeIcon(20);
  game.gm().IconSelect();
  EXPECT_TRUE(game.Object("SelectIconPanel").ActiveSelf());
  platform::SceneObject& alerts = *game.gm().CanvasTransform;
  // A new alert is added as the last child of the canvas.
  EXPECT_EQ(alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text(),
            "Still missing: Hexwhistle");
  EXPECT_EQ(game.services.audio.played.back().clip, "sound/refuse");
  game.runner().Pause();
  // Pausing writes the save, and the refused index is in it: the refusal does not restore the
  // earlier choice.
  EXPECT_EQ(platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")).IconIndex, 20);
}

TEST_F(IconSelectionTest, AColourButtonTintsTheBackgroundForThisRunOnly) {
  game.gm().Change(2);
  EXPECT_EQ(game.gm().Background->color, game.gm().Colors[2]);
  // Saves before restarting, so a colour kept in the save would come back.
  game.runner().Pause();
  game.Restart();
  EXPECT_EQ(game.gm().Background->color, platform::Color::White());
}

}  // namespace
}  // namespace scrappers
