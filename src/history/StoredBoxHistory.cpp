#include "history/StoredBoxHistory.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers::history {

namespace {

using platform::json::Json;

struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The ring's keys as the store holds them, and what could be read of them.
struct Ring {
  // The head and every slot that is there, whether the head names it or not.
  std::vector<std::string> keys;
  StoredPlace place;
  BoxHistoryRead read;
  bool present() const { return !keys.empty(); }
};

// The single key of earlier versions.
struct SingleKey {
  bool present = false;
  std::string text;
  BoxHistoryRead read;
};

std::string HeadText(StoredPlace place) {
  return Json{{"version", kStoredLayoutVersion}, {"next", place.next}, {"count", place.count}}.dump();
}

// An empty history is stored as no key at all, as before the ring.
std::string ExpectedHead(StoredPlace place) { return place.count == 0 ? "" : HeadText(place); }

std::size_t SlotOf(StoredPlace place, std::size_t box) {
  return (place.next + kKeptBoxes - place.count + box) % kKeptBoxes;
}

std::size_t Whole(const Json& head, const char* key, std::size_t most) {
  const auto it = head.find(key);
  if (it == head.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::uint64_t>() > most)
    throw Fault(std::string("the stored history's head has no \"") + key + "\" of 0 to " + std::to_string(most) +
                ": " + platform::json::Excerpt(head, 80));
  return it->get<std::size_t>();
}

StoredPlace ReadHead(std::string_view text) {
  Json head;
  try {
    head = platform::json::ParseDocument(text);
  } catch (const platform::json::Error& error) {
    throw Fault(std::string("the stored history's head is not JSON: ") + error.what());
  }
  if (!head.is_object() || head.size() != 3 || !head.contains("version") || head["version"] != kStoredLayoutVersion)
    throw Fault("the stored history's head is not one of version " + std::to_string(kStoredLayoutVersion) + ": " +
                platform::json::Excerpt(head, 80));
  return {.next = Whole(head, "next", kKeptBoxes - 1), .count = Whole(head, "count", kKeptBoxes)};
}

Ring ReadRing(platform::KeyValueStore& store) {
  Ring ring;
  if (store.HasKey(kBoxHistoryHeadKey)) ring.keys.emplace_back(kBoxHistoryHeadKey);
  for (std::size_t slot = 0; slot < kKeptBoxes; ++slot)
    if (store.HasKey(SlotKey(slot))) ring.keys.push_back(SlotKey(slot));
  if (!ring.present()) return ring;
  try {
    if (!store.HasKey(kBoxHistoryHeadKey)) throw Fault("the stored history has boxes but no head");
    ring.place = ReadHead(store.GetString(kBoxHistoryHeadKey));
    std::deque<std::string> texts;
    for (std::size_t box = 0; box < ring.place.count; ++box) {
      const std::string key = SlotKey(SlotOf(ring.place, box));
      if (!store.HasKey(key))
        throw Fault("box " + std::to_string(box + 1) + " of the stored history is missing: there is no key " + key);
      texts.push_back(store.GetString(key));
    }
    if (ring.keys.size() != ring.place.count + 1)
      throw Fault("the store holds " + std::to_string(ring.keys.size() - 1) + " keys of boxes where its head names " +
                  std::to_string(ring.place.count));
    ring.read = ReadBoxHistory(JoinedHistory(texts));
    // A key whose text holds more than one box.
    if (ring.read.ok() && ring.read.entries.size() != ring.place.count)
      throw Fault("the stored history holds " + std::to_string(ring.read.entries.size()) + " boxes in " +
                  std::to_string(ring.place.count) + " keys");
  } catch (const Fault& fault) {
    ring.read = {.entries = {}, .error = fault.what()};
  }
  return ring;
}

SingleKey ReadSingleKey(platform::KeyValueStore& store) {
  SingleKey single;
  single.present = store.HasKey(kBoxHistoryKey);
  if (single.present) {
    single.text = store.GetString(kBoxHistoryKey);
    single.read = ReadBoxHistory(single.text);
  }
  return single;
}

// The ring's keys and texts (or numbers, where a key holds one), so that nothing of them is lost.
Json RingTexts(platform::KeyValueStore& store, const Ring& ring) {
  Json texts = Json::object();
  for (const std::string& key : ring.keys) {
    const bool number = store.GetString(key, "a") == "a" && store.GetString(key, "b") == "b";
    texts[key] = number ? Json(store.GetInt(key)) : Json(store.GetString(key));
  }
  return texts;
}

// The ring's boxes, then those of the single key: an earlier version run after this one wrote
// only its newer boxes there.
Entries Joined(Ring& ring, SingleKey& single) {
  Entries entries = std::move(ring.read.entries);
  for (BoxHistoryEntry& entry : single.read.entries) Append(entries, std::move(entry));
  return entries;
}

}  // namespace

std::string SlotKey(std::size_t slot) { return std::string(kBoxHistoryKey) + "_" + std::to_string(slot); }

