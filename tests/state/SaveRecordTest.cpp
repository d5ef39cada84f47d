/*
 * Checks how progress survives in the key-value store: the exact text of the record, which stored
 * records a start restores or resets, when saves happen, and what is left after a kill or on a
 * full disk. Tests that need a prepared store fill it before Game::Start, since the start reads
 * it; they then change the GameManager and cause a save by a pause, a resume, a quit, SaveProgress
 * or a frame. The keys FIRST and SAVEDATA carry the state from one start to the next, and an
 * unreadable record is set aside under SAVEDATA_UNREADABLE. Two stores wrapped around a
 * MemoryStore lose or refuse writes, and have to be set in Game::store before Start.
 */
#include <gtest/gtest.h>

#include "boxes/OpenScript.h"
#include "platform/ui/InputField.h"
#include "profile/SettingsController.h"
#include "platform/ui/Label.h"
#include "progress/QuestCounters.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::ShippedContent;

// Builds the text of a JSON array without spaces, with a comma before each value but the first:
// "0" three times gives [0,0,0], and a count of 0 gives [].
std::string Repeat(const std::string& value, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += (i ? "," : "") + value;
  return "[" + out + "]";
}

// Pins the stored format: a renamed, moved or added key, or an array of another length, changes
// the text. The lengths are 4 for Ad, 68 for the scrapper arrays and 15 for the quest arrays.
TEST(PlayerDataTest, AFreshRecordIsOneCompactLineWithEveryKeyInOrder) {
  const std::string expected = R"({"PlayerName":"","Ad":)" + Repeat("false", 4) + R"(,"ScrapperHave":)" +
                               Repeat("false", 68) + R"(,"ScrapperStarPower":)" + Repeat("false", 68) +
                               R"(,"ScrapperLevel":)" + Repeat("0", 68) + R"(,"ScrapperLevelRank":)" + Repeat("0", 68) +
                               R"(,"ScrapperPoints":)" + Repeat("0", 68) + R"(,"ScrapperTrophys":)" + Repeat("0", 68) +
                               R"(,"Coins":0,"Gems":0,"Stars":0,"Level":0,"CurrentXp":0,"IconIndex":0,"ScrapIndex":0,)"
                               R"("CurrentTrophys":0,"Music":false,"Sfx":false,"qCurrentValue":)" +
                               Repeat("0", 15) + R"(,"qDone":)" + Repeat("false", 15) + R"(,"qRewardGiven":)" +
                               Repeat("false", 15) + "}";
  EXPECT_EQ(platform::json::ToCompact(PlayerData{}), expected);
}

