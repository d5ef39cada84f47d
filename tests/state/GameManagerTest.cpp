/*
 * Drives the GameManager of a fully started game and watches what reaches the scene. The tests set
 * its public fields, call a method or let frames pass, then read panels, labels, running routines,
 * played sounds and the store. Every test starts its own game, so nothing carries over between
 * them.
 */
#include <gtest/gtest.h>

#include "platform/ui/Label.h"
#include "profile/Delete.h"
#include "profile/SettingsController.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

class GameManagerTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  Game game;
  bool CandyShown() { return game.Object("Candy").ActiveSelf(); }
};

struct CandyCase {
  std::int32_t coins, gems, stars, kind;
  bool leaves;
};

TEST_F(GameManagerTest, TheCandyLayerLeavesByTheBoxKindsOwnThresholds) {
  // Kind 1 turns at 200 coins, with 199 just short. The two rows with 150 gems show that kind 2
  // looks at gems while kind 3 ignores them and goes by stars. Kind 0 needs nothing; kinds 4 and
  // -1 keep the layer whatever the player owns.
  const CandyCase cases[] = {
      {0, 0, 0, 0, true},      {199, 0, 0, 1, false}, {200, 0, 0, 1, true}, {0, 150, 0, 2, true},
      {0, 150, 0, 3, false},   {0, 0, 50, 3, true},   {9999, 9999, 9999, 4, false},
      {9999, 9999, 9999, -1, false},
  };
  GameManager& gm = game.gm();
  for (const CandyCase& c : cases) {
    SCOPED_TRACE(c.kind);
    // Puts the layer and its routine back after the previous case, which may have sent them away.
    gm.ChestPanelElements_OFF();
    gm.Coins = c.coins;
    gm.Gems = c.gems;
    gm.Stars = c.stars;
    gm.ChestPanelElements_ON(c.kind);
    EXPECT_EQ(gm.CoinsTexts[0]->Text(), std::to_string(c.coins));  // always refreshed
    EXPECT_EQ(CandyShown(), !c.leaves);
    // The candy routine, started again when a box closes, runs on unless the box sends the layer away.
    EXPECT_EQ(game.scene().Routines().CountRunning(gm, "CandyBackg") > 0, !c.leaves);
  }
}

TEST_F(GameManagerTest, MoneyLineWritesPlainDecimalNumbers) {
  GameManager& gm = game.gm();
  gm.Coins = 1234567;
  gm.Gems = -3;
  gm.Stars = 0;
  gm.MoneyLine();
  EXPECT_EQ(gm.CoinsTexts[0]->Text(), "1234567");
  EXPECT_EQ(gm.GemsTexts[0]->Text(), "-3");
  EXPECT_EQ(gm.StarsTexts[0]->Text(), "0");
}

TEST_F(GameManagerTest, AnAlertTakesTheFontOfTheStoredLanguage) {
  const std::pair<const char*, const char*> cases[] = {
      {"AR", "font/arabic"}, {"RU", "font/cyrillic"}, {"ZH", "font/chinese"}, {"CN", "font/chinese"},
      {"HI", "font/devanagari"}, {"FR", "font/latin"}, {"", "font/latin"},
  };
  for (const auto& [code, font] : cases) {
    game.services.store.SetString("Language", code);
    game.gm().Alert("Not enough coins");
    platform::SceneObject& alerts = *game.gm().CanvasTransform;
    // The newest alert is the last child. No frames run in this loop, so earlier alerts do not
    // expire and all seven are still there at the end.
    const auto* label = alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>();
    EXPECT_EQ(label->GetFont().name, font) << code;
    EXPECT_EQ(label->Text(), "Not enough coins");
  }
  EXPECT_EQ(game.gm().CanvasTransform->ChildCount(), 7u);  // each alert is its own object
}

TEST_F(GameManagerTest, LeavingTheMainScreenShowsTheBackdrop) {
  GameManager& gm = game.gm();
  gm.MainPanelElements_OFF();
  EXPECT_FALSE(game.Object("MainPanel").ActiveSelf());
  EXPECT_TRUE(game.Object("Blue").ActiveSelf());
  EXPECT_GT(game.scene().Routines().CountRunning(gm, "SpawnSkullsPanel"), 0u);
  gm.MainPanelElements_ON();
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());
  EXPECT_FALSE(game.Object("Blue").ActiveSelf());
  EXPECT_FALSE(gm.SkullPos2);
  EXPECT_EQ(game.scene().Routines().CountRunning(gm, "SpawnSkullsPanel"), 0u);
  // The profile scrapper says one of its lines.
  const auto& played = game.services.audio.played;
  ASSERT_FALSE(played.empty());
  EXPECT_EQ(played.back().source, "GameManager");
  // Only the folder of the profile scrapper is compared, since any of its lines may be played.
  EXPECT_EQ(played.back().clip.rfind("sound/voice/" + std::to_string(gm.IconIndex) + "/", 0), 0u);
}

TEST_F(GameManagerTest, TheCountdownsRunOnlyWhileTheirFlagsAreSet) {
  GameManager& gm = game.gm();
  // The layers' routines flip these flags themselves; here the countdowns are on their own.
  gm.StopRoutines("CandyBackg");
  gm.StopRoutines("SpawnSkullsPanel");
  gm.SkullPos2 = true;
  gm.TimerSkull = 1;
  gm.SkullCandy = false;
  gm.TimeCandy = 1;
  // Thirty frames take half a second off the skull countdown, from 1 to 0.5, while the candy
  // countdown stands still with its flag off.
  game.runner().RunFrames(30);
  EXPECT_NEAR(gm.TimerSkull, 0.5f, 1e-3);
  EXPECT_FLOAT_EQ(gm.TimeCandy, 1);
  // From zero, a single frame must start the countdown again at its full value.
  gm.TimerSkull = 0;
  game.runner().RunFrames(1);
  EXPECT_FLOAT_EQ(gm.TimerSkull, gm.TimeSkullValue);
}

TEST_F(GameManagerTest, AWipedStoreGivesAFirstStartNextTime) {
  game.runner().Pause();
  game.main().wipe->DeleteStore();
  EXPECT_FALSE(game.services.store.HasKey("SAVEDATA"));
  game.runner().Pause();  // the running game still saves
  EXPECT_TRUE(game.services.store.HasKey("SAVEDATA"));
  // The save made after the wipe must not bring the old player back: SAVEDATA exists again, yet
  // the restart opens the nickname panel.
  game.Restart();
  EXPECT_TRUE(game.Object("NicknamePanel").ActiveSelf());
}

}  // namespace
}  // namespace scrappers
