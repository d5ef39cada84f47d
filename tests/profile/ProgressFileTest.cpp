// The progress file: export and import by the settings' buttons through the real store, and
// files with a fault that change nothing and say what it is.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "boxes/OpenScript.h"
#include "boxes/SkipReveals.h"
#include "history/BoxHistoryKeeper.h"
#include "history/BoxHistory.h"
#include "history/StoredBoxHistory.h"
#include "minigame/CatchBest.h"
#include "platform/input/KeyBindings.h"
#include "platform/store/SqliteStore.h"
#include "platform/ui/Label.h"
#include "profile/ControlsController.h"
#include "profile/ProgressFile.h"
#include "profile/ProgressFileActions.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "support/GameFixture.h"
#include "support/OpenBoxes.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

using platform::json::Json;
using testing::Game;

// Looked up in the scene at each call. A started game is needed, as front on an empty result is
// undefined.
ProgressFileActions& Actions(Game& game) { return *game.scene().FindAll<ProgressFileActions>().front(); }

// Runs 31 frames first, so that a press is not refused for coming too soon after the last one. A
// failed assertion leaves this helper but not the test that called it.
void PressAfterTheGuard(Game& game, std::string_view name) {
  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Press(name)) << name;
}

// Past the nickname, with the progress file at `file` and the settings open.
void ReadyToUseTheFile(Game& game, const std::filesystem::path& file) {
  // The game must be started first, since the panel and the actions are found in its scene. Hiding
  // the panel does not confirm a nickname, so the game still counts as one without a name of its
  // own.
  game.Start();
  game.Object("NicknamePanel").SetActive(false);
  Actions(game).File = file;
}

// The text can be read while the panel is closed and may then be left over from an earlier result,
// so the tests check the panel separately.
std::string Shown(Game& game) { return Actions(game).ResultText->Text(); }

