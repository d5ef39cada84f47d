#include "history/BoxHistoryKeeper.h"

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
  unwritten_ = false;
  history::BoxHistoryRead read = history::LoadBoxHistory(*Engine().store);
  if (!read.ok()) {
    loadFault_ = read.error;
    Engine().log->Error("the box history could not be read (" + read.error + "); it starts anew");
  }
  entries_ = std::move(read.entries);
  texts_.clear();
  for (const history::BoxHistoryEntry& entry : entries_) texts_.push_back(history::EntryText(entry));
}

void BoxHistoryKeeper::Record(history::BoxHistoryEntry entry) {
  // Its text is made when it is written: of boxes opened many at once, most are gone by then.
  texts_.emplace_back();
  while (texts_.size() > history::kKeptBoxes) texts_.pop_front();
  history::Append(entries_, std::move(entry));
  ++version_;
  unwritten_ = true;
  WriteIfDue();
}

void BoxHistoryKeeper::OnFrame() { WriteIfDue(); }

void BoxHistoryKeeper::OnAppPause(bool /*paused*/) {
  if (unwritten_) Write();
}

void BoxHistoryKeeper::OnAppQuit() {
  if (unwritten_) Write();
}

void BoxHistoryKeeper::WriteIfDue() {
  const std::uint64_t frame = GetScene().Time().frame;
  if (!unwritten_ || frame == writtenFrame_) return;
  writtenFrame_ = frame;
  Write();
}

// A failed write leaves the boxes to be written at the next chance; the save record's own
// failure is what the player is told of.
void BoxHistoryKeeper::Write() {
  for (std::size_t i = 0; i < texts_.size(); ++i)
    if (texts_[i].empty()) texts_[i] = history::EntryText(entries_[i]);
  try {
    history::SaveBoxHistory(*Engine().store, texts_);
    unwritten_ = false;
  } catch (const platform::StoreError& error) {
    Engine().log->Error(std::string("the box history could not be stored: ") + error.what());
  }
}

}  // namespace scrappers
