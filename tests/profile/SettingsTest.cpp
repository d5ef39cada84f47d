/*
 * Drives the settings panel inside a running game scene and checks what reaches the labels, the
 * audio sources, the GameManager and the key-value store. A test sets up a state, presses a button
 * or calls the controller, runs frames where the effect waits for one, and then reads the result
 * back. Which effects are immediate and which need a frame is part of what is checked. Restart
 * plays the part of a kill: only what the store holds comes back, so a test that wants the current
 * record kept calls Pause first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/audio/Audio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "boxes/OpenScript.h"
#include "platform/ui/Button.h"
#include "history/BoxHistoryKeeper.h"
#include "history/StoredBoxHistory.h"
#include "platform/input/KeyBindings.h"
#include "profile/ControlsController.h"
#include "profile/ResetConfirmation.h"
#include "profile/SettingsController.h"
#include "progress/QuestCounters.h"
#include "support/OpenBoxes.h"
#include "roster/ScrapperScript.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;

// The settings controller is looked up on each call rather than kept in a member, so no test
// relies on a pointer taken before a Restart.
class SettingsTest : public ::testing::Test {
 protected:
  // The texts are replaced after Start, so the checks for "On" and "Off" read this table.
  // ReplaceLang takes a whole table: texts not set here stay as a default Language has them.
  void SetUp() override {
    game.Start();
    Language table;
    table.ON_OFF = {"On", "Off"};
    ReplaceLang(table);
  }
  Game game;
  SettingsController& settings() { return *game.main().settings; }
  // A press that the button refuses fails the test and names the button, so a control that is out
  // of use cannot pass unnoticed. The test still runs on after such a failure.
  void Press(std::string_view button) { EXPECT_TRUE(game.Object(button).GetComponent<platform::Button>()->Press()) << button; }
  bool Shown(std::string_view object) { return game.Object(object).ActiveInHierarchy(); }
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

  // The two switches are independent: the effects source is muted here while the music, switched
  // back on above, stays audible.
  settings().SfxButton();
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.Object("GameManager").GetComponent<platform::AudioSource>()->Muted());
  EXPECT_FALSE(music.Muted());
}

TEST_F(SettingsTest, ASourceStartedWhileMutedIsMutedOnTheNextFrame) {
  settings().MusicButton();
  game.runner().RunFrames(1);
  // This source did not exist when the switch was flipped. It is muted only if the controller
  // applies the state to its list on later frames too, not just at the moment of the flip.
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
  gm.qCurrentValue[quest_counters::kCoinBoxes] = 4;
  gm.Ad[2] = true;
  gm.Level = 14;
  gm.LevelLeague = 6;
  gm.IconIndex = 30;
  gm.Music = gm.Sfx = false;
  // Puts the 500 on the coin labels, so that the check after the reset can tell an untouched label
  // from a refreshed one.
  gm.MoneyLine();
  const std::string stored = game.services.store.GetString("SAVEDATA");
  // Called directly, without the confirmation buttons, this changes the values in memory only.
  // Refreshing the screens and storing the result belong to the confirmed path, tested next.
  settings().Reset();
  EXPECT_EQ(gm.PlayerName, "Clank");
  EXPECT_EQ(gm.Tickets, 9);
  EXPECT_EQ(gm.Coins + gm.Gems + gm.Stars, 0);
  EXPECT_EQ(gm.ScrappersCount(), 0);
  EXPECT_EQ(gm.ScrapperLevel[30], 1);
  EXPECT_FALSE(gm.ScrapperStarPower[30]);
  EXPECT_EQ(gm.ScrapperLevelRank[30], 1);
  EXPECT_FALSE(gm.qDone[3] || gm.qRewardGiven[3] || gm.Ad[2]);
  EXPECT_EQ(gm.qCurrentValue[quest_counters::kCoinBoxes], 0);
  // Level and league both go back to 1, not to 0, hence 1 + 1 = 2.
  EXPECT_EQ(gm.Level + gm.LevelLeague, 2);
  EXPECT_EQ(gm.IconIndex, 0);
  EXPECT_TRUE(gm.Music && gm.Sfx);
  EXPECT_EQ(gm.CoinsTexts[0]->Text(), "500");  // labels wait for their next refresh
  EXPECT_EQ(game.services.store.GetString("SAVEDATA"), stored);  // the reset itself stores nothing

  // Killed without a pause, the old progress stays; with a pause, the reset state is stored.
  game.runner().Pause();
  // The new run reads the store, so the empty roster and the nickname below show what the pause
  // wrote.
  game.Restart();
  EXPECT_EQ(game.gm().ScrappersCount(), 0);
  EXPECT_EQ(game.gm().PlayerName, "Clank");
}

TEST_F(SettingsTest, AConfirmedResetClosesThePanelsAndEveryScreenShowsTheResetState) {
  GameManager& gm = game.gm();
  gm.NicknamePanel->SetActive(false);
  testing::OwnOnly(gm, {0, 5, 9});
  gm.IconIndex = 5;
  gm.Coins = 777;
  gm.CurrentTrophys = 40;
  gm.MainPanelElements_ON();
  auto& roster = *game.Object("ScrappersPage").GetComponent<ScrapperScript>();
  roster.Build();
  BoxHistoryKeeper& history = *game.main().os->History;
  testing::OpenToTheEnd(*game.main().os, 4);
  game.runner().RunFrames(1);
  // A copy, taken before the reset empties the keeper; it is compared later with the history kept
  // aside.
  const history::Entries opened = history.Entries();
  ASSERT_EQ(opened.size(), 1u);
  // Opening the box may have changed the coins. They are set again because the record kept aside
  // must read exactly 777.
  gm.Coins = 777;
  game.Object("SettingsPanel").SetActive(true);

  // RESET0 only brings up the question; RESET1 is the answer that carries out the reset.
  Press("RESET0");
  EXPECT_TRUE(Shown("ResetConfirm"));
  Press("RESET1");
  EXPECT_FALSE(Shown("ResetConfirm"));
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_TRUE(Shown("MainPanel"));
  // No frame has run since the press, so the confirmed reset itself must refresh these labels and
  // pictures.
  EXPECT_EQ(gm.CoinsTexts[0]->Text(), "0");
  EXPECT_EQ(gm.CurrentTrophystext->Text(), "0");
  EXPECT_EQ(gm.CurrentIcon->picture, gm.BSO[0].IconUnb);
  EXPECT_EQ(gm.CurrentScrapper->picture, gm.BSO[0].IDFullySprite[0]);
  // Both lists must be rebuilt: with nothing owned, the first is empty and the second holds every
  // entry of BSO.
  EXPECT_TRUE(gm.AbleScrapalList.empty());
  EXPECT_EQ(gm.UnableScrapalList.size(), gm.BSO.size());
  EXPECT_TRUE(roster.ScrappersCountText->Text().ends_with(" 0/68"));
  for (const std::size_t entry : {0u, 5u, 9u}) EXPECT_TRUE(roster.UnAblePanel[entry]->ActiveSelf()) << entry;
  // It is stored within the frame, so that a kill keeps it.
  game.runner().RunFrames(1);
  const auto stored = platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA"));
  EXPECT_EQ(stored.Coins, 0);
  EXPECT_FALSE(stored.ScrapperHave[5]);
  // The box history and the luck it shows start anew too; both are kept aside, as an import
  // keeps what it replaces.
  EXPECT_TRUE(history.Entries().empty());
  // The fallback to an empty read lets a missing history pass as well as a stored empty one.
  EXPECT_TRUE(history::ReadStoredBoxHistory(game.services.store).value_or(history::BoxHistoryRead{}).entries.empty());
  EXPECT_EQ(history::ReadBoxHistory(game.services.store.GetString(kHistoryBeforeResetKey)).entries, opened);
  EXPECT_EQ(platform::json::Parse<PlayerData>(game.services.store.GetString(kRecordBeforeResetKey)).Coins, 777);

  // The next box draws from the rebuilt lists: its first scrapper item is a new scrapper.
  OpenScript& os = *game.main().os;
  // The pages are stepped through in the order a player sees them. With no scrapper owned, the
  // first one drawn has to be new, and the count goes from 0 to 1.
  gm.ChestPanelElements_ON(0);
  os.OpenBox(0);
  os.MoneyPage();
  os.ScrapperPage();
  EXPECT_TRUE(os.NewScrapperPanel->ActiveSelf());
  EXPECT_EQ(gm.ScrappersCount(), 1);
}

TEST_F(SettingsTest, TheTextSizeStepsRoundItsThreeSizesIsStoredAtOnceAndHoldsFromTheNextStart) {
  Press("SettingsButton");
  const platform::Label& shown = *settings().TextSizeText;
  // From the starting 100 the presses give 125, 150, then round to 100, then 125. The fourth press
  // leaves a size other than the default, so the restart below can show that it was really read
  // back.
  for (const auto& [percent, text] : {std::pair{125, "125%"}, std::pair{150, "150%"}, std::pair{100, "100%"},
                                      std::pair{125, "125%"}}) {
    Press("TextSizeButton");
    game.runner().RunFrames(1);
    EXPECT_EQ(game.scene().TextSize().Percent(), percent);
    // The fallback of -1 tells a key that was never written from a stored size.
    EXPECT_EQ(game.services.store.GetInt(kTextSizeKey, -1), percent);
    EXPECT_EQ(shown.Text(), text);
  }
  game.Restart();  // as after a kill: nothing else was saved
  EXPECT_EQ(game.scene().TextSize().Percent(), 125);
  game.services.store.SetInt(kTextSizeKey, 7);  // not a size the game offers
  game.Restart();
  // The size was 125 before this restart, so 100 shows a fall back to the default and not to the
  // last good size.
  EXPECT_EQ(game.scene().TextSize().Percent(), 100);
}

TEST_F(SettingsTest, TheFullscreenSwitchAsksTheWindowAndShowsItsState) {
  Press("SettingsButton");
  Press("FullscreenButton");
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.scene().Fullscreen().On());
  EXPECT_EQ(settings().FullscreenImage->picture, settings().On);
  EXPECT_EQ(settings().FullscreenText->Text(), "On");
  Press("FullscreenButton");
  game.runner().RunFrames(1);
  EXPECT_FALSE(game.scene().Fullscreen().On());
  EXPECT_EQ(settings().FullscreenText->Text(), "Off");
}

// "Delete all data" asks first, saying what goes; confirmed, the store keeps only the language
// and the game begins again as a new player would, nickname panel and all.
TEST_F(SettingsTest, DeleteAllDataAsksFirstThenWipesTheStoreAndBeginsAnew) {
  // Starts from the current table so that the texts set by the fixture survive; only the warning
  // is changed.
  Language table = Lang();
  table.DELETE_WARNING = "Everything goes";
  ReplaceLang(table);
  GameManager& gm = game.gm();
  platform::MemoryStore& store = game.services.store;
  gm.NicknamePanel->SetActive(false);
  store.SetString("Language", "FR");
  store.SetInt("NicknameChosen", 1);
  gm.PlayerName = "Clank";
  testing::OwnOnly(gm, {0, 5, 9});
  gm.Coins = 777;
  testing::OpenToTheEnd(*game.main().os, 4);
  settings().MotionButton();
  // The changed key goes both into the store and into the live bindings, because the deletion has
  // to undo it in both places.
  platform::KeyBindings::Table rebound = platform::KeyBindings::Defaults();
  rebound[static_cast<std::size_t>(platform::Key::Back)] = "Backspace";
  store.SetString(kControlsKey, KeysToText(rebound));
  game.scene().Keys().SetAll(rebound);
  game.runner().RunFrames(2);
  ASSERT_FALSE(game.main().os->History->Entries().empty());
  game.Object("SettingsPanel").SetActive(true);

  Press("DeleteAll");
  game.runner().RunFrames(1);
  EXPECT_TRUE(Shown("DeleteConfirm"));
  EXPECT_EQ(game.Object("DELETE_WARNING").GetComponent<platform::Label>()->Text(), "Everything goes");
  // The first round answers no, and must leave both the values in memory and the store as they
  // were.
  Press("DeleteNo");
  EXPECT_FALSE(Shown("DeleteConfirm"));
  EXPECT_EQ(gm.Coins, 777);
  EXPECT_TRUE(store.HasKey("NicknameChosen"));

  Press("DeleteAll");
  Press("DeleteYes");
  EXPECT_FALSE(Shown("DeleteConfirm"));
  EXPECT_FALSE(Shown("SettingsPanel"));
  EXPECT_TRUE(Shown("NicknamePanel"));
  // The expected values come from the shipped content, so the test keeps holding when the starting
  // amounts are changed there.
  const StartingState& start = testing::ShippedContent().Start;
  EXPECT_EQ(gm.Coins, start.Coins);
  EXPECT_EQ(gm.PlayerName, start.PlayerName);
  EXPECT_EQ(gm.ScrappersCount(), static_cast<std::int32_t>(start.OwnedScrappers.size()));
  EXPECT_TRUE(game.main().os->History->Entries().empty());
  EXPECT_FALSE(game.scene().Motion().Reduced());
  EXPECT_EQ(game.scene().Keys().All(), platform::KeyBindings::Defaults()) << "the player's keys go with the rest";
  std::vector<std::string> keys;
  store.ForEach([&](const std::string& key, const auto&) { keys.push_back(key); });
  // Sorted so that the comparison does not depend on the order in which the store visits its keys.
  // The list is exact: a leftover such as NicknameChosen or the stored controls fails it.
  std::sort(keys.begin(), keys.end());
  EXPECT_EQ(keys, (std::vector<std::string>{"FIRST", "Language", "SAVEDATA"}));
  EXPECT_EQ(store.GetString("Language"), "FR");
  game.runner().Pause();
  game.Restart();
  EXPECT_TRUE(game.Object("NicknamePanel").ActiveSelf()) << "until a nickname is confirmed again";
  EXPECT_EQ(game.gm().Coins, start.Coins);
}

TEST_F(SettingsTest, ItsRowsAreMirroredInArabicAndTurnBackWhenTheLanguageChanges) {
  Press("SettingsButton");
  game.services.store.SetString("Language", "HI");  // the language button's next is Arabic
  struct Row {
    const char* caption;
    const char* control;
  };
  // LanguageButton stands in two rows because two captions belong to it, and each must lie on the
  // proper side.
  const Row rows[] = {{"Settings0Caption", "Settings0Button"},
                      {"Settings1Caption", "Settings1Button"},
                      {"Settings2Caption", "LanguageButton"},
                      {"LANGUE", "LanguageButton"}};
  // In reading order: a caption comes before its control.
  const auto expectCaptionsOn = [&](bool right, const char* language) {
    for (const Row& row : rows) {
      const float caption = game.Object(row.caption).LocalPosition().x;  // both in their row
      const float control = game.Object(row.control).LocalPosition().x;
      EXPECT_EQ(caption > control, right) << language << ": " << row.caption;
      // The distance stays 420 in both directions, so the row is truly mirrored and not merely
      // reordered.
      EXPECT_NEAR(std::abs(caption - control), 420, 0.01) << language << ": " << row.caption;
    }
  };
  // From the stored HI, the first press leads to Arabic and the second to English, which covers
  // the turn to the right and the turn back.
  for (const auto& [language, right] : {std::pair{"AR", true}, std::pair{"EN", false}}) {
    Press("LanguageButton");
    // The requests made by the press are answered before the frames run, so that the rows are
    // measured with the new language in place.
    game.services.http.ServeAllFiles();
    game.runner().RunFrames(2);
    expectCaptionsOn(right, language);
  }
}

}  // namespace
}  // namespace scrappers
