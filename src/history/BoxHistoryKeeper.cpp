#include "history/BoxHistoryKeeper.h"

#include <algorithm>
#include <utility>

#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"

namespace scrappers {

void BoxHistoryKeeper::OnCreate() { ReadStored(); }

// What shows the history sees a new version and draws it again.
void BoxHistoryKeeper::Reload() {
  ReadStored();
  ++version_;
}

void BoxHistoryKeeper::ReadStored() {
  loadFault_.clear();
  unwritten_ = 0;
  entries_.clear();
  texts_.clear();
  history::LoadedBoxHistory loaded;
  try {
    loaded = history::LoadBoxHistory(*Engine().store);
  } catch (const platform::StoreError& error) {
    writable_ = false;
    loadFault_ = error.what();
    Engine().log->Error("the box history could not be read or set aside (" + loadFault_ +
                        "); the boxes of this run are not stored");
    return;
  }
  writable_ = true;
  if (!loaded.ok()) {
    loadFault_ = loaded.error;
    Engine().log->Error("the box history could not be read (" + loaded.error + "); it starts anew");
  }
  entries_ = std::move(loaded.entries);
  place_ = loaded.place;
  texts_ = history::EntryTexts(entries_);
}

void BoxHistoryKeeper::Record(history::BoxHistoryEntry entry) {
  // Its text is made when it is written: of boxes opened many at once, most are gone by then.
  texts_.emplace_back();
  while (texts_.size() > history::kKeptBoxes) texts_.pop_front();
  history::Append(entries_, std::move(entry));
  ++version_;
  unwritten_ = std::min(unwritten_ + 1, history::kKeptBoxes);
}

void BoxHistoryKeeper::OnFrame() {
  if (unwritten_ > 0 && !storing_.Failing()) Write();
}

void BoxHistoryKeeper::OnAppPause(bool /*paused*/) {
  if (unwritten_ > 0) Write();
}

void BoxHistoryKeeper::OnAppQuit() {
  if (unwritten_ > 0) Write();
}

bool BoxHistoryKeeper::AddUnwritten(platform::StoreBatch& batch) {
  if (unwritten_ == 0 || !writable_) return false;
  for (std::size_t i = texts_.size() - unwritten_; i < texts_.size(); ++i)
    if (texts_[i].empty()) texts_[i] = history::EntryText(entries_[i]);
  placeWhenWritten_ = history::AddBoxes(batch, *Engine().store, place_, texts_, unwritten_);
  return true;
}

void BoxHistoryKeeper::Written() {
  place_ = placeWhenWritten_;
  unwritten_ = 0;
  storing_.Succeeded(*Engine().log);
}

// A failed write leaves the boxes to be written at the next chance; the save record's own
// failure is what the player is told of.
void BoxHistoryKeeper::Write() {
  platform::StoreBatch batch;
  if (!AddUnwritten(batch)) return;
  try {
    Engine().store->Commit(batch);
    Written();
  } catch (const platform::StoreError& error) {
    storing_.Failed(*Engine().log, error.what());
  }
}

}  // namespace scrappers