std::deque<std::string> EntryTexts(const Entries& entries) {
  std::deque<std::string> texts;
  for (const BoxHistoryEntry& entry : entries) texts.push_back(EntryText(entry));
  return texts;
}

LoadedBoxHistory LoadBoxHistory(platform::KeyValueStore& store) {
  Ring ring = ReadRing(store);
  SingleKey single = ReadSingleKey(store);
  platform::StoreBatch batch;
  std::vector<std::string> keptAt;
  std::string faults;
  // An earlier unreadable text under the same key is kept too: the next free number is taken.
  const auto keepAside = [&](const std::string& text, const std::string& fault) {
    std::string key = kUnreadableBoxHistoryKey;
    for (int n = 2; std::find(keptAt.begin(), keptAt.end(), key) != keptAt.end() ||
                    (store.HasKey(key) && store.GetString(key) != text);
         ++n)
      key = kUnreadableBoxHistoryKey + std::to_string(n);
    keptAt.push_back(key);
    batch.SetString(key, text);
    faults += (faults.empty() ? "" : "; ") + fault + "; its text is kept under the key " + key;
  };

  LoadedBoxHistory loaded;
  if (ring.present() && ring.read.ok()) loaded.place = ring.place;
  if (ring.present() && !ring.read.ok()) {
    keepAside(RingTexts(store, ring).dump(), ring.read.error);
    for (const std::string& key : ring.keys) batch.DeleteKey(key);
  }
  if (single.present && !single.read.ok()) {
    keepAside(single.text, single.read.error);
    batch.DeleteKey(kBoxHistoryKey);
  }
  loaded.entries = Joined(ring, single);
  if (single.present && single.read.ok()) loaded.place = ReplaceBoxHistory(batch, store, EntryTexts(loaded.entries));
  store.Commit(batch);
  loaded.error = std::move(faults);
  return loaded;
}

std::optional<BoxHistoryRead> ReadStoredBoxHistory(platform::KeyValueStore& store) {
  Ring ring = ReadRing(store);
  SingleKey single = ReadSingleKey(store);
  if (!ring.present() && !single.present) return std::nullopt;
  for (const BoxHistoryRead* part : {&ring.read, &single.read})
    if (!part->ok()) return BoxHistoryRead{.entries = {}, .error = part->error};
  return BoxHistoryRead{.entries = Joined(ring, single), .error = {}};
}

std::optional<std::string> StoredBoxHistoryText(platform::KeyValueStore& store) {
  const std::optional<BoxHistoryRead> read = ReadStoredBoxHistory(store);
  if (!read) return std::nullopt;
  if (read->ok()) return WriteBoxHistory(read->entries);
  Json texts = RingTexts(store, ReadRing(store));
  if (store.HasKey(kBoxHistoryKey)) texts[kBoxHistoryKey] = store.GetString(kBoxHistoryKey);
  return texts.dump();
}

StoredPlace AddBoxes(platform::StoreBatch& batch, platform::KeyValueStore& store, StoredPlace place,
                     const std::deque<std::string>& entryTexts, std::size_t added) {
  const std::size_t adding = std::min({added, entryTexts.size(), kKeptBoxes});
  const bool inPlace = store.GetString(kBoxHistoryHeadKey) == ExpectedHead(place) && !store.HasKey(kBoxHistoryKey) &&
                       std::min(place.count + adding, kKeptBoxes) == entryTexts.size();
  if (!inPlace) return ReplaceBoxHistory(batch, store, entryTexts);
  if (adding == 0) return place;
  for (std::size_t i = 0; i < adding; ++i)
    batch.SetString(SlotKey((place.next + i) % kKeptBoxes), entryTexts[entryTexts.size() - adding + i]);
  const StoredPlace after{.next = (place.next + adding) % kKeptBoxes,
                          .count = std::min(place.count + adding, kKeptBoxes)};
  batch.SetString(kBoxHistoryHeadKey, HeadText(after));
  return after;
}

StoredPlace ReplaceBoxHistory(platform::StoreBatch& batch, platform::KeyValueStore& store,
                              const std::deque<std::string>& entryTexts) {
  const std::size_t count = std::min(entryTexts.size(), kKeptBoxes);
  const std::size_t first = entryTexts.size() - count;
  for (std::size_t slot = 0; slot < count; ++slot) batch.SetString(SlotKey(slot), entryTexts[first + slot]);
  for (std::size_t slot = count; slot < kKeptBoxes; ++slot)
    if (store.HasKey(SlotKey(slot))) batch.DeleteKey(SlotKey(slot));
  const StoredPlace place{.next = count % kKeptBoxes, .count = count};
  if (count > 0) batch.SetString(kBoxHistoryHeadKey, HeadText(place));
  else if (store.HasKey(kBoxHistoryHeadKey)) batch.DeleteKey(kBoxHistoryHeadKey);
  if (store.HasKey(kBoxHistoryKey)) batch.DeleteKey(kBoxHistoryKey);
  return place;
}

}  // namespace scrappers::history
