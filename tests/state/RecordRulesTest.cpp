// The rules a save record must meet hold alike for the record in the store at a start and for
// the record in an imported progress file: each fault is refused, and the refusal names it.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "profile/ProgressFile.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using platform::json::Json;
using testing::Game;

// One way to spoil a record: `record` turns the text of a sound record into the faulty text, and
// `fault` is the part of the message that both the start and the import have to contain.
struct RecordRule {
  const char* what;
  // From a sound record's text.
  std::function<std::string(const std::string&)> record;
  const char* fault;
  bool integer = false;  // the store holds the record as an integer
};

// Goes through a parsed object, which holds one value per key. A repeated key can't be made this
// way, so that case splices text instead: it cuts the closing brace and appends `,"Coins":5}`.
std::string Edited(const std::string& text, const std::function<void(Json&)>& edit) {
  Json record = Json::parse(text);
  edit(record);
  return record.dump();
}

TEST(RecordRulesTest, TheStoredRecordAndAnImportAreRefusedAlikeNamingTheField) {
  // The number 8e9 is a floating-point literal, so it is dumped with a fraction and the refusal
  // quotes it as 8000000000.0. The padding is 2 << 20 = 2097152 spaces, which alone is past the
  // limit of 1048576.
  const RecordRule rules[] = {
      {"a key twice", [](const std::string& r) { return r.substr(0, r.size() - 1) + R"(,"Coins":5})"; },
       "the key \"Coins\" appears twice in one object"},
      {"a missing field", [](const std::string& r) { return Edited(r, [](Json& j) { j.erase("Coins"); }); },
       "the field \"Coins\" is missing"},
      {"a NUL in the nickname",
       [](const std::string& r) { return Edited(r, [](Json& j) { j["PlayerName"] = std::string("a\0b", 3); }); },
       "the field \"PlayerName\" holds the control character U+0000 at character 2"},
      {"an escape in the nickname",
       [](const std::string& r) { return Edited(r, [](Json& j) { j["PlayerName"] = "Rivet\x1b[2J"; }); },
       "the field \"PlayerName\" holds the control character U+001B at character 6"},
      {"a number past 32 bits in an array",
       [](const std::string& r) { return Edited(r, [](Json& j) { j["ScrapperLevel"][3] = 8e9; }); },
       "the field \"ScrapperLevel\": entry 3: the number 8000000000.0 is not a whole number that fits 32 bits"},
      {"a flag of another type",
       [](const std::string& r) { return Edited(r, [](Json& j) { j["Music"] = "yes"; }); },
       "the field \"Music\": type must be boolean, but is string"},
      {"an integer", [](const std::string&) { return std::string("5"); }, "the integer 5", true},
      {"larger than any record",
       [](const std::string& r) { return Edited(r, [](Json& j) { j["Padding"] = std::string(2 << 20, ' '); }); },
       "more than the 1048576 a record can"},
  };
  // This one game supplies the sound text for all the rules and is also the manager that each
  // import is read against.
  Game writer;
  writer.Start();
  const std::string sound = writer.gm().LiveRecordText();
  for (const RecordRule& rule : rules) {
    SCOPED_TRACE(rule.what);
    const std::string record = rule.record(sound);

    Game stored;
    // Marks the store as one that was started on before, so that this start is a returning one and
    // looks for SAVEDATA.
    stored.services.store.SetInt("FIRST", 1);
    // The text "5" becomes the integer 5 in the store, while the import below gets the same text
    // as the JSON value of "record".
    if (rule.integer) stored.services.store.SetInt("SAVEDATA", std::stoi(record));
    else stored.services.store.SetString("SAVEDATA", record);
    stored.Start();
    EXPECT_EQ(stored.gm().Coins, 0);  // the reset state
    // The lines are joined because the fault may stand in any of the logged errors.
    std::string errors;
    for (const std::string& line : stored.services.log.Errors()) errors += line + "\n";
    EXPECT_NE(errors.find(rule.fault), std::string::npos) << errors;
    if (rule.integer) {
      // The value is set aside as the integer it was, not as text.
      EXPECT_EQ(stored.services.store.GetInt("SAVEDATA_UNREADABLE"), 5);
    }

    // The record is pasted in as raw text. Building the file from parsed JSON would drop the
    // second "Coins" before the import could see it.
    const std::string file = R"({"format":"Scrappers progress","version":1,"record":)" + record + "}";
    try {
      progress_file::Read(file, writer.gm());
      // Reached only if Read accepted the record. ADD_FAILURE does not throw, so the loop goes on
      // to the next rule.
      ADD_FAILURE() << "imported";
    } catch (const progress_file::Fault& e) {
      EXPECT_NE(std::string(e.what()).find(rule.fault), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace scrappers
