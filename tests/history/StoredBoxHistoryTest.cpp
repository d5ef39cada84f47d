// The box history's keys in the store: a box added costs its own key and the head, the history
// of the single-key layout moves into them whole, and nothing unreadable is lost.
#include "history/StoredBoxHistory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/store/KeyValueStore.h"

namespace scrappers::history {
namespace {

using ::testing::HasSubstr;
using platform::json::Json;

BoxHistoryEntry Box(std::int32_t number) {
  BoxHistoryEntry entry;
  entry.kind = number % 5;
  entry.time = "2026-12-24 23:50:07";
  entry.amount = number;
  entry.newScrappers = {number % 68};
  entry.expected.newScrapper = 1.0 / 3.0;
  entry.expected.coins = 26.333333333333332 + number;
  return entry;
}

Entries Boxes(std::int32_t first, std::int32_t count) {
  Entries entries;
  for (std::int32_t n = first; n < first + count; ++n) entries.push_back(Box(n));
  return entries;
}

// The keys of the history's layouts in the store, whatever they are called after "BoxHistory".
std::size_t HistoryKeys(const platform::MemoryStore& store) {
  std::size_t keys = 0;
  store.ForEach([&](const std::string& key, const auto&) {
    if (key == kBoxHistoryKey || key.starts_with(std::string(kBoxHistoryKey) + "_")) ++keys;
  });
  return keys;
}

// What a game does frame after frame: boxes added to the history it holds, and the new ones stored.
struct Player {
  explicit Player(platform::MemoryStore& s) : store(s) {}
  platform::MemoryStore& store;
  Entries entries;
  std::deque<std::string> texts;
  StoredPlace place;
  std::int32_t made = 0;

  void Frame(std::int32_t boxes) {
    for (std::int32_t i = 0; i < boxes; ++i) {
      const BoxHistoryEntry box = Box(made++);
      Append(entries, box);
      texts.push_back(EntryText(box));
      if (texts.size() > kKeptBoxes) texts.pop_front();
    }
    platform::StoreBatch batch;
    const StoredPlace after = AddBoxes(batch, store, place, texts, static_cast<std::size_t>(boxes));
    store.Commit(batch);
    place = after;
  }
};

TEST(StoredBoxHistory, ManyFramesOfBoxesReloadAsTheNewest500InOrder) {
  platform::MemoryStore store;
  Player player(store);
  // One box a frame past a full ring, a few at once, none, and more in a frame than are kept.
  for (const std::int32_t boxes : {1, 3, 0, 2}) player.Frame(boxes);
  for (int frame = 0; frame < 520; ++frame) player.Frame(1);
  const struct {
    std::int32_t boxes;
    std::size_t keys;  // of boxes
  } frames[] = {{0, 500}, {7, 494}, {700, 1}, {1, 2}, {499, 2}, {2, 2}, {498, 2}, {3, 2}, {1, 3}};
  for (const auto& frame : frames) {
    SCOPED_TRACE(frame.boxes);
    player.Frame(frame.boxes);
    const LoadedBoxHistory loaded = LoadBoxHistory(store);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.entries, player.entries);
    EXPECT_EQ(loaded.place, player.place);
    // One key for the boxes of each frame still kept, and the head.
    EXPECT_EQ(HistoryKeys(store), frame.keys + 1);
  }
  ASSERT_EQ(player.entries.size(), kKeptBoxes);