// Gives every field a value other than its default, so that one left out of the writing or the
// reading shows up.
TEST(PlayerDataTest, EveryFieldIsWrittenAndReadBack) {
  PlayerData r;
  r.PlayerName = "Ünal \"Gear\"";
  r.Ad = {true, false, true, false};
  r.ScrapperHave.assign(68, true);
  // Only the last entry is set, which the default length of 68 allows; the rest keep their
  // default.
  r.ScrapperStarPower[67] = true;
  r.ScrapperLevel.assign(68, 12);
  r.ScrapperLevelRank.assign(68, 35);
  r.ScrapperPoints.assign(68, 2147483647);
  r.ScrapperTrophys.assign(68, 9);
  r.Coins = -5;
  r.Gems = 2;
  r.Stars = 3;
  r.Level = 25;
  r.CurrentXp = 4;
  r.IconIndex = 67;
  r.ScrapIndex = 7;
  r.CurrentTrophys = 1000;
  r.Music = true;
  r.Sfx = true;
  r.qCurrentValue.assign(15, 59);
  r.qDone.assign(15, true);
  r.qRewardGiven[14] = true;
  const std::string text = platform::json::ToCompact(r);
  // The quotes in the name are escaped, while the Ü stays as its UTF-8 bytes.
  EXPECT_TRUE(text.starts_with(R"({"PlayerName":"Ünal \"Gear\"","Ad":[true,false,true,false],"ScrapperHave":[true,)"));
  EXPECT_NE(text.find(R"("ScrapperPoints":[2147483647,)"), std::string::npos);
  EXPECT_NE(text.find(R"(,"Coins":-5,"Gems":2,"Stars":3,"Level":25,"CurrentXp":4,"IconIndex":67,"ScrapIndex":7,)"
                      R"("CurrentTrophys":1000,"Music":true,"Sfx":true,"qCurrentValue":)" +
                      Repeat("59", 15) + R"(,"qDone":)" + Repeat("true", 15) + ","),
            std::string::npos);
  // Fourteen times false and then true: the flag set at index 14 has to come out last.
  std::string rewards = R"("qRewardGiven":[)";
  for (int i = 0; i < 14; ++i) rewards += "false,";
  EXPECT_TRUE(text.ends_with(rewards + "true]}"));
  // The name itself holds a space at byte 20. The search starts at byte 30, the comma after the
  // name, so it finds only spaces between keys and values.
  EXPECT_EQ(text.find(' ', 30), std::string::npos);
  // Comparing texts covers every written field at once: one lost in reading would be written again
  // with its default.
  EXPECT_EQ(platform::json::ToCompact(platform::json::Parse<PlayerData>(text)), text);
}

// The fixture leaves `game` unstarted, so that a test can put a record in the store first.
class SaveRecordTest : public ::testing::Test {
 public:
  Game game;

  std::string Stored() { return game.services.store.GetString("SAVEDATA"); }
  // Sets the marker along with the record, so that the next start counts as a returning one.
  void StoreRecord(const std::string& text) {
    game.services.store.SetInt("FIRST", 1);
    game.services.store.SetString("SAVEDATA", text);
  }
  // A record a real game wrote, with `edit` applied to it.
  std::string SavedRecord(const std::function<void(PlayerData&)>& edit) {
    // Uses a game with a store of its own, so the fixture's store stays untouched. The pause
    // writes the record, and the edited values are written without a range check, which is how the
    // tests below get records such as one with level 13.
    Game writer;
    writer.Start();
    writer.runner().Pause();
    auto record = platform::json::Parse<PlayerData>(writer.services.store.GetString("SAVEDATA"));
    edit(record);
    return platform::json::ToCompact(record);
  }
  bool NicknamePanelShown() { return game.Object("NicknamePanel").ActiveSelf(); }
};

TEST_F(SaveRecordTest, AFirstStartMarksTheStoreAndAsksForANickname) {
  game.Start();
  EXPECT_EQ(game.services.store.GetInt("FIRST"), 1);
  // The starting state is stored from the first frame, so that a start after a kill does not
  // take the missing record for a broken one and reset it.
  EXPECT_EQ(platform::json::Parse<PlayerData>(game.services.store.GetString("SAVEDATA")).Coins,
            ShippedContent().Start.Coins);
  EXPECT_TRUE(NicknamePanelShown());
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());  // the start step showed it again
  EXPECT_FALSE(game.Object("Blue").ActiveSelf());
  EXPECT_EQ(GameManager::Instance, &game.gm());
  EXPECT_EQ(game.gm().PlayerName, ShippedContent().Start.PlayerName);

  // Quitting before a nickname is confirmed stores the starting name; the next start returns,
  // and asks for the nickname again.
  game.runner().Quit();
  // The store outlives the restart and FIRST is already 1, so the marker alone does not decide
  // whether the nickname is asked for.
  game.Restart();
  EXPECT_TRUE(NicknamePanelShown());
  EXPECT_EQ(game.gm().PlayerName, ShippedContent().Start.PlayerName);
}

TEST_F(SaveRecordTest, AReturningStartRestoresTheStoredProgressButNotTicketsOrLeague) {
  game.Start();
  GameManager& gm = game.gm();
  gm.PlayerName = "Rivet";
  gm.Coins = 1234;
  gm.ScrapperHave[40] = true;
  gm.ScrapperLevel[40] = 9;
  gm.ScrapperLevelRank[40] = 4;
  gm.qDone[8] = true;
  // Tickets and LevelLeague have no key in the record, so these two values end with the process
  // and the next start sets them anew.
  gm.Tickets = 77;
  gm.LevelLeague = 5;
  // Restart ends the game without any notification and no frame runs in between, so it is the
  // pause that brings these direct changes into the store.
  game.runner().Pause();
  game.Restart();
  EXPECT_EQ(game.gm().PlayerName, "Rivet");
  EXPECT_EQ(game.gm().Coins, 1234);
  EXPECT_TRUE(game.gm().ScrapperHave[40]);
  EXPECT_EQ(game.gm().ScrapperLevel[40], 9);
  EXPECT_EQ(game.gm().ScrapperLevelRank[40], 4);
  EXPECT_TRUE(game.gm().qDone[8]);
  EXPECT_EQ(game.gm().Tickets, ShippedContent().Start.Tickets);
  EXPECT_EQ(game.gm().LevelLeague, 1);
  EXPECT_FALSE(NicknamePanelShown());
}

TEST_F(SaveRecordTest, PausingAndResumingBothWrite) {
  game.Start();
  game.runner().Pause();
  EXPECT_TRUE(game.services.store.HasKey("SAVEDATA"));
  // Changed after the pause and with no frame run, so a stored 31 can only come from the write on
  // resuming.
  game.gm().Gems = 31;
  game.runner().Resume();
  EXPECT_EQ(platform::json::Parse<PlayerData>(Stored()).Gems, 31);
}

TEST_F(SaveRecordTest, FieldsNoOperationTouchesAreWrittenBackAsRead) {
  // A value other than the default of 0, so that a field dropped on the way through the game would
  // be noticed.
  StoreRecord(SavedRecord([](PlayerData& r) { r.ScrapIndex = 7; }));
  game.Start();
  game.runner().Pause();
  EXPECT_EQ(platform::json::Parse<PlayerData>(Stored()).ScrapIndex, 7);
}

// A case makes its text from the fixture when its turn comes, so one based on a saved record can
// call SavedRecord; a fixed text ignores the argument.
struct Unreadable {
  const char* what;
  std::function<std::string(SaveRecordTest&)> record;
};

TEST_F(SaveRecordTest, AnUnreadableRecordGivesTheResetStateAndIsKept) {
  const auto edited = [](std::function<void(PlayerData&)> edit) {
    return [edit](SaveRecordTest& t) { return t.SavedRecord(edit); };
  };
  const auto text = [](std::string s) { return [s](SaveRecordTest&) { return s; }; };
  // A saved record with the JSON text of one value replaced, as a tamperer would write it.
  const auto tampered = [](std::string key, std::string json, std::size_t at = 0) {
    // Works on the JSON and not on a PlayerData, whose 32-bit fields could not hold a value such
    // as 2147483648. `at` counts only for an array: with "ScrapperPoints" and 5, entry 5 is
    // replaced; for "Coins" it is ignored.
    return [key, json, at](SaveRecordTest& t) {
      platform::json::Json record = platform::json::Json::parse(t.SavedRecord([](PlayerData&) {}));
      (record[key].is_array() ? record[key][at] : record[key]) = platform::json::Json::parse(json);
      return record.dump();
    };
  };
  // The cases sit just past a limit or would pass if a number were cut to 32 bits: 4294967496
  // would turn into 200 gems and 4294967299 into level 3, both plausible. A 2.0 is refused
  // although its value is whole.
  const Unreadable cases[] = {
      {"empty", text("")},
      {"not JSON", text("{\"PlayerName\":")},
      {"not an object", text("[1,2,3]")},
      {"ten scrappers", edited([](PlayerData& r) { r.ScrapperHave.resize(10); })},
      {"level 13", edited([](PlayerData& r) { r.ScrapperLevel[3] = 13; })},
      {"level 0", edited([](PlayerData& r) { r.ScrapperLevel[3] = 0; })},
      {"rank 36", edited([](PlayerData& r) { r.ScrapperLevelRank[60] = 36; })},
      {"icon 68", edited([](PlayerData& r) { r.IconIndex = 68; })},
      {"icon -1", edited([](PlayerData& r) { r.IconIndex = -1; })},
      {"player level 26", edited([](PlayerData& r) { r.Level = 26; })},
      {"coins 1e40", tampered("Coins", "1e40")},
      {"coins 2^31", tampered("Coins", "2147483648")},
      {"gems 2^32 + 200", tampered("Gems", "4294967496")},
      {"stars -2^31 - 1", tampered("Stars", "-2147483649")},
      {"coins 2.7", tampered("Coins", "2.7")},
      {"coins 2.0", tampered("Coins", "2.0")},
      {"points 1e40", tampered("ScrapperPoints", "1e40", 5)},
      {"level 2^32 + 3", tampered("ScrapperLevel", "4294967299", 5)},
      {"a flag 1", tampered("Ad", "1", 2)},
      {"a name of 17", edited([](PlayerData& r) { r.PlayerName = std::string(17, 'x'); })},
      {"a name of 10 MB", edited([](PlayerData& r) { r.PlayerName = std::string(10'000'000, 'x'); })},
      {"nested 50,000 deep", text(R"({"PlayerName":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}")},
  };
  for (const Unreadable& c : cases) {
    SCOPED_TRACE(c.what);
    Game fresh;
    // Made before fresh.Start(), because the game inside SavedRecord resets the language shared by
    // all games when it is destroyed.
    const std::string bad = c.record(*this);
    fresh.services.store.SetInt("FIRST", 1);
    fresh.services.store.SetString("SAVEDATA", bad);
    fresh.Start();
    GameManager& gm = fresh.gm();
    EXPECT_EQ(gm.Coins, 0);
    EXPECT_EQ(gm.ScrappersCount(), 0);
    // Level 1 and music on tell the reset state from a default PlayerData, which has level 0 and
    // music off.
    EXPECT_EQ(gm.Level, 1);
    EXPECT_TRUE(gm.Music);
    EXPECT_FALSE(fresh.Object("NicknamePanel").ActiveSelf());
    EXPECT_EQ(gm.PlayerName, ShippedContent().Start.PlayerName);  // the name was never copied
    // One larger than any record is not kept, or every start would read it again.
    if (!bad.empty()) {
      // The name of 10 MB is past kLargestText and is dropped; the nested text of about 100 KB is
      // below it and is kept. For the empty record this check is skipped.
      EXPECT_EQ(fresh.services.store.HasKey("SAVEDATA_UNREADABLE"), bad.size() <= PlayerData::kLargestText);
    }
    if (fresh.services.store.HasKey("SAVEDATA_UNREADABLE")) {
      // Compared inside EXPECT_TRUE, so that a mismatch does not print two texts that may be very
      // long.
      EXPECT_TRUE(fresh.services.store.GetString("SAVEDATA_UNREADABLE") == bad);
    }
    EXPECT_FALSE(fresh.services.log.Errors().empty());
    // The reset state can be saved over the bad record.
    fresh.runner().Pause();
    // Parse has to succeed and give level 1, which shows that the bad text has been replaced.
    EXPECT_EQ(platform::json::Parse<PlayerData>(fresh.services.store.GetString("SAVEDATA")).Level, 1);
  }
}

TEST_F(SaveRecordTest, ANameAtTheLimitIsReadInFull) {
  // The limit of 16 counts characters, not bytes: these 32 bytes pass, while 17 times 'x' is
  // refused above.
  const std::string name = "\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9\u00C9";  // 16 letters, 32 bytes
  StoreRecord(SavedRecord([&](PlayerData& r) {
    r.PlayerName = name;
    r.Coins = 2147483647;
    // The lowest 32-bit value is written as a difference because 2147483648 does not fit an int,
    // so its negation would have a wider type.
    r.Gems = -2147483647 - 1;
  }));
  game.Start();
  EXPECT_EQ(game.gm().PlayerName, name);
  EXPECT_EQ(game.gm().Coins, 2147483647);
  EXPECT_EQ(game.gm().Gems, -2147483647 - 1);
}

TEST_F(SaveRecordTest, ATenScrapperRecordCopiesWhatComesBeforeTheBadEntry) {
  // The copy stops at entry 10, so the reset is what the player ends up with either way; what
  // matters is that no partial progress of the record survives in the fields the reset leaves.
  StoreRecord(SavedRecord([](PlayerData& r) {
    // The name and the coins are valid in themselves; only the array that is too short makes the
    // record bad. Neither value may get through on its own.
    r.ScrapperHave.resize(10);
    r.PlayerName = "Partial";
    r.Coins = 5000;
  }));
  game.Start();
  EXPECT_NE(game.gm().PlayerName, "Partial");
  EXPECT_EQ(game.gm().Coins, 0);
}

TEST_F(SaveRecordTest, AnAbsentRecordAfterTheMarkerResetsWithoutAsking) {
  // The marker without a record is a returning start with nothing to restore: it resets, asks for
  // no nickname and has nothing to set aside.
  game.services.store.SetInt("FIRST", 1);
  game.Start();
  EXPECT_FALSE(NicknamePanelShown());
  EXPECT_EQ(game.gm().ScrappersCount(), 0);
  EXPECT_FALSE(game.services.store.HasKey("SAVEDATA_UNREADABLE"));
}

TEST_F(SaveRecordTest, ASecondUnreadableRecordDoesNotOverwriteTheFirst) {
  game.services.store.SetInt("FIRST", 1);
  // The place for a refused record is already taken, so the new one has to go to the next key,
  // SAVEDATA_UNREADABLE2. The text "newer" is refused because it is not JSON.
  game.services.store.SetString("SAVEDATA_UNREADABLE", "older");
  game.services.store.SetString("SAVEDATA", "newer");
  game.Start();
  EXPECT_EQ(game.services.store.GetString("SAVEDATA_UNREADABLE"), "older");
  EXPECT_EQ(game.services.store.GetString("SAVEDATA_UNREADABLE2"), "newer");
}

// `act` makes a change in a started game, and `stored` tells from the record read back whether
// that change has arrived.
struct SavePoint {
  const char* what;
  std::function<void(Game&)> act;
  std::function<bool(const PlayerData&)> stored;
};

// Whatever changes the progress for good is stored within a frame, with no pause needed: a kill
// right after it loses nothing.
TEST_F(SaveRecordTest, ProgressMadeForGoodIsStoredWithinAFrame) {
  // The box is taken through its pages by hand, and GetScrapperPoint is called until it hides
  // OpenPanel, so the opening is over before the single frame below runs.
  const SavePoint points[] = {
      {"a box fully opened",
       [](Game& g) {
         OpenScript& os = *g.main().os;
         os.OpenBox(0);
         os.MoneyPage();
         os.itemsRemain = 0;
         os.ScrapperPage();
         while (os.OpenPanel->ActiveSelf()) os.GetScrapperPoint();
       },
       [](const PlayerData& r) { return r.qCurrentValue[quest_counters::kFreeBoxes] == 1; }},
      {"the music switched off", [](Game& g) { g.main().settings->MusicButton(); },
       [](const PlayerData& r) { return !r.Music; }},
      {"a nickname confirmed",
       [](Game& g) {
         auto& field = *g.Object("NameField").GetComponent<platform::InputField>();
         field.SetText("Sprocket");
         g.gm().SetName(field);
       },
       [](const PlayerData& r) { return r.PlayerName == "Sprocket"; }},
  };
  for (const SavePoint& point : points) {
    SCOPED_TRACE(point.what);
    Game g;
    g.Start();
    point.act(g);
    // One frame is all the game gets, with no pause or quit, so the save has to come from the
    // change itself.
    g.runner().RunFrames(1);
    EXPECT_TRUE(point.stored(platform::json::Parse<PlayerData>(g.services.store.GetString("SAVEDATA"))));
  }
}

// The store of a process that is killed once `writesLeft` writes have reached the disk: later
// writes are lost, and the next start finds only what reached it.
class KilledStore final : public platform::KeyValueStore {
 public:
  // Holds the disk by reference: what was written outlives this object, and the disk has to
  // outlive it in turn.
  KilledStore(platform::MemoryStore& disk, int writesLeft) : disk_(disk), writesLeft_(writesLeft) {}
  bool HasKey(std::string_view key) override { return disk_.HasKey(key); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return disk_.GetString(key, fallback);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) override { return disk_.GetInt(key, fallback); }
  void SetString(std::string_view key, std::string_view value) override {
    // A lost write is silent, so the game runs on as if it had been stored; reads still show what
    // reached the disk.
    if (Written()) disk_.SetString(key, value);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    if (Written()) disk_.SetInt(key, value);
  }
  void DeleteKey(std::string_view key) override {
    if (Written()) disk_.DeleteKey(key);
  }
  void DeleteAll() override {
    if (Written()) disk_.DeleteAll();
  }
  // A batch uses up one write however many changes it holds, so it reaches the disk whole or not
  // at all.
  void Commit(const platform::StoreBatch& batch) override {
    if (Written()) disk_.Commit(batch);
  }

 private:
  // Tests the count before lowering it: with 2 left, the calls give true, true, then false. The
  // count goes on falling below zero, which still gives false.
  bool Written() { return writesLeft_-- > 0; }
  platform::MemoryStore& disk_;
  int writesLeft_;
};

TEST(DamagedStoreTest, ThePlayerIsToldOnceInTheirLanguage) {
  Game game;
  game.services.store.SetString("Language", "FR");
  // Set in the set-up step, after the scene is built and before its first frame runs.
  game.Start([](MainScene& main) { main.gm->TellStoreDamaged = true; });
  const auto told = [&] {
    int count = 0;
    // The check for empty text matters before the language file is served: an empty label would
    // otherwise match a STORE_DAMAGED that is still empty.
    for (const platform::Label* label : game.scene().FindAll<platform::Label>())
      if (label->ActiveAndEnabled() && !label->Text().empty() && label->Text() == Lang().STORE_DAMAGED) ++count;
    return count;
  };
  EXPECT_EQ(told(), 0) << "not before the language has arrived";
  game.services.http.ServeAllFiles();
  game.runner().RunFrames(3);
  // Makes sure the French text has arrived, as the count below would mean little if it compared
  // labels with another language's text.
  ASSERT_NE(Lang().STORE_DAMAGED.find("endommag"), std::string::npos);
  EXPECT_EQ(told(), 1);
  game.runner().RunFrames(3);
  EXPECT_EQ(told(), 1);
}

TEST(KilledFirstStartTest, IsAFirstStartAgainOrASavedOneNeverAnEmptyOne) {
  // Cuts the first start short after 0, 1, 2, 3 and 4 writes. With 0 nothing reaches the disk, so
  // the next start finds an empty store.
  for (int writes = 0; writes <= 4; ++writes) {
    SCOPED_TRACE(writes);
    platform::MemoryStore disk;
    {
      // Declared before the game that points to it, so it is destroyed after that game. The block
      // ends both before the next start, and only `disk` carries over.
      KilledStore killed(disk, writes);
      Game first;
      first.store = &killed;
      first.Start();
    }
    Game next;
    next.store = &disk;
    next.Start();
    // A shown panel means the next start began as a first one, which is allowed. Otherwise it has
    // to find the full starting state and log no error, so a reset to 0 coins fails here.
    if (!next.Object("NicknamePanel").ActiveSelf()) {
      EXPECT_EQ(next.gm().Coins, ShippedContent().Start.Coins);
      EXPECT_EQ(next.gm().ScrappersCount(), static_cast<int>(ShippedContent().Start.OwnedScrappers.size()));
      EXPECT_TRUE(next.services.log.Errors().empty());
    }
  }
}

// A store on a disk that fills up: while `full`, every write fails as SQLite's do then.
class FillingStore final : public platform::KeyValueStore {
 public:
  bool full = false;
  // Reads go here even while the disk is full, and the test looks here for what was really stored.
  platform::MemoryStore kept;

  bool HasKey(std::string_view key) override { return kept.HasKey(key); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return kept.GetString(key, fallback);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) override { return kept.GetInt(key, fallback); }
  void SetString(std::string_view key, std::string_view value) override {
    // The check comes before the change, so a refused write leaves the earlier value in place.
    Check();
    kept.SetString(key, value);
  }
  void SetInt(std::string_view key, std::int32_t value) override {
    Check();
    kept.SetInt(key, value);
  }
  void DeleteKey(std::string_view key) override {
    Check();
    kept.DeleteKey(key);
  }
  void DeleteAll() override {
    Check();
    kept.DeleteAll();
  }
  void Commit(const platform::StoreBatch& batch) override {
    // Refuses the batch as a whole before any part of it is applied.
    Check();
    kept.Commit(batch);
  }

 private:
  void Check() const {
    if (full) throw platform::StoreError("Cannot write to the store: database or disk is full");
  }
};

TEST(FullDiskTest, ThePlayerIsToldOnceEverySavePointTriesAgainAndTheFailureIsKnownAtTheEnd) {
  FillingStore store;
  Game game;
  game.store = &store;
  game.Start();
  // The language file has to be in before the saves fail: the label is compared with CANNOT_SAVE,
  // and an empty text would match any empty label.
  game.services.http.ServeAllFiles();
  game.runner().RunFrames(1);
  const auto told = [&] {
    int count = 0;
    for (const platform::Label* label : game.scene().FindAll<platform::Label>())
      if (label->ActiveAndEnabled() && label->Text() == Lang().CANNOT_SAVE) ++count;
    return count;
  };
  ASSERT_FALSE(Lang().CANNOT_SAVE.empty());

  store.full = true;
  game.gm().Coins = 4321;
  // The failure does not reach the caller as an exception; it is kept for LastSaveFailed and shown
  // to the player.
  game.gm().SaveProgress();
  EXPECT_TRUE(game.gm().LastSaveFailed());
  EXPECT_EQ(told(), 1);
  game.runner().RunFrames(1);
  game.gm().SaveProgress();
  // The third failed try, after the two calls of SaveProgress. The later log line counts these 3,
  // so another save added here would change its number.
  game.runner().Pause();
  EXPECT_EQ(told(), 1) << "told once while the saves keep failing";
  EXPECT_EQ(game.services.log.Errors().size(), 1u) << "logged once while the saves keep failing";

  store.full = false;
  game.runner().RunFrames(1);
  game.gm().SaveProgress();
  EXPECT_FALSE(game.gm().LastSaveFailed());
  EXPECT_TRUE(game.services.log.Has("saving the progress works again, after 3 tries that failed"));
  // The coins set while the disk was full stayed in the running game, and the first save that
  // works stores them.
  EXPECT_EQ(platform::json::Parse<PlayerData>(store.kept.GetString("SAVEDATA")).Coins, 4321);

  // A failure in the save made on quitting can still be asked for after the quit.
  store.full = true;
  game.runner().Quit();
  EXPECT_TRUE(game.gm().LastSaveFailed());
}

}  // namespace
}  // namespace scrappers
