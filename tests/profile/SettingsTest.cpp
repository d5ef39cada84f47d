#include <gtest/gtest.h>

#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "profile/SettingsController.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    Language table;
    table.ON_OFF = {"On", "Off"};
    ReplaceLang(table);
  }
  Game game;
  SettingsController& settings() { return *game.main().settings; }
};

TEST_F(SettingsTest, TheSwitchesFlipAndEverySourceFollowsWithinAFrame) {
  auto& music = *game.Object("Music").GetComponent<platform::AudioSource>();
  settings().MusicButton();
  EXPECT_FALSE(music.Muted());  // nothing happens until the next frame
  game.runner().RunFrames(1);
  EXPECT_TRUE(music.Muted());
  EXPECT_EQ(settings().MusicImage->picture, settings().Off);
  EXPECT_EQ(settings().MusicText->Text(), "Off");

  settings().MusicButton();
  game.runner().RunFrames(1);
  EXPECT_FALSE(music.Muted());
  EXPECT_EQ(settings().MusicText->Text(), "On");

  settings().SfxButton();
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.Object("GameManager").GetComponent<platform::AudioSource>()->Muted());
  EXPECT_FALSE(music.Muted());
}

TEST_F(SettingsTest, ASourceStartedWhileMutedIsMutedOnTheNextFrame) {
  settings().MusicButton();
  game.runner().RunFrames(1);
  auto& late = game.scene().CreateObject("LateMusic").AddComponent<platform::AudioSource>();
  settings().Music.push_back(&late);
  game.runner().RunFrames(1);
  EXPECT_TRUE(late.Muted());
}

TEST_F(SettingsTest, TheResetClearsProgressButKeepsTheNicknameAndTickets) {
  GameManager& gm = game.gm();
  gm.PlayerName = "Clank";
  gm.Tickets = 9;
  gm.Coins = gm.Gems = gm.Stars = 500;
  gm.ScrapperHave[30] = true;
  gm.ScrapperLevel[30] = 11;
  gm.ScrapperStarPower[30] = true;
  gm.ScrapperLevelRank[30] = 20;
  gm.qDone[3] = gm.qRewardGiven[3] = true;
  gm.qCurrentValue[8] = 4;
  gm.Ad[2] = true;
  gm.Level = 14;
  gm.LevelLeague = 6;
  gm.IconIndex = 30;
  gm.Music = gm.Sfx = false;
  gm.MoneyLine();
  settings().Reset();
  EXPECT_EQ(gm.PlayerName, "Clank");
  EXPECT_EQ(gm.Tickets, 9);
  EXPECT_EQ(gm.Coins + gm.Gems + gm.Stars, 0);
  EXPECT_EQ(gm.ScrappersCount(), 0);
  EXPECT_EQ(gm.ScrapperLevel[30], 1);
  EXPECT_FALSE(gm.ScrapperStarPower[30]);
  EXPECT_EQ(gm.ScrapperLevelRank[30], 1);
  EXPECT_FALSE(gm.qDone[3] || gm.qRewardGiven[3] || gm.Ad[2]);
  EXPECT_EQ(gm.qCurrentValue[8], 0);
  EXPECT_EQ(gm.Level + gm.LevelLeague, 2);
  EXPECT_EQ(gm.IconIndex, 0);
  EXPECT_TRUE(gm.Music && gm.Sfx);
  EXPECT_EQ(gm.CoinsTexts[0]->Text(), "500");  // labels wait for their next refresh
  EXPECT_FALSE(game.services.store.HasKey("SAVEDATA"));  // and nothing is stored until a pause

  // Killed without a pause, the old progress stays; with a pause, the reset state is stored.
  game.runner().Pause();
  game.Restart();
  EXPECT_EQ(game.gm().ScrappersCount(), 0);
  EXPECT_EQ(game.gm().PlayerName, "Clank");
}

}  // namespace
}  // namespace scrappers
