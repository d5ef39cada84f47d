/*
 * Keeps the box history in the key-value store as a ring of slots, each holding the boxes of one
 * write as a JSON list, with a head that tells which slots count. LoadBoxHistory() reads the ring
 * and the single key, sets unreadable texts aside and commits the result itself. AddBoxes() and
 * ReplaceBoxHistory() only fill a batch: the StoredPlace they return holds once the caller has
 * committed it, and is what the next AddBoxes() must be given.
 */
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

// Thrown by the checks of the head and the slots; ReadRing() catches it and turns it into the
// read's error.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The ring's keys as the store holds them, and what could be read of them.
struct Ring {
  // The head and every slot that is there, whether the head names it or not.
  std::vector<std::string> keys;
  // Stays at its default when the ring is absent or has a fault.
  StoredPlace place;
  BoxHistoryRead read;
  bool present() const { return !keys.empty(); }
};

// The single key of earlier versions.
struct SingleKey {
  bool present = false;
  std::string text;
  // Without the key this stays empty and without error, so it can be joined unchecked.
  BoxHistoryRead read;
};

// AddBoxes() compares this text with the stored head to see whether the store still stands as
// expected, so equal places must give equal texts. Only the number of slots is written; their
// sizes are found again by reading them.
std::string HeadText(const StoredPlace& place) {
  return Json{{"version", kStoredLayoutVersion},
              {"next", place.next},
              {"slots", place.sizes.size()},
              {"dropped", place.dropped},
              {"count", place.count}}
      .dump();
}

// An empty history is stored as no key at all, as before the ring.
std::string ExpectedHead(const StoredPlace& place) { return place.sizes.empty() ? "" : HeadText(place); }

// Slot i counts from the oldest, and the slots in use lie just before next. With next 1 and 3
// slots they are 498, 499 and 0; adding kKeptBoxes first keeps the unsigned difference from
// wrapping.
std::size_t SlotOf(std::size_t next, std::size_t slots, std::size_t i) {
  return (next + kKeptBoxes - slots + i) % kKeptBoxes;
}

std::size_t Whole(const Json& head, const char* key, std::size_t most) {
  const auto it = head.find(key);
  if (it == head.end() || !it->is_number_integer() || it->get<std::int64_t>() < 0 ||
      it->get<std::uint64_t>() > most)
    throw Fault(std::string("the stored history's head has no \"") + key + "\" of 0 to " + std::to_string(most) +
                ": " + platform::json::Excerpt(head, 80));
  return it->get<std::size_t>();
}

struct Head {
  std::size_t next = 0;
  std::size_t slots = 0;
  std::size_t dropped = 0;
  std::size_t count = 0;
};

Head ReadHead(std::string_view text) {
  Json head;
  try {
    head = platform::json::ParseDocument(text);
  } catch (const platform::json::Error& error) {
    throw Fault(std::string("the stored history's head is not JSON: ") + platform::json::Reason(error));
  }
  // Exactly five keys: with the version and the four read below, any further key makes the head a
  // fault.
  if (!head.is_object() || head.size() != 5 || !head.contains("version") || head["version"] != kStoredLayoutVersion)
    throw Fault("the stored history's head is not one of version " + std::to_string(kStoredLayoutVersion) + ": " +
                platform::json::Excerpt(head, 80));
  return {.next = Whole(head, "next", kKeptBoxes - 1),
          .slots = Whole(head, "slots", kKeptBoxes),
          .dropped = Whole(head, "dropped", kKeptBoxes - 1),
          .count = Whole(head, "count", kKeptBoxes)};
}

