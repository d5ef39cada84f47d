/*
 * Checks the conversion between records and JSON text in both directions, and then a streaming
 * writer against the JSON library. The writer test builds the same document twice, step by step,
 * and compares the two texts, so a change to one side needs the same change on the other.
 */
#include "platform/json/Json.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "platform/json/JsonWriter.h"

namespace demo {
// Zeta stands before Alpha, so a text with its keys sorted by name would not match the expected
// one.
struct Record {
  std::string Name;
  std::vector<bool> Flags;
  int Zeta = 0;
  int Alpha = 0;
};
SCRAPPERS_JSON_RECORD(Record, Name, Flags, Zeta, Alpha)

struct Lenient {
  std::string Title = "untitled";
  int Count = 3;
};
// Keys missing from the text leave the member initialisers in force, and unknown keys are ignored.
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
  // Malformed text raises the same error type as a missing key, so one handler covers both.
  EXPECT_THROW(json::Parse<demo::Record>("not json"), json::Error);
  const auto lenient = json::Parse<demo::Lenient>(R"({"Count":7,"Extra":1})");
  EXPECT_EQ(lenient.Title, "untitled");
  EXPECT_EQ(lenient.Count, 7);
}

// The writer's text is the library's, byte for byte, so that either may write what the other did.
TEST(JsonWriterTest, WritesWhatTheLibraryWould) {
  const double reals[] = {0.0,   -0.0,  1.0 / 3.0, 0.1,    26.333333333333332,  3.0,      1e-7,
                          1e-5,  1e20,  1e21,      1.5e300, 100000000.0,        -2.5,     5e-324,
                          std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
  const std::int64_t ints[] = {0, -1, 2147483647, std::numeric_limits<std::int64_t>::min()};
  const std::string texts[] = {"", "2026-12-24 23:50:00", "a \"quote\"", "back\\slash", "tab\tand\nline",
                               std::string("zero\0byte", 9), "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"};
  json::JsonWriter writer;
  // The keys below are not in alphabetical order, so the comparison also needs this object to keep
  // the order of insertion.
  json::Json expected = json::Json::object();
  writer.BeginObject().Key("reals").BeginArray();
  expected["reals"] = json::Json::array();
  for (const double r : reals) {
    writer.Real(r);
    expected["reals"].push_back(r);
  }
  writer.EndArray().Key("ints").IntArray(ints).Key("texts").BeginArray();
  expected["ints"] = ints;
  for (const std::string& t : texts) writer.String(t);
  expected["texts"] = texts;
  writer.EndArray().Key("empty").BeginObject().EndObject().Key("nested").BeginArray().BeginArray().EndArray();
  writer.BeginObject().Key("k").Int(1).EndObject().EndArray().Key("last").String("end").EndObject();
  expected["empty"] = json::Json::object();
  // The inner braces make an object with the key "k", matching the writer's BeginObject and Key
  // calls.
  expected["nested"] = json::Json::array({json::Json::array(), json::Json{{"k", 1}}});
  expected["last"] = "end";
  EXPECT_EQ(writer.Take(), expected.dump());
}

}  // namespace
}  // namespace platform