  // A store wiped under the running game gets the whole history again at the next box.
  store.DeleteAll();
  player.Frame(1);
  EXPECT_EQ(LoadBoxHistory(store).entries, player.entries);
}

TEST(StoredBoxHistory, TheSingleKeyOfEarlierVersionsIsMovedIntoTheRingWithNothingLost) {
  const struct {
    const char* what;
    std::int32_t inRing;
    std::int32_t inSingleKey;
  } cases[] = {
      {"a full history", 0, 500},
      {"a short one", 0, 3},
      // An earlier version run after this one wrote its newer boxes under the single key.
      {"beside the ring", 4, 2},
      {"beside a full ring", 500, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryStore store;
    store.SetString("SAVEDATA", "{}");
    Player player(store);
    for (std::int32_t i = 0; i < c.inRing; ++i) player.Frame(1);
    Entries expected = player.entries;
    for (BoxHistoryEntry& box : Boxes(5000, c.inSingleKey)) Append(expected, box);
    store.SetString(kBoxHistoryKey, WriteBoxHistory(Boxes(5000, c.inSingleKey)));

    EXPECT_EQ(ReadStoredBoxHistory(store)->entries, expected);
    const LoadedBoxHistory loaded = LoadBoxHistory(store);
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    EXPECT_EQ(loaded.entries, expected);
    EXPECT_FALSE(store.HasKey(kBoxHistoryKey));
    EXPECT_EQ(HistoryKeys(store), 2u) << "all in one key, and the head";
    EXPECT_EQ(store.GetString("SAVEDATA"), "{}");
    const LoadedBoxHistory again = LoadBoxHistory(store);
    EXPECT_EQ(again.entries, expected);
    EXPECT_EQ(again.place, loaded.place);
  }
}

TEST(StoredBoxHistory, NoHistoryIsNoKey) {
  platform::MemoryStore store;
  EXPECT_FALSE(ReadStoredBoxHistory(store));
  EXPECT_FALSE(StoredBoxHistoryText(store));
  const LoadedBoxHistory loaded = LoadBoxHistory(store);
  EXPECT_TRUE(loaded.ok());
  EXPECT_TRUE(loaded.entries.empty());
  platform::StoreBatch batch;
  EXPECT_EQ(AddBoxes(batch, store, loaded.place, {}, 0), StoredPlace{});
  EXPECT_TRUE(batch.Empty());
}

// Each case damages a stored ring of four boxes in two keys; what was there is kept aside whole,
// under one key, and the history starts anew.
TEST(StoredBoxHistory, AnUnreadableRingIsKeptAsideAndTheHistoryStartsAnew) {
  const std::string head = std::string(kBoxHistoryHeadKey);
  const struct {
    const char* what;
    std::function<void(platform::MemoryStore&)> damage;
    const char* fault;
  } cases[] = {
      {"a head that is not JSON", [&](auto& s) { s.SetString(head, "{\"version\":2,"); }, "head is not JSON"},
      {"a head of another version", [&](auto& s) { s.SetString(head, "{\"version\":3}"); }, "not one of version 2"},
      {"a head naming more keys",
       [&](auto& s) { s.SetString(head, "{\"version\":2,\"next\":3,\"slots\":3,\"dropped\":0,\"count\":4}"); },
       "slot 3 of the stored history is missing"},
      {"a head counting more boxes",
       [&](auto& s) { s.SetString(head, "{\"version\":2,\"next\":2,\"slots\":2,\"dropped\":0,\"count\":5}"); },
       "counts 5 boxes where its keys hold 4"},
      {"a head dropping a whole key",
       [&](auto& s) { s.SetString(head, "{\"version\":2,\"next\":2,\"slots\":2,\"dropped\":3,\"count\":1}"); },
       "drops 3 boxes of its oldest key, which holds 3"},
      {"a head dropping boxes of no key",
       [&](auto& s) {
         s.DeleteKey(SlotKey(0));
         s.DeleteKey(SlotKey(1));
         s.SetString(head, "{\"version\":2,\"next\":0,\"slots\":0,\"dropped\":2,\"count\":0}");
       },
       "drops 2 boxes of its oldest key, which holds 0"},
      {"a head past the ring",
       [&](auto& s) { s.SetString(head, "{\"version\":2,\"next\":500,\"slots\":2,\"dropped\":0,\"count\":4}"); },
       "no \"next\" of 0 to 499"},
      {"no head", [&](auto& s) { s.DeleteKey(head); }, "boxes but no head"},
      {"a key missing", [](auto& s) { s.DeleteKey(SlotKey(1)); }, "slot 2 of the stored history is missing"},
      {"a box that is not one", [](auto& s) { s.SetString(SlotKey(1), "[{\"kind\":9}]"); }, "BoxHistory_1 of the"},
      {"a key that is a number", [](auto& s) { s.SetInt(SlotKey(0), 7); }, "not JSON"},
      {"a key of no box", [](auto& s) { s.SetString(SlotKey(0), "[]"); }, "holds no box"},
      {"a key beyond the head", [](auto& s) { s.SetString(SlotKey(9), "[" + EntryText(Box(9)) + "]"); },
       "3 keys of boxes"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryStore store;
    Player player(store);
    player.Frame(3);
    player.Frame(1);
    c.damage(store);
    Json before = Json::object();
    store.ForEach([&](const std::string& key, const platform::MemoryStore::Value& value) {
      if (const auto* text = std::get_if<std::string>(&value)) before[key] = *text;
      else before[key] = std::get<std::int32_t>(value);
    });

    EXPECT_THAT(ReadStoredBoxHistory(store)->error, HasSubstr(c.fault));
    // Compared as objects: the order of the keys does not matter.
    EXPECT_EQ(nlohmann::json::parse(StoredBoxHistoryText(store).value_or("null")), nlohmann::json::parse(before.dump()))
        << "an import keeps it aside whole too";
    const LoadedBoxHistory loaded = LoadBoxHistory(store);
    EXPECT_THAT(loaded.error, HasSubstr(c.fault));
    EXPECT_THAT(loaded.error, HasSubstr(kUnreadableBoxHistoryKey));
    EXPECT_TRUE(loaded.entries.empty());
    EXPECT_EQ(nlohmann::json::parse(store.GetString(kUnreadableBoxHistoryKey)), nlohmann::json::parse(before.dump()));
    EXPECT_EQ(HistoryKeys(store), 1u) << "only the kept text is left";
    EXPECT_TRUE(LoadBoxHistory(store).ok());
  }
}

TEST(StoredBoxHistory, AnUnreadableSingleKeyIsKeptAsideAsItWasBesideTheRing) {
  platform::MemoryStore store;
  Player player(store);
  player.Frame(2);
  for (const char* bad : {"{\"version\":1,\"boxes\":[{}]}", "not json at all"}) {
    store.SetString(kBoxHistoryKey, bad);
    const LoadedBoxHistory loaded = LoadBoxHistory(store);
    EXPECT_FALSE(loaded.ok());
    EXPECT_EQ(loaded.entries, player.entries) << "the ring is read all the same";
    EXPECT_FALSE(store.HasKey(kBoxHistoryKey));
  }
  EXPECT_EQ(store.GetString(kUnreadableBoxHistoryKey), "{\"version\":1,\"boxes\":[{}]}");
  EXPECT_EQ(store.GetString(std::string(kUnreadableBoxHistoryKey) + "2"), "not json at all");

  // Both layouts unreadable at once: each is kept, under a key of its own.
  store.SetString(kBoxHistoryKey, "[]");
  store.SetString(kBoxHistoryHeadKey, "[]");
  const LoadedBoxHistory loaded = LoadBoxHistory(store);
  EXPECT_TRUE(loaded.entries.empty());
  EXPECT_EQ(store.GetString(std::string(kUnreadableBoxHistoryKey) + "4"), "[]");
  EXPECT_THAT(store.GetString(std::string(kUnreadableBoxHistoryKey) + "3"), HasSubstr(kBoxHistoryHeadKey));
  EXPECT_EQ(HistoryKeys(store), 4u) << "the four kept texts";
}

}  // namespace
}  // namespace scrappers::history
