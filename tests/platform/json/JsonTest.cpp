/*
 * Checks the JSON helpers on two small records, one that needs its keys to be present and one that
 * falls back on its member initialisers.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <vector>

namespace demo {
struct Record {
  std::string Name;
  std::vector<bool> Flags;
  // Zeta stands before Alpha so that a writer sorting keys by name would fail the test.
  int Zeta = 0;
  int Alpha = 0;
};
SCRAPPERS_JSON_RECORD(Record, Name, Flags, Zeta, Alpha)

struct Lenient {
  std::string Title = "untitled";
  int Count = 3;
};
SCRAPPERS_JSON_RECORD_WITH_DEFAULTS(Lenient, Title, Count)
}  // namespace demo

namespace platform {
namespace {

TEST(JsonTest, CompactWithKeysInDeclarationOrder) {
  const demo::Record r{"Rusty \"Bolt\"", {true, false}, 2, -1};
  EXPECT_EQ(json::ToCompact(r), R"({"Name":"Rusty \"Bolt\"","Flags":[true,false],"Zeta":2,"Alpha":-1})");
  const auto back = json::Parse<demo::Record>(json::ToCompact(r));
  EXPECT_EQ(back.Name, r.Name);
  EXPECT_EQ(back.Flags, r.Flags);
  EXPECT_EQ(back.Alpha, -1);
}

TEST(JsonTest, StrictRecordsRejectMissingKeysAndLenientOnesKeepDefaults) {
  EXPECT_THROW(json::Parse<demo::Record>(R"({"Name":"x"})"), json::Error);
  EXPECT_THROW(json::Parse<demo::Record>("not json"), json::Error);
  // Title is absent and keeps its default, Count goes from 3 to 7, and the unknown key Extra is
  // ignored.
  const auto lenient = json::Parse<demo::Lenient>(R"({"Count":7,"Extra":1})");
  EXPECT_EQ(lenient.Title, "untitled");
  EXPECT_EQ(lenient.Count, 7);
}

}  // namespace
}  // namespace platform