// Two games with a database each share nothing but the file, so whatever the importer ends up with
// must have travelled through it. The checks then go over the running game, its store, the
// progress kept aside and the state after a restart.
TEST(ProgressFileTest, ExportAndImportByTheSettingsCarryEverythingThroughTheRealStore) {
  support::TempFolder folder;
  // The test does not create the "Documents" folder; the export has to.
  const std::filesystem::path file = folder / "Documents" / progress_file::kFileName;
  std::string record;
  history::Entries history;
  platform::KeyBindings::Table keys = platform::KeyBindings::Defaults();
  keys[static_cast<std::size_t>(platform::Key::Back)] = "Backspace";
  {
    // Declared before the game that points to it, so it is destroyed after it. The block ends both
    // before the importer starts.
    platform::SqliteStore store(folder / "exporter.db");
    Game exporter;
    exporter.store = &store;
    ReadyToUseTheFile(exporter, file);
    // These choices are written straight to the store of a running game, and the export takes the
    // settings from there.
    SetSkipReveals(store, true);
    store.SetInt(kTextSizeKey, 150);
    store.SetInt(kRosterSortKey, static_cast<std::int32_t>(RosterSort::Name));
    store.SetInt(kRosterFilterKey, static_cast<std::int32_t>(RosterFilter::Missing));
    store.SetString(kControlsKey, KeysToText(keys));
    store.SetInt(kCatchBestKey, 42);
    PressAfterTheGuard(exporter, "Box0");
    PressAfterTheGuard(exporter, "BoxTap");  // opened whole: the history holds it
    PressAfterTheGuard(exporter, "RecapClose");
    // Coins and name are set in the running game without saving, so the file can hold them only if
    // the export takes the live record rather than the last one stored.
    exporter.gm().Coins = 777;
    exporter.gm().PlayerName = "رامي";  // shown in its display form, after an import as after a start
    PressAfterTheGuard(exporter, "SettingsButton");
    PressAfterTheGuard(exporter, "ExportProgress");
    EXPECT_TRUE(Actions(exporter).ResultPanel->ActiveSelf());
    EXPECT_NE(Shown(exporter).find(file.string()), std::string::npos) << Shown(exporter);
    // Taken after the export as the measure for the importer, whose stored record must match it
    // character for character.
    record = exporter.gm().LiveRecordText();
    history = history::ReadStoredBoxHistory(store).value().entries;
    // The importer's history is compared with this one, and the check on its size keeps two empty
    // histories from passing as a match.
    ASSERT_EQ(history.size(), 1u);
  }
  // A person can read it: one JSON document, spread over lines.
  std::ifstream in(file);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Looks for a line break and indentation around the record, which a dump on one line would not
  // have.
  EXPECT_NE(text.find("\n  \"record\": {\n"), std::string::npos);
  EXPECT_EQ(Json::parse(text)["history"], history::BoxHistoryJson(history));

  platform::SqliteStore store(folder / "importer.db");
  Game importer;
  importer.store = &store;
  ReadyToUseTheFile(importer, file);
  // The progress an import replaces, with a history of its own.
  for (const int kind : {0, 4}) {
    // Gives the importer two boxes of its own, against one in the file, so a history that was
    // merged or left alone would be noticed.
    testing::OpenToTheEnd(*importer.main().os, kind);
    importer.runner().RunFrames(1);
  }
  // Copied before the import, because the keeper will hold the file's history afterwards.
  const history::Entries replaced = importer.main().os->History->Entries();
  ASSERT_EQ(replaced.size(), 2u);
  importer.gm().Coins = 1234;
  PressAfterTheGuard(importer, "SettingsButton");
  PressAfterTheGuard(importer, "ImportProgress");
  // The question names the file that is about to replace the progress; nothing is imported until
  // "ImportYes" is pressed.
  EXPECT_EQ(Actions(importer).ConfirmFile->Text(), file.string());
  PressAfterTheGuard(importer, "ImportYes");
  EXPECT_TRUE(Actions(importer).ResultPanel->ActiveSelf());
  // The game plays on with the file's progress at once, and stores it from now on.
  EXPECT_EQ(importer.gm().Coins, 777);
  EXPECT_EQ(importer.gm().PlayerName, "رامي");
  // Kept to compare with the label after the restart: the Arabic name must be drawn the same
  // whether it arrives by import or is loaded at a start.
  const std::string nicknameShown = importer.gm().NickNameText->Text();
  EXPECT_EQ(importer.gm().ScrapperHave, platform::json::Parse<PlayerData>(record).ScrapperHave);
  EXPECT_EQ(store.GetString("SAVEDATA"), record);
  EXPECT_EQ(history::ReadStoredBoxHistory(store).value().entries, history);
  EXPECT_EQ(importer.main().os->History->Entries(), history);
  // The replaced history is kept aside under its own key, and the replaced record likewise, with
  // its 1234 coins.
  EXPECT_EQ(history::ReadBoxHistory(store.GetString(progress_file::kHistoryBeforeImportKey)).entries, replaced);
  EXPECT_TRUE(SkipReveals(store));
  // Settings are checked in the running scene where it uses them, as a value that reached just the
  // store would not show before the next start.
  EXPECT_EQ(importer.scene().TextSize().Percent(), 150);
  const RosterShelf& shelf = *importer.scene().FindAll<RosterShelf>().front();
  EXPECT_EQ(shelf.Sort(), RosterSort::Name);
  EXPECT_EQ(shelf.Filter(), RosterFilter::Missing);
  EXPECT_EQ(importer.scene().Keys().All(), keys);
  EXPECT_EQ(store.GetInt(kCatchBestKey), 42);
  EXPECT_EQ(platform::json::Parse<PlayerData>(store.GetString(progress_file::kRecordBeforeImportKey)).Coins, 1234);
  // The pause saves the running game over the store. Had the import changed the store alone, the
  // old progress would now overwrite it and the checks after the restart would fail.
  importer.runner().Pause();
  importer.Restart();
  EXPECT_EQ(importer.gm().Coins, 777);
  EXPECT_EQ(importer.gm().NickNameText->Text(), nicknameShown);
  EXPECT_EQ(importer.main().os->History->Entries(), history);
  // The importer never confirmed a nickname itself; the name that came with the file is enough to
  // keep the panel closed.
  EXPECT_FALSE(importer.Object("NicknamePanel").ActiveSelf());
  EXPECT_TRUE(importer.services.log.Errors().empty());
}

