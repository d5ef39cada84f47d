/*
 * Follows the choice of a profile scrapper and of a background colour from the tap to what is
 * stored. ChangeIcon marks a scrapper as tapped, and IconSelect then accepts or refuses it
 * depending on whether the player owns it. The tests look at the panel, the header picture, the
 * grid colours and the last sound played. Pause followed by Restart shows what survives in the
 * store.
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
  // The texts are replaced after Start. Scrappers 0 and 7 are owned and 20 is not, which gives
  // each test a choice that is accepted and one that is refused.
  void SetUp() override {
    game.Start();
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
  // Just the folder is compared, so whichever line of scrapper 7 is played will do.
  EXPECT_TRUE(game.services.audio.played.back().clip.starts_with("sound/voice/7/"));
}

// A refusal leaves nothing behind: not the stored choice, not the header after a restart.
TEST_F(IconSelectionTest, AScrapperNotOwnedIsRefusedAndTheProfileStaysAsItWas) {
  game.gm().IconIndex = 7;
  game.gm().OpenIconChoice();
  game.gm().ChangeIcon(20);
  game.gm().IconSelect();
  // The panel stays open after a refusal, so the player can tap another scrapper.
  EXPECT_TRUE(game.Object("SelectIconPanel").ActiveSelf());
  platform::SceneObject& alerts = *game.gm().CanvasTransform;
  // Alerts are added as children of this object, so the newest is the last child. Its text is the
  // panel's caption followed by the name of scrapper 20.
  EXPECT_EQ(alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text(),
            "Still missing: Hexwhistle");
  EXPECT_EQ(game.services.audio.played.back().clip, "sound/refuse");
  EXPECT_EQ(game.gm().IconIndex, 7);
  game.runner().Pause();
  // The pause writes the record, and it is read straight from the store, so a wrong index cannot
  // hide behind a repair at the next start.
  EXPECT_EQ(platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")).IconIndex, 7);
  game.Restart();
  game.runner().RunFrames(1);
  EXPECT_EQ(game.gm().CurrentIcon->picture, game.gm().BSO[7].Icon);
}

// The grid shows which scrapper is the profile one and which was tapped, each in its own face.
TEST_F(IconSelectionTest, TheGridMarksTheProfileScrapperAndTheTappedOne) {
  GameManager& gm = game.gm();
  gm.IconIndex = 7;
  gm.OpenIconChoice();
  // Reads the colour anew at each call, as the same cells are compared before and after each tap.
  // Using at makes a missing cell throw instead of reading past the end.
  const auto face = [&](std::size_t i) { return gm.IconCells.at(i)->color; };
  // Cell 7 is both the profile scrapper and the tapped one here, and the tapped face wins.
  EXPECT_EQ(face(7), gm.IconTappedFace) << "opens on the profile scrapper";
  gm.ChangeIcon(0);
  EXPECT_EQ(face(0), gm.IconTappedFace);
  EXPECT_EQ(face(7), gm.IconCurrentFace);
  EXPECT_EQ(face(20), gm.IconCellFace);
  // Without these two the comparisons above would also pass if all the faces had the same colour.
  EXPECT_NE(gm.IconTappedFace, gm.IconCurrentFace);
  EXPECT_NE(gm.IconCurrentFace, gm.IconCellFace);
  gm.IconSelect();
  EXPECT_EQ(gm.IconIndex, 0);
  // Once 0 is the profile scrapper, 7 loses its mark and looks like any other cell.
  EXPECT_EQ(face(7), gm.IconCellFace);
}

// The tint of the background picture, whose navy is dark to begin with: none may darken it much,
// and the first gives back the look the game starts with.
TEST_F(IconSelectionTest, EveryBackgroundKeepsTheNavyLightAndTheFirstIsTheStartingLook) {
  // The weights add up to 1, so white gives 1 and a plain grey gives its own level: the bound of
  // 0.6 below is a grey of 0.6.
  const auto luminance = [](platform::Color c) { return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b; };
  const platform::Color start = game.gm().Background->color;
  ASSERT_FALSE(game.gm().Colors.empty());
  // Runs from the last colour down to the first, so that the loop ends with the first one applied
  // and the check after it compares that with the starting look. Testing before decrementing keeps
  // the unsigned index from wrapping at 0.
  for (std::size_t i = game.gm().Colors.size(); i-- > 0;) {
    SCOPED_TRACE(i);
    game.runner().RunFrames(35);
    ASSERT_TRUE(game.runner().Press("Colour" + std::to_string(i)));
    const platform::Color tint = game.gm().Background->color;
    EXPECT_EQ(tint, game.gm().Colors[i]);
    EXPECT_GE(luminance(tint), 0.6) << "a tint that dims the navy hides the panels on it";
  }
  EXPECT_EQ(game.gm().Background->color, start);
}

TEST_F(IconSelectionTest, AColourButtonTintsTheBackgroundForThisRunOnly) {
  game.gm().Change(2);
  EXPECT_EQ(game.gm().Background->color, game.gm().Colors[2]);
  game.runner().Pause();
  game.Restart();
  // The tint is gone although the pause saved the progress, so it is not part of what is stored.
  EXPECT_EQ(game.gm().Background->color, platform::Color::White());
}

}  // namespace
}  // namespace scrappers