Ring ReadRing(platform::KeyValueStore& store) {
  Ring ring;
  if (store.HasKey(kBoxHistoryHeadKey)) ring.keys.emplace_back(kBoxHistoryHeadKey);
  // Each possible slot is looked up, not just those the head names, so that stray ones are noticed
  // and can be set aside with the rest.
  for (std::size_t slot = 0; slot < kKeptBoxes; ++slot)
    if (store.HasKey(SlotKey(slot))) ring.keys.push_back(SlotKey(slot));
  if (!ring.present()) return ring;
  try {
    if (!store.HasKey(kBoxHistoryHeadKey)) throw Fault("the stored history has boxes but no head");
    const Head head = ReadHead(store.GetString(kBoxHistoryHeadKey));
    ring.place.next = head.next;
    ring.place.dropped = head.dropped;
    Entries entries;
    for (std::size_t i = 0; i < head.slots; ++i) {
      const std::string key = SlotKey(SlotOf(head.next, head.slots, i));
      if (!store.HasKey(key))
        throw Fault("slot " + std::to_string(i + 1) + " of the stored history is missing: there is no key " + key);
      // Wrapped as a whole history, a slot's list goes through the same checks as any other
      // history text.
      BoxHistoryRead slot = ReadBoxHistory(HistoryText(store.GetString(key)));
      if (!slot.ok()) throw Fault("the key " + key + " of the stored history: " + slot.error);
      if (slot.entries.empty()) throw Fault("the key " + key + " of the stored history holds no box");
      ring.place.sizes.push_back(slot.entries.size());
      ring.place.count += slot.entries.size();
      for (BoxHistoryEntry& entry : slot.entries) entries.push_back(std::move(entry));
    }
    // The keys include the head, hence the 1. The named slots were all found above, so a larger
    // number means slots the head does not know.
    if (ring.keys.size() != head.slots + 1)
      throw Fault("the store holds " + std::to_string(ring.keys.size() - 1) + " keys of boxes where its head names " +
                  std::to_string(head.slots));
    const std::size_t oldest = head.slots > 0 ? ring.place.sizes.front() : 0;
    // A slot whose boxes are all dropped is deleted, so the oldest one must keep at least one.
    // Dropping 0 is let through for a head that names no slots.
    if (head.dropped > 0 && head.dropped >= oldest)
      throw Fault("the stored history's head drops " + std::to_string(head.dropped) +
                  " boxes of its oldest key, which holds " + std::to_string(oldest));
    // Dropped boxes are still in the oldest slot's text: sizes 3 and 2 with 1 dropped count as 4.
    ring.place.count -= head.dropped;
    if (ring.place.count != head.count)
      throw Fault("the stored history's head counts " + std::to_string(head.count) + " boxes where its keys hold " +
                  std::to_string(ring.place.count));
    entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(head.dropped));
    ring.read.entries = std::move(entries);
  } catch (const Fault& fault) {
    // Nothing half read is handed on, but the keys stay listed, so that their texts can be set
    // aside.
    ring.read = {.entries = {}, .error = fault.what()};
    ring.place = {};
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
    // A stored text comes back whatever the default is. Only a key that returns both defaults in
    // turn holds no text and is read as a number; one default alone could be the text itself.
    const bool number = store.GetString(key, "a") == "a" && store.GetString(key, "b") == "b";
    texts[key] = number ? Json(store.GetInt(key)) : Json(store.GetString(key));
  }
  return texts;
}

// The ring's boxes, then those of the single key: an earlier version run after this one wrote
// only its newer boxes there.
Entries Joined(Ring& ring, SingleKey& single) {
  // Moves the entries out of both parts, so it can be called once for each reading. A part with a
  // fault is empty and adds nothing, and Append() drops the oldest when the two together are too
  // many.
  Entries entries = std::move(ring.read.entries);
  for (BoxHistoryEntry& entry : single.read.entries) Append(entries, std::move(entry));
  return entries;
}

}  // namespace

// Slot 7 is "BoxHistory_7", which cannot be mistaken for the single key.
std::string SlotKey(std::size_t slot) { return std::string(kBoxHistoryKey) + "_" + std::to_string(slot); }

std::deque<std::string> EntryTexts(const Entries& entries) {
  std::deque<std::string> texts;
  for (const BoxHistoryEntry& entry : entries) texts.push_back(EntryText(entry));
  return texts;
}

// Reads both layouts and leaves the store with the ring alone. A fault in one part does not cost
// the other its boxes. A failed commit throws to the caller before any entries are returned.
LoadedBoxHistory LoadBoxHistory(platform::KeyValueStore& store) {
  Ring ring = ReadRing(store);
  SingleKey single = ReadSingleKey(store);
  platform::StoreBatch batch;
  std::vector<std::string> keptAt;
  std::string faults;
  // An earlier unreadable text under the same key is kept too: the next free number is taken.
  const auto keepAside = [&](const std::string& text, const std::string& fault) {
    std::string key = kUnreadableBoxHistoryKey;
    // Names already taken in this call are looked up in keptAt, because the batch is not in the
    // store yet. A key that already holds the same text is used again instead of making a second
    // copy.
    for (int n = 2; std::find(keptAt.begin(), keptAt.end(), key) != keptAt.end() ||
                    (store.HasKey(key) && store.GetString(key) != text);
         ++n)
      key = kUnreadableBoxHistoryKey + std::to_string(n);
    keptAt.push_back(key);
    batch.SetString(key, text);
    faults += (faults.empty() ? "" : "; ") + fault + "; its text is kept under the key " + key;
  };

  LoadedBoxHistory loaded;
  if (ring.present() && ring.read.ok()) loaded.place = std::move(ring.place);
  if (ring.present() && !ring.read.ok()) {
    keepAside(RingTexts(store, ring).dump(), ring.read.error);
    for (const std::string& key : ring.keys) batch.DeleteKey(key);
  }
  if (single.present && !single.read.ok()) {
    keepAside(single.text, single.read.error);
    batch.DeleteKey(kBoxHistoryKey);
  }
  loaded.entries = Joined(ring, single);
  // Boxes from the single key are moved into the ring by writing the joined history anew, which
  // also deletes that key. This follows the deletes of a faulty ring, since it sets the head and
  // slot 0 again.
  if (single.present && single.read.ok()) loaded.place = ReplaceBoxHistory(batch, store, EntryTexts(loaded.entries));
  store.Commit(batch);
  loaded.error = std::move(faults);
  return loaded;
}

