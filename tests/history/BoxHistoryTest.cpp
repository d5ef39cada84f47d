/*
 * Checks that a box history survives being written to JSON text and read back, stays within its
 * size limit, and is refused when malformed. The tests start from entries built by one helper,
 * pass them through the writer, and feed the text, or the JSON document behind it, to the reader.
 * The reader's result carries either the entries or an error text, so the refusal test checks both
 * halves.
 */
#include "history/BoxHistory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>


namespace scrappers::history {
namespace {

using ::testing::HasSubstr;

// Everything but kind and amount is fixed, and the refusal test searches the written text for
// several of these literals, so a value changed here must be changed there too. 1.0 / 3.0 and
// 26.333333333333332 come back equal only if doubles are written with enough digits.
BoxHistoryEntry Sample(std::int32_t kind, std::int32_t amount) {
  BoxHistoryEntry entry;
  entry.kind = kind;
  entry.time = "2026-12-24 23:50:07";
  entry.currency = 2;
  entry.amount = amount;
  entry.newScrappers = {12, 3};
  entry.starPowers = {40};
  entry.points = 75;
  entry.trophies = 9;
  entry.expected.newScrapper = 0.125;
  entry.expected.newByRarity = {0.1, 0.02, 0.004, 0.001, 0.0, 0.0, 1.0 / 3.0};
  entry.expected.starPower = 0.01;
  entry.expected.coins = 26.333333333333332;
  entry.expected.gems = 0.8333;
  entry.expected.stars = 3;
  entry.expected.points = 34.5;
  entry.expected.trophies = 4.5;
  return entry;
}

// Kinds 0 and 4 are the two ends of the accepted range; the second entry's cleared list and the
// history without boxes cover the empty cases.
TEST(BoxHistory, WrittenHistoryReadsBackTheSame) {
  Entries entries{Sample(0, 20), Sample(4, 249)};
  entries[1].newScrappers.clear();
  const BoxHistoryRead read = ReadBoxHistory(WriteBoxHistory(entries));
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_EQ(read.entries, entries);
  EXPECT_TRUE(ReadBoxHistory(WriteBoxHistory({})).ok());
}

TEST(BoxHistory, KeepsTheNewest500) {
  Entries entries;
  // Amounts run from 0 to 500, one entry too many, so the oldest, amount 0, is dropped and the
  // front becomes 1.
  for (std::int32_t i = 0; i < 501; ++i) Append(entries, Sample(0, i));
  ASSERT_EQ(entries.size(), kKeptBoxes);
  EXPECT_EQ(entries.front().amount, 1);
  EXPECT_EQ(entries.back().amount, 500);
  EXPECT_TRUE(ReadBoxHistory(WriteBoxHistory(entries)).ok());

  // A stored history longer than is ever kept was not written by the game.
  platform::json::Json document = BoxHistoryJson(entries);
  // Repeating a valid entry leaves the count, 500 + 1, as the only fault.
  document["boxes"].push_back(document["boxes"][0]);
  EXPECT_THAT(ReadBoxHistoryJson(document).error, HasSubstr("501 entries, more than 500"));
}

// Each text changes one thing in a good history; the fault is named and nothing is taken.
TEST(BoxHistory, AFaultyHistoryIsRefusedWithItsFault) {
  const std::string good = WriteBoxHistory({Sample(1, 70)});
  // Replaces the first match only, so a key used twice, such as "new", is searched for together
  // with its value.
  const auto with = [&](const std::string& from, const std::string& to) {
    std::string text = good;
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
  };
  // Positions in the faults count from 1: the 68 in [12,68] is entry 2.
  const struct {
    std::string text;
    std::string fault;
  } cases[] = {
      {"", "not JSON"},
      {"{\"version\":1,", "not JSON"},
      {"[1,2]", "the history is not an object"},
      {with("\"version\":1", "\"version\":2"), "version 2, not 1"},
      {with("\"version\":1,", ""), "\"version\" is missing"},
      {with("\"boxes\":[", "\"boxes\":{\"a\":[") + "}", "\"boxes\" is not a list"},
      {with("\"kind\":1", "\"kind\":5"), "box 1: \"kind\" is 5, not 0 to 4"},
      {with("\"kind\":1", "\"kind\":-1"), "box 1: \"kind\" is -1"},
      {with("\"kind\":1", "\"kind\":1.5"), "\"kind\" is not a whole number"},
      {with("\"kind\":1", "\"kind\":\"1\""), "\"kind\" is not a whole number"},
      {with("\"time\":\"2026-12-24 23:50:07\"", "\"time\":\"yesterday\""), "\"time\" is \"yesterday\""},
      {with("\"currency\":2", "\"currency\":3"), "\"currency\" is 3"},
      {with("\"amount\":70", "\"amount\":2147483648"), "\"amount\" is 2147483648"},
      {with("\"amount\":70", "\"amount\":-70"), "\"amount\" is -70"},
      {with("\"new\":[12,3]", "\"new\":[12,68]"), "\"new\" entry 2 is 68, not 0 to 67"},
      {with("\"starPowers\":[40]", "\"starPowers\":40"), "\"starPowers\" is not a list"},
      {with("\"points\":75", "\"points\":75,\"bonus\":1"), "box 1 has the unknown key \"bonus\""},
      {with("\"new\":0.125", "\"new\":1.5"), "box 1 \"expected\": \"new\" is 1.5, outside 0.0 to 1.0"},
      {with("\"rarities\":[0.1,", "\"rarities\":["), "\"rarities\" holds 6 entries, not 7"},
      {with("\"coins\":26.333333333333332", "\"coins\":-1"), "\"coins\" is -1"},
      {with("\"trophies\":4.5", "\"trophies\":null"), "\"trophies\" is not a number"},
  };
  for (const auto& c : cases) {
    const BoxHistoryRead read = ReadBoxHistory(c.text);
    EXPECT_THAT(read.error, HasSubstr(c.fault)) << c.text;
    EXPECT_TRUE(read.entries.empty()) << c.text;
  }
}

}  // namespace
}  // namespace scrappers::history
