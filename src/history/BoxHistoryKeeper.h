#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "history/BoxHistory.h"
#include "history/StoredBoxHistory.h"
#include "platform/scene/Component.h"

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

  // Keeps the box and stores it: the first box of a frame at once, so that a crash loses
  // nothing; more boxes in the same frame (opened many at a time) at the next frame.
  void Record(history::BoxHistoryEntry entry);

  // Reads the stored history again, as at creation: an import has replaced it.
  void Reload();

  void OnCreate() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  void ReadStored();
  void WriteIfDue();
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
  // False when the store could not even be read: writing then could overwrite what it holds.
  bool writable_ = true;
  std::uint64_t writtenFrame_ = ~std::uint64_t{0};
};

}  // namespace scrappers
