#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>

#include "history/BoxHistory.h"

namespace platform {
class KeyValueStore;
class StoreBatch;
}  // namespace platform

// The box history in the store: the boxes of each write (one frame's, most often one box) under
// a key of their own, a ring of at most kKeptBoxes such keys, and a small head naming the ones
// in use; so that new boxes cost one key's write and not the whole history's, however many came
// in the frame. Every change is one batch with the head, so a crash never leaves a head that
// names a key not yet written. The history of earlier versions, one text under kBoxHistoryKey,
// is still read and moved into this layout.
namespace scrappers::history {

inline constexpr const char* kBoxHistoryHeadKey = "BoxHistory_HEAD";
inline constexpr std::int32_t kStoredLayoutVersion = 2;
// "BoxHistory_0" to "BoxHistory_499"; each holds its boxes as a JSON list, as the single key's
// "boxes".
std::string SlotKey(std::size_t slot);

// Where the stored history stands: the slot the next write goes to, the boxes in each slot in
// use (oldest first), how many of the oldest slot's first boxes are no longer kept, and how many
// boxes are.
struct StoredPlace {
  std::size_t next = 0;
  std::deque<std::size_t> sizes;
  std::size_t dropped = 0;
  std::size_t count = 0;
  friend bool operator==(const StoredPlace&, const StoredPlace&) = default;
};

struct LoadedBoxHistory : BoxHistoryRead {
  StoredPlace place;
};

// The stored history: empty when there is none. A history of the single-key layout is moved
// into the ring. A stored history that cannot be read is moved to kUnreadableBoxHistoryKey (or
// that key with the next free number): the single key's text as it was, the ring's keys as one
// JSON object of key and text; its fault is returned in `error`, with no entries. All of it is
// one batch: a failure throws StoreError and leaves the store as it was.
LoadedBoxHistory LoadBoxHistory(platform::KeyValueStore& store);

// The history as stored, read without changing the store; nothing when none is stored.
std::optional<BoxHistoryRead> ReadStoredBoxHistory(platform::KeyValueStore& store);
// What keeps the stored history aside, as the single-key text when it can be read, else as the
// texts of all its keys; nothing when none is stored.
std::optional<std::string> StoredBoxHistoryText(platform::KeyValueStore& store);

// Adds to `batch` what stores the newest `added` of `entryTexts` (the whole history, oldest
// first) after the boxes at `place`, and returns the place once the batch is committed. When the
// store no longer holds the history at `place` (it was wiped or replaced meanwhile), the batch
// writes the whole history anew.
StoredPlace AddBoxes(platform::StoreBatch& batch, platform::KeyValueStore& store, StoredPlace place,
                     const std::deque<std::string>& entryTexts, std::size_t added);

// Adds to `batch` what replaces the stored history, of either layout, with these texts.
StoredPlace ReplaceBoxHistory(platform::StoreBatch& batch, platform::KeyValueStore& store,
                              const std::deque<std::string>& entryTexts);

std::deque<std::string> EntryTexts(const Entries& entries);

}  // namespace scrappers::history
