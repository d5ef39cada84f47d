/*
 * Runs one set of tests over two key-value stores, one in memory and one in an SQLite file, so
 * that either can take the other's place. The tests reach the store only through the common
 * interface. A key holds one value of one kind, text or integer, and reading it as the other kind
 * gives the caller's fallback, as if the key were absent.
 */
#include "platform/store/KeyValueStore.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "platform/store/SqliteStore.h"
#include "support/TempFolder.h"

// The same behaviour from the test double and from the store the player's progress lives in.
namespace platform {
namespace {

struct InMemory {
  static constexpr const char* kName = "Memory";
  MemoryStore store;
};

struct OnDisk {
  static constexpr const char* kName = "Sqlite";
  // Must come before the store, which opens its file inside this folder and must be closed before
  // the folder goes.
  support::TempFolder folder;
  SqliteStore store{folder / "store.db"};
};

// Holds whichever wrapper the suite runs with, and must build it before binding the reference to
// its store.
template <typename Made>
class KeyValueStoreTest : public ::testing::Test {
 protected:
  Made made;
  KeyValueStore& tested = made.store;
};

// GoogleTest calls this for each type, so that test names show the store's name instead of a bare
// index.
struct StoreName {
  template <typename Made>
  static std::string GetName(int) {
    return Made::kName;
  }
};

using Stores = ::testing::Types<InMemory, OnDisk>;
TYPED_TEST_SUITE(KeyValueStoreTest, Stores, StoreName);

TYPED_TEST(KeyValueStoreTest, AbsentKeyReadsAsTheFallback) {
  // The explicit this is needed because the fixture's base depends on the type parameter, and the
  // bare name would not be found.
  KeyValueStore& store = this->tested;
  EXPECT_FALSE(store.HasKey("FIRST"));
  EXPECT_EQ(store.GetString("FIRST"), "");
  EXPECT_EQ(store.GetString("FIRST", "none"), "none");
  EXPECT_EQ(store.GetInt("FIRST"), 0);
  EXPECT_EQ(store.GetInt("FIRST", -5), -5);
}

// No text is converted on reading: even "12" read as an integer gives the fallback 77. The key
// with a zero byte's value must come back with all 3 bytes.
TYPED_TEST(KeyValueStoreTest, StringsComeBackWholeAndReadAsNoInteger) {
  KeyValueStore& store = this->tested;
  const std::string record = "{\"PlayerName\":\"" + std::string(2000, 'x') + "\"}";
  const struct {
    std::string_view key;
    std::string_view value;
  } cases[] = {
      {"SAVEDATA", record},
      {"empty", ""},
      {"unset view", std::string_view{}},  // a view without a pointer must still store ""
      {std::string_view{}, "an empty key"},
      {"zero byte", std::string_view("a\0b", 3)},
      {"Language", "\xd8\xb9\xd8\xb1\xd8\xa8\xd9\x8a"},
      {"digits", "12"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    store.SetString(c.key, c.value);
    EXPECT_TRUE(store.HasKey(c.key));
    EXPECT_EQ(store.GetString(c.key, "fallback"), c.value);
    EXPECT_EQ(store.GetInt(c.key, 77), 77);
  }
}

// The two limits of the 32-bit range must survive storage unchanged, and no number is turned into
// text on reading.
TYPED_TEST(KeyValueStoreTest, IntegersComeBackExactAndReadAsNoString) {
  KeyValueStore& store = this->tested;
  for (const std::int32_t value :
       {0, 1, -1, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
    SCOPED_TRACE(value);
    store.SetInt("n", value);
    EXPECT_TRUE(store.HasKey("n"));
    EXPECT_EQ(store.GetInt("n", 77), value);
    EXPECT_EQ(store.GetString("n", "fallback"), "fallback");
  }
}

// Writing the other kind replaces the old value altogether; the earlier text must not show up
// again beside the integer.
TYPED_TEST(KeyValueStoreTest, OverwriteReplacesTheValueAndItsKind) {
  KeyValueStore& store = this->tested;
  store.SetString("k", "first");
  store.SetString("k", "second");
  EXPECT_EQ(store.GetString("k"), "second");
  store.SetInt("k", 3);
  EXPECT_EQ(store.GetInt("k"), 3);
  EXPECT_EQ(store.GetString("k", "fallback"), "fallback");
  store.SetString("k", "third");
  EXPECT_EQ(store.GetString("k"), "third");
  EXPECT_EQ(store.GetInt("k", -1), -1);
}

// "ab" begins with the deleted key, so a delete that matched by prefix would be noticed. Deleting
// a key that was never written does nothing.
TYPED_TEST(KeyValueStoreTest, DeleteKeyRemovesThatKeyOnly) {
  KeyValueStore& store = this->tested;
  store.SetString("a", "x");
  store.SetInt("ab", 2);
  store.DeleteKey("a");
  store.DeleteKey("never written");
  EXPECT_FALSE(store.HasKey("a"));
  EXPECT_EQ(store.GetString("a", "gone"), "gone");
  EXPECT_EQ(store.GetInt("ab"), 2);
}

TYPED_TEST(KeyValueStoreTest, DeleteAllEmptiesTheStoreWhichStaysUsable) {
  KeyValueStore& store = this->tested;
  store.SetString("SAVEDATA", "{}");
  store.SetInt("FIRST", 1);
  store.SetString("Language", "FR");
  store.DeleteAll();
  for (const char* key : {"SAVEDATA", "FIRST", "Language"}) EXPECT_FALSE(store.HasKey(key)) << key;
  store.SetInt("FIRST", 1);
  EXPECT_EQ(store.GetInt("FIRST"), 1);
}

TYPED_TEST(KeyValueStoreTest, ABatchMakesItsWritesInTheirOrder) {
  KeyValueStore& store = this->tested;
  store.SetString("kept", "as it was");
  store.SetString("dropped", "old");
  store.SetInt("kind", 4);
  // Order decides the outcome: the later write to "new" wins, "kind" changes from integer to text,
  // and "again" is gone because its delete follows its write. Keys the batch does not name keep
  // their values.
  store.Commit(StoreBatch()
                   .SetString("new", "first")
                   .SetString("new", "second")
                   .DeleteKey("dropped")
                   .SetString("kind", "now a text")
                   .SetInt("again", 1)
                   .DeleteKey("again")
                   .DeleteKey("never written")
                   .SetString("", ""));
  EXPECT_EQ(store.GetString("kept"), "as it was");
  EXPECT_EQ(store.GetString("new"), "second");
  EXPECT_FALSE(store.HasKey("dropped"));
  EXPECT_EQ(store.GetString("kind"), "now a text");
  EXPECT_EQ(store.GetInt("kind", -1), -1);
  EXPECT_FALSE(store.HasKey("again"));
  EXPECT_TRUE(store.HasKey(""));
  // A batch without writes is allowed and changes nothing.
  store.Commit(StoreBatch());
  EXPECT_EQ(store.GetString("new"), "second");
}

}  // namespace
}  // namespace platform
