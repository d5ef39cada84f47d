#pragma once

#include "platform/store/KeyValueStore.h"

namespace scrappers {

// The setting that opens a tapped box at once and shows its recap instead of one reveal per tap.
// It is kept in the store beside the save record, as the language is, so that the record keeps
// its format.
inline constexpr const char* kSkipRevealsKey = "SkipReveals";

inline bool SkipReveals(platform::KeyValueStore& store) { return store.GetInt(kSkipRevealsKey, 0) == 1; }
inline void SetSkipReveals(platform::KeyValueStore& store, bool skip) { store.SetInt(kSkipRevealsKey, skip ? 1 : 0); }

}  // namespace scrappers