// Changes nothing in the store. Unlike in LoadBoxHistory(), a fault in either part makes the whole
// unreadable; nullopt means that nothing is stored.
std::optional<BoxHistoryRead> ReadStoredBoxHistory(platform::KeyValueStore& store) {
  Ring ring = ReadRing(store);
  SingleKey single = ReadSingleKey(store);
  if (!ring.present() && !single.present) return std::nullopt;
  for (const BoxHistoryRead* part : {&ring.read, &single.read})
    if (!part->ok()) return BoxHistoryRead{.entries = {}, .error = part->error};
  return BoxHistoryRead{.entries = Joined(ring, single), .error = {}};
}

// A readable history comes out as one text joined from both layouts. With a fault, the raw texts
// come out instead, as a JSON object by key.
std::optional<std::string> StoredBoxHistoryText(platform::KeyValueStore& store) {
  const std::optional<BoxHistoryRead> read = ReadStoredBoxHistory(store);
  if (!read) return std::nullopt;
  if (read->ok()) return WriteBoxHistory(read->entries);
  Json texts = RingTexts(store, ReadRing(store));
  if (store.HasKey(kBoxHistoryKey)) texts[kBoxHistoryKey] = store.GetString(kBoxHistoryKey);
  return texts.dump();
}

// `entryTexts` is the whole history to be kept, with the `added` new boxes at its end; `place` is
// where the store stood before them.
StoredPlace AddBoxes(platform::StoreBatch& batch, platform::KeyValueStore& store, StoredPlace place,
                     const std::deque<std::string>& entryTexts, std::size_t added) {
  const std::size_t adding = std::min({added, entryTexts.size(), kKeptBoxes});
  // A slot can be added only if the head is the one `place` describes, no single key has appeared,
  // and the counts agree. Otherwise, as after another writer, the whole history is written anew.
  const bool inPlace = store.GetString(kBoxHistoryHeadKey) == ExpectedHead(place) && !store.HasKey(kBoxHistoryKey) &&
                       std::min(place.count + adding, kKeptBoxes) == entryTexts.size();
  if (!inPlace) return ReplaceBoxHistory(batch, store, entryTexts);
  if (adding == 0) return place;
  // The oldest boxes past kKeptBoxes are dropped: whole slots, then the first of the oldest left.
  std::size_t drop = place.count + adding - entryTexts.size();
  // With at most kKeptBoxes added, drop is never more than place.count, so the loop below does not
  // run out of slots.
  place.count -= drop;
  // Sizes {300, 200} and 2 added: drop is 2, less than 300, so the oldest slot stays and dropped
  // becomes 2. Sizes {1, 499} and 1 added: the oldest slot is used up and deleted.
  while (drop > 0) {
    const std::size_t kept = place.sizes.front() - place.dropped;
    if (drop < kept) {
      place.dropped += drop;
      break;
    }
    drop -= kept;
    // Before pop_front(), as SlotOf() needs the number of slots with this one still counted.
    batch.DeleteKey(SlotKey(SlotOf(place.next, place.sizes.size(), 0)));
    place.sizes.pop_front();
    place.dropped = 0;
  }
  // With all kKeptBoxes slots in use, next is the very slot deleted above, and this fills it
  // again.
  batch.SetString(SlotKey(place.next), EntryList(entryTexts, entryTexts.size() - adding));
  place.sizes.push_back(adding);
  place.count += adding;
  place.next = (place.next + 1) % kKeptBoxes;
  batch.SetString(kBoxHistoryHeadKey, HeadText(place));
  return place;
}

// Puts the newest kKeptBoxes texts into slot 0 as one list and deletes the other keys of both
// layouts. With no texts, the head and slot 0 go too.
StoredPlace ReplaceBoxHistory(platform::StoreBatch& batch, platform::KeyValueStore& store,
                              const std::deque<std::string>& entryTexts) {
  const std::size_t count = std::min(entryTexts.size(), kKeptBoxes);
  StoredPlace place;
  if (count > 0) {
    batch.SetString(SlotKey(0), EntryList(entryTexts, entryTexts.size() - count));
    place = {.next = 1, .sizes = {count}, .dropped = 0, .count = count};
    batch.SetString(kBoxHistoryHeadKey, HeadText(place));
  } else if (store.HasKey(kBoxHistoryHeadKey)) {
    batch.DeleteKey(kBoxHistoryHeadKey);
  }
  // Slot 0 is passed over when it has just been set, or the batch would delete the new list.
  for (std::size_t slot = count > 0 ? 1 : 0; slot < kKeptBoxes; ++slot)
    if (store.HasKey(SlotKey(slot))) batch.DeleteKey(SlotKey(slot));
  if (store.HasKey(kBoxHistoryKey)) batch.DeleteKey(kBoxHistoryKey);
  return place;
}

}  // namespace scrappers::history
