#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "history/BoxHistory.h"
#include "history/StoredBoxHistory.h"
#include "platform/log/RepeatedFailure.h"
#include "platform/scene/Component.h"
#include "state/SaveHook.h"

namespace scrappers {

// Holds the box history for the running game: read from the store when created, added to as
// each box is opened to the end, and written back beside the save record.
class BoxHistoryKeeper final : public platform::ComponentOf<BoxHistoryKeeper> {
 public:
  const history::Entries& Entries() const { return entries_; }
  // What was wrong with the stored history when it could not be read; empty otherwise.
  const std::string& LoadFault() const { return loadFault_; }
  // Grows with every box recorded, so that what shows the history knows when to refresh.
  std::uint64_t Version() const { return version_; }

  // Keeps the box. It is stored with the next save of the record, in the same commit, so that
  // it is exactly as safe from a crash as what the box gave; or at the keeper's next frame or
  // pause, when no save of the record has taken it.
  void Record(history::BoxHistoryEntry entry);

  // For a save that carries the history: adds the boxes not stored yet to `batch`, if any. Once
  // that batch is committed, Written() says so; a batch that failed is simply not followed by it.
  bool AddUnwritten(platform::StoreBatch& batch);
  void Written();
  // The two above, for the game manager's saves to call.
  SaveHook ForSave() {
    return {[this](platform::StoreBatch& batch) { return AddUnwritten(batch); }, [this] { Written(); }};
  }

  // Reads the stored history again, as at creation: an import has replaced it.
  void Reload();

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void ReadStored();
  void Write();

  history::Entries entries_;
  // Each entry's stored text, kept with it, so that a write only joins them; empty until the
  // entry is first written.
  std::deque<std::string> texts_;
  std::string loadFault_;
  std::uint64_t version_ = 0;
  // The newest boxes not stored yet.
  std::size_t unwritten_ = 0;
  history::StoredPlace place_;
  // Where the history stands once the batch AddUnwritten() filled is committed.
  history::StoredPlace placeWhenWritten_;
  // False when the store could not even be read: writing then could overwrite what it holds.
  bool writable_ = true;
  // Once a write has failed, the frames stop trying: the next save point tries again.
  platform::RepeatedFailure storing_{"storing the box history"};
};

}  // namespace scrappers