// Whatever the store held of a history, in either layout, is kept aside and replaced by the
// file's, or by none when the file has none.
TEST(ProgressFileTest, AnImportReplacesTheStoredHistoryAndKeepsTheOldOneAside) {
  history::BoxHistoryEntry box;
  box.time = "2026-12-24 23:50:07";
  // Builds entries that differ in their amount, from 0 to count - 1, so a lost, doubled or
  // misplaced one shows up in a comparison. The shared box is changed in each round and copied
  // into the list.
  const auto boxes = [&](std::int32_t count) {
    history::Entries entries;
    for (std::int32_t n = 0; n < count; ++n) {
      box.amount = n;
      entries.push_back(box);
    }
    return entries;
  };
  // Writes the layout with a head and separate keys for the boxes, as one batch.
  const auto ring = [&](platform::MemoryStore& store, std::int32_t count) {
    platform::StoreBatch batch;
    history::ReplaceBoxHistory(batch, store, history::EntryTexts(boxes(count)));
    store.Commit(batch);
  };
  // Writes the other layout, where one key holds the whole history as a single text.
  const auto singleKey = [&](platform::MemoryStore& store, std::int32_t count) {
    store.SetString(history::kBoxHistoryKey, history::WriteBoxHistory(boxes(count)));
  };
  const struct {
    const char* what;
    std::function<void(platform::MemoryStore&, std::int32_t)> stored;
    std::int32_t before;
    // No value means a file without a history, which is not the same as an empty one.
    std::optional<std::int32_t> imported;
  } cases[] = {
      {"a long ring by a short one", ring, 500, 2},
      {"a ring by none", ring, 3, std::nullopt},
      {"a single key by a ring", singleKey, 4, 6},
      {"a single key by none", singleKey, 4, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryStore store;
    c.stored(store, c.before);
    progress_file::Progress progress;
    progress.record = "{}";
    if (c.imported) progress.history = boxes(*c.imported);
    // Works on the bare store without a game, so the layouts can be set up exactly and nothing
    // else writes to the keys.
    progress_file::Apply(store, progress, "{\"Coins\":1}");
    // The old history is kept as one text whichever layout it came from, so the same reader serves
    // all four cases.
    EXPECT_EQ(history::ReadBoxHistory(store.GetString(progress_file::kHistoryBeforeImportKey)).entries,
              boxes(c.before));
    const std::optional<history::BoxHistoryRead> now = history::ReadStoredBoxHistory(store);
    // Without a history in the file, the store must read as having none at all, rather than as an
    // empty list.
    EXPECT_EQ(now.has_value(), c.imported.has_value());
    if (now) {
      EXPECT_EQ(now->entries, boxes(*c.imported));
    }
    EXPECT_FALSE(store.HasKey(history::kBoxHistoryKey));
    // The file's boxes in one key, the head, and the history kept aside: nothing more is left.
    std::size_t historyKeys = 0;
    // The prefix also catches keys of the old ring: going from 500 boxes to 2, any of them left
    // behind would push the count above three.
    store.ForEach([&](const std::string& key, const auto&) { historyKeys += key.starts_with("BoxHistory") ? 1 : 0; });
    EXPECT_EQ(historyKeys, c.imported ? 3u : 1u);
  }
}

// The function receives the document by value, so each case starts from the sound file and brings
// a single fault. The fault is a part of the message expected, not all of it.
struct BadFile {
  const char* what;
  std::function<std::string(Json)> text;  // from a sound file's document
  const char* fault;
};

// Turns a change to the document into a function that gives the file's text. The change is made on
// the copy passed in, so it does not reach the other cases.
std::function<std::string(Json)> Edited(std::function<void(Json&)> edit) {
  return [edit](Json file) {
    edit(file);
    return file.dump();
  };
}

// For files that cannot be made by editing a document, such as broken JSON or one that is too
// large; the sound document is ignored.
std::function<std::string(Json)> Text(std::string text) {
  return [text](Json) { return text; };
}

// Keeps the full number of keys, so that the repeated name is the sole fault.
platform::KeyBindings::Table TwiceEscape() {
  platform::KeyBindings::Table keys = platform::KeyBindings::Defaults();
  keys[0] = keys[1] = "Escape";
  return keys;
}

// A roster choice the game does not know (a later game's, a hand edit) stays out of the file, so
// that the file still reads.
TEST(ProgressFileTest, AnUnknownStoredRosterChoiceIsLeftOutOfTheFile) {
  Game game;
  game.Start();
  // The sort goes up to 3, so 9 is unknown and must be left out, while the filter 2 is known and
  // must stay. One bad choice does not take the other with it.
  game.services.store.SetInt(kRosterSortKey, 9);
  game.services.store.SetInt(kRosterFilterKey, 2);
  const std::string text = progress_file::Write(game.services.store, game.gm().LiveRecordText());
  const Json settings = Json::parse(text)["settings"];
  EXPECT_FALSE(settings.contains(kRosterSortKey));
  EXPECT_EQ(settings[kRosterFilterKey], 2);
  // Had the 9 been written, reading would refuse the whole file, and the player could not import
  // their own export.
  EXPECT_NO_THROW(progress_file::Read(text, game.gm()));
}

// Each case is tried twice, by AskImport and by Import, since the file can change while the
// question is open. Both must name the fault and leave the store and the running game as they
// were.
TEST(ProgressFileTest, AFileWithAFaultChangesNothingAndSaysWhatIsWrong) {
  // Several faults sit one step past the limit: icon 68 where 67 is the last, level 13 where 12 is
  // the highest, 2147483648 coins where 2147483647 is the most 32 bits hold, a name of 17 letters
  // where 16 are allowed, and a file one byte over the largest.
  const BadFile cases[] = {
      {"not JSON", Text(R"({"format":)"), "the file is not JSON"},
      {"not an object", Text("[1,2,3]"), "it is not a JSON object"},
      {"another kind of file", Edited([](Json& f) { f["format"] = "Spreadsheet"; }), "not a progress file of the game"},
      {"a file from the future", Edited([](Json& f) { f["version"] = 2; }), "written by a newer game (file version 2"},
      {"no version", Edited([](Json& f) { f.erase("version"); }), "\"version\" is null"},
      {"no record", Edited([](Json& f) { f.erase("record"); }), "holds no save record"},
      {"ten scrappers", Edited([](Json& f) { f["record"]["ScrapperHave"] = Json::array({true, false}); }),
       "the field \"ScrapperHave\" holds 2 entries, fewer than the 68 of the game"},
      {"three quest flags", Edited([](Json& f) { f["record"]["qDone"] = Json::array({true, true, true}); }),
       "the field \"qDone\" holds 3 entries"},
      {"a power level of 13", Edited([](Json& f) { f["record"]["ScrapperLevel"][4] = 13; }),
       "the field \"ScrapperLevel\" at entry 4 is 13, outside 1..12"},
      {"rank 0", Edited([](Json& f) { f["record"]["ScrapperLevelRank"][0] = 0; }), "the field \"ScrapperLevelRank\" at entry 0 is 0, outside"},
      {"icon 68", Edited([](Json& f) { f["record"]["IconIndex"] = 68; }), "the field \"IconIndex\" is 68, outside 0..67"},
      {"coins past 32 bits", Edited([](Json& f) { f["record"]["Coins"] = 2147483648LL; }), "2147483648"},
      {"a flag that is a number", Edited([](Json& f) { f["record"]["Ad"][0] = 1; }),
       "the save record cannot be loaded: the field \"Ad\": entry 0: type must be boolean"},
      {"a name of 17", Edited([](Json& f) { f["record"]["PlayerName"] = std::string(17, 'x'); }),
       "the field \"PlayerName\" holds 17 letters"},
      {"a setting the game lacks", Edited([](Json& f) { f["settings"]["Volume"] = 3; }),
       "a setting \"Volume\", which the game does not have"},
      {"a language the game lacks", Edited([](Json& f) { f["settings"]["Language"] = "XX"; }),
       "not a language of the game"},
      {"a switch of 2", Edited([](Json& f) { f["settings"]["SkipReveals"] = 2; }), "not 0 or 1"},
      {"a text size of 130", Edited([](Json& f) { f["settings"]["TextSize"] = 130; }), "not 100, 125 or 150"},
      {"a sort the game lacks", Edited([](Json& f) { f["settings"]["RosterSort"] = 4; }), "not a number from 0 to 3"},
      {"a best catch below zero", Edited([](Json& f) { f["settings"]["CatchBest"] = -1; }), "not a whole number of 0 or more"},
      {"a key given twice", Edited([](Json& f) { f["settings"]["Controls"] = Json::parse(KeysToText(TwiceEscape())); }),
       "\"Controls\" is [\"Escape\",\"Escape\",\"Space\""},
      {"keys as one text", Edited([](Json& f) { f["settings"]["Controls"] = KeysToText(platform::KeyBindings::Defaults()); }),
       "not one free key for each command"},
      {"a history that is not one", Edited([](Json& f) { f["history"] = Json::array({1, 2}); }),
       "the box history cannot be read"},
      {"an entry no file has", Edited([](Json& f) { f["cheats"] = true; }), "\"cheats\", which a progress file does not"},
      {"too large", Text(std::string(progress_file::kLargestFile + 1, ' ')), "more than a progress file can"},
  };
  support::TempFolder folder;
  const std::filesystem::path file = folder / "progress.json";
  Game game;
  ReadyToUseTheFile(game, file);
  game.gm().Coins = 4242;
  game.runner().RunFrames(31);
  // The sound document comes from this very game, so apart from the edit of its case each file is
  // one the game would write.
  const Json sound = Json::parse(progress_file::Write(game.services.store, game.gm().LiveRecordText()));
  // Copies every key with its value, so a change to any of them is noticed, including a key that
  // was added or removed.
  const auto everything = [&] {
    std::vector<std::pair<std::string, platform::MemoryStore::Value>> kept;
    game.services.store.ForEach([&](const std::string& key, const auto& value) { kept.emplace_back(key, value); });
    return kept;
  };
  const auto before = everything();
  const std::string live = game.gm().LiveRecordText();
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.what);
    // The stream is a temporary and is closed at the end of this statement, so the whole text is
    // on disk before the import reads it. Truncating removes what a longer case left behind.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text(sound);
    // Said at once, and the player is not asked whether to replace their progress with it.
    Actions(game).AskImport();
    EXPECT_FALSE(Actions(game).ConfirmPanel->ActiveSelf());
    EXPECT_TRUE(Actions(game).ResultPanel->ActiveSelf());
    EXPECT_NE(Shown(game).find(c.fault), std::string::npos) << Shown(game);
    // This is how the JSON library begins its own error texts, which are not meant for the player.
    EXPECT_EQ(Shown(game).find("[json."), std::string::npos) << Shown(game);
    // Closed again so that the next check proves that Import opened it, rather than finding it
    // open from the question.
    Actions(game).ResultPanel->SetActive(false);
    // The same when the file turned bad after the question.
    Actions(game).Import();
    EXPECT_TRUE(Actions(game).ResultPanel->ActiveSelf());
    EXPECT_NE(Shown(game).find(c.fault), std::string::npos) << Shown(game);
    EXPECT_EQ(everything(), before);
    // The store alone would not show a running game that had already taken over part of the file.
    EXPECT_EQ(game.gm().LiveRecordText(), live);
    Actions(game).ResultPanel->SetActive(false);
  }
  // A file that is gone counts as a fault too: the question does not open, and both ways name the
  // path looked for.
  std::filesystem::remove(file);
  Actions(game).AskImport();
  EXPECT_FALSE(Actions(game).ConfirmPanel->ActiveSelf());
  EXPECT_NE(Shown(game).find("there is no file " + file.string()), std::string::npos) << Shown(game);
  Actions(game).Import();
  EXPECT_NE(Shown(game).find("there is no file " + file.string()), std::string::npos) << Shown(game);
  EXPECT_EQ(everything(), before);
}

}  // namespace
}  // namespace scrappers
