/*
 * Runs the game as a child process with different command lines and judges it from outside, by its
 * exit code, the text in its error file and what the SQLite store holds afterwards. Each test or
 * table case works in a temp folder of its own, so no progress leaks from one to the next. Where a
 * test needs earlier progress, a short headless run makes it first. Stores are opened directly
 * once the process using them has ended.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/SqliteStore.h"
#include "support/GameProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace std::chrono_literals;

TEST(CommandLineTest, AnEmptyStorePathIsAClearError) {
  support::TempFolder folder;
  // The empty text is passed as an argument of its own, unlike the missing value after --frames in
  // the next test.
  support::GameProcess game({"--headless", "--frames", "1", "--store", ""}, folder / "errors.txt");
  EXPECT_EQ(game.ExitCode(60s), 2);
  EXPECT_NE(game.Errors().find("--store needs the path of a file, not an empty text"), std::string::npos)
      << game.Errors();
}

TEST(CommandLineTest, EveryUsageErrorEndsWithExitCodeTwoAndSaysWhatIsWrong) {
  const struct {
    std::vector<std::string> arguments;
    // Without the program's name before it and the usage text after it, which the check adds.
    std::string said;
  } cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--frames", "abc"}, "--frames takes a whole number, not \"abc\""},
      {{"--headless", "--frames"}, "--frames needs a value"},
      {{"--seed", "-1"}, "--seed takes a whole number, not \"-1\""},
      {{"--language", "XX"}, "there is no language \"XX\""},
      {{"--export", "a.json", "--import", "b.json"}, "--export and --import cannot be given together"},
  };
  for (const auto& [arguments, said] : cases) {
    SCOPED_TRACE(arguments.front());
    support::TempFolder folder;
    // The store comes first so that the bare --frames of one case stays last; with --store behind
    // it, that word could be taken as its value.
    std::vector<std::string> all{"--store", (folder / "store.db").string()};
    all.insert(all.end(), arguments.begin(), arguments.end());
    support::GameProcess game(all, folder / "errors.txt");
    EXPECT_EQ(game.ExitCode(60s), 2);
    // Matches the join as well: for "--frames abc" the complaint, a blank line and then the usage
    // text must follow each other directly.
    EXPECT_NE(game.Errors().find("scrappers: " + said + "\n\nUsage: scrappers [options]"), std::string::npos)
        << game.Errors();
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db")) << "a refused command line made a store";
  }
}

TEST(CommandLineTest, SigtermAndSigintQuitTheHeadlessGameAtOnceAndItSaves) {
  for (const int signal : {SIGTERM, SIGINT}) {
    SCOPED_TRACE(signal);
    support::TempFolder folder;
    const std::filesystem::path store = folder / "store.db";
    // So many frames that the run cannot run out by itself during the test, which leaves the
    // signal as the reason for a clean exit. No element is called "Nothing", so the complaint
    // about it marks the moment the steps are done.
    support::GameProcess game({"--headless", "--frames", "100000000", "--store", store.string(), "--press", "Nothing"},
                              folder / "errors.txt");
    // Running frames: the press has been tried. The store is the game's while it runs.
    for (int i = 0; i < 600 && game.Errors().find("nothing named") == std::string::npos; ++i)
      std::this_thread::sleep_for(50ms);
    // A wait of 0ms just asks: no exit code yet means the game is still running and can receive
    // the signal.
    ASSERT_FALSE(game.ExitCode(0ms)) << game.Errors();
    game.Signal(signal);
    EXPECT_EQ(game.ExitCode(10s), 0) << game.Errors();
    EXPECT_TRUE(platform::SqliteStore(store).HasKey("SAVEDATA"));
  }
}

// A store with progress of its own: the game run headless a few frames on it, as a first start.
void Played(const std::filesystem::path& store, const std::filesystem::path& errors) {
  support::GameProcess game({"--headless", "--frames", "3", "--store", store.string()}, errors);
  // A failed ASSERT_EQ returns from this helper alone, and the calling test goes on.
  ASSERT_EQ(game.ExitCode(60s), 0) << game.Errors();
}

TEST(CommandLineTest, ExportThenImportCarriesTheProgressToAnotherStore) {
  support::TempFolder folder;
  // Nothing here makes the folder "kept", so the export has to.
  const std::filesystem::path from = folder / "from.db", to = folder / "to.db", file = folder / "kept" / "progress.json";
  Played(from, folder / "played.txt");
  {
    // The braces close this store before the exporter opens the same file.
    platform::SqliteStore store(from);
    platform::json::Json record = platform::json::Json::parse(store.GetString("SAVEDATA"));
    // An amount a first start does not have, so finding it in the other store proves that it
    // travelled.
    record["Coins"] = 4321;
    store.SetString("SAVEDATA", record.dump());
    // A key outside the record, to show that the file carries more than SAVEDATA.
    store.SetInt("SkipReveals", 1);
  }
  support::GameProcess exporter({"--export", file.string(), "--store", from.string()}, folder / "export.txt");
  ASSERT_EQ(exporter.ExitCode(60s), 0) << exporter.Errors();
  Played(to, folder / "other.txt");
  // Read before the import, which must keep this very text under a key of its own.
  const std::string replaced = platform::SqliteStore(to).GetString("SAVEDATA");

  support::GameProcess importer({"--import", file.string(), "--store", to.string()}, folder / "import.txt");
  ASSERT_EQ(importer.ExitCode(60s), 0) << importer.Errors();
  platform::SqliteStore imported(to);
  // The comma ends the number, so 43210 would not match.
  EXPECT_NE(imported.GetString("SAVEDATA").find("\"Coins\":4321,"), std::string::npos);
  EXPECT_EQ(imported.GetInt("SkipReveals"), 1);
  EXPECT_EQ(imported.GetString("SAVEDATA_BEFORE_IMPORT"), replaced);
}

TEST(CommandLineTest, ABadFileIsRefusedWithExitCodeTwoAndItsFaultAndChangesNothing) {
  support::TempFolder folder;
  const std::filesystem::path store = folder / "store.db", file = folder / "bad.json";
  Played(store, folder / "played.txt");
  const std::string before = platform::SqliteStore(store).GetString("SAVEDATA");
  // Format and version are given, so the refusal comes from the record inside, which lacks
  // PlayerName; a bare {} is turned down earlier, as no progress file at all.
  std::ofstream(file) << R"({"format":"Scrappers progress","version":1,"record":{"ScrapperHave":[true]}})";
  support::GameProcess game({"--import", file.string(), "--store", store.string()}, folder / "errors.txt");
  EXPECT_EQ(game.ExitCode(60s), 2);
  EXPECT_NE(game.Errors().find("cannot be imported, nothing was changed: the save record cannot be loaded: "
                               "the field \"PlayerName\" is missing"),
            std::string::npos)
      << game.Errors();
  platform::SqliteStore after(store);
  EXPECT_EQ(after.GetString("SAVEDATA"), before);
  // The copy of the old record belongs to an import that goes ahead, so a refused one must not
  // leave it.
  EXPECT_FALSE(after.HasKey("SAVEDATA_BEFORE_IMPORT"));
}

// A first start played from the command line: the language in small letters, far fewer frames
// than the presses need, and a bar button pressed again after its page was shown.
TEST(CommandLineTest, EveryPressRunsAndABarButtonCanBePressedAgain) {
  support::TempFolder folder;
  const std::filesystem::path store = folder / "store.db";
  support::GameProcess game({"--headless", "--frames", "5", "--language", "en", "--store", store.string(), "--press",
                             "NameField", "--type", "Rivet", "--press", "TermsToggle", "--press", "SET_NICKNAME",
                             "--press", "Nav2", "--press", "Nav0", "--press", "Nav2"},
                            folder / "errors.txt");
  ASSERT_EQ(game.ExitCode(60s), 0) << game.Errors();
  // A press that finds no element is logged while the game runs on, so the exit code alone would
  // not show it.
  EXPECT_EQ(game.Errors().find("nothing named"), std::string::npos) << game.Errors();
  EXPECT_NE(game.Errors().find("Running 320 frames rather than 5"), std::string::npos) << game.Errors();
  platform::SqliteStore played(store);
  // The language is stored in capitals, however it was typed.
  EXPECT_EQ(played.GetString("Language"), "EN");
  EXPECT_NE(played.GetString("SAVEDATA").find("\"Rivet\""), std::string::npos);
}

}  // namespace

namespace progress_command {

struct Case {
  const char* what;
  // Makes what the command is run on; returns its arguments.
  std::function<std::vector<std::string>(const std::filesystem::path& folder)> setUp;
  // A part of the message, starting after the temp folder's changing path, as in "saves is a
  // folder".
  const char* fault;
};

// Valid JSON with nothing in it, so the fault lies in the content and not in the parsing.
std::string Bad(const std::filesystem::path& folder) {
  const std::filesystem::path file = folder / "bad.json";
  std::ofstream(file) << "{}";
  return file.string();
}

// A refused import or export names what is wrong, leaves no store where there was none, and
// never quotes the JSON library.
TEST(CommandLineTest, ARefusedImportOrExportSaysWhyAndLeavesNoStoreBehind) {
  const Case cases[] = {
      {"an import of a folder",
       [](const std::filesystem::path& f) {
         std::filesystem::create_directory(f / "saves");
         return std::vector<std::string>{"--import", (f / "saves").string(), "--store", (f / "store.db").string()};
       },
       "saves is a folder, not a progress file: name the file in it"},
      {"an import of a named pipe",
       [](const std::filesystem::path& f) {
         // Opening a pipe for reading normally blocks until a writer comes, and none does here: a
         // game that simply opened it would hang instead of ending with 2.
         mkfifo((f / "pipe").c_str(), 0600);
         return std::vector<std::string>{"--import", (f / "pipe").string(), "--store", (f / "store.db").string()};
       },
       "pipe is not a plain file"},
      {"a bad import into no store",
       [](const std::filesystem::path& f) {
         return std::vector<std::string>{"--import", Bad(f), "--store", (f / "store.db").string()};
       },
       "cannot be imported, nothing was changed: the file is not a progress file of the game"},
      {"an export of no store",
       [](const std::filesystem::path& f) {
         return std::vector<std::string>{"--export", (f / "out.json").string(), "--store", (f / "store.db").string()};
       },
       "there is no store"},
      {"an export of a store whose history cannot be read",
       [](const std::filesystem::path& f) {
         // Kept one folder down, because the checks after each run expect no store.db directly in
         // the temp folder.
         const std::filesystem::path store = f / "played" / "store.db";
         Played(store, f / "played.txt");
         // JSON cut off after the colon: the record itself still reads, so the history alone stops
         // the export.
         platform::SqliteStore(store).SetString("BoxHistory_HEAD", "{\"version\":");
         return std::vector<std::string>{"--export", (f / "out.json").string(), "--store", store.string()};
       },
       "nothing was exported: the box history in the store cannot be read: the stored history's head is not JSON: "
       "parse error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    support::TempFolder folder;
    const std::vector<std::string> args = c.setUp(folder.Path());
    support::GameProcess command(args, folder / "errors.txt");
    EXPECT_EQ(command.ExitCode(60s), 2);
    EXPECT_NE(command.Errors().find(c.fault), std::string::npos) << command.Errors();
    // The JSON library begins its exception texts with "[json.exception", so this prefix must be
    // gone even where the words "parse error" remain.
    EXPECT_EQ(command.Errors().find("[json."), std::string::npos) << command.Errors();
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db"));
    // The lock file beside the store counts as something left behind too.
    EXPECT_FALSE(std::filesystem::exists(folder / "store.db.lock"));
    EXPECT_FALSE(std::filesystem::exists(folder / "out.json"));
  }
}

}  // namespace progress_command
