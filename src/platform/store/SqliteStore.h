#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/store/KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// What was wrong with the store's file when it opened: the file is kept aside under a name that
// says so, and the store goes on in a new file with every key that could still be read from it.
struct StoreRepair {
  std::string problem;
  std::filesystem::path keptAt;
  std::size_t keysRecovered = 0;
};

// The player's store in one SQLite file. What the file holds is read once, when the store
// opens, and kept in memory: reads never reach SQLite, so the game may read a key every frame.
// Every write, or batch of writes, is a transaction of its own, committed to disk (write-ahead
// log, full sync) before the memory copy changes and the call returns, so a crash or a power cut
// loses at most the write in progress and never leaves half of one, and a write that fails
// leaves the old values in both. Failures throw StoreError naming the file. One thread at a time.
// The store holds a lock beside its file for as long as it lives, so that one store serves one
// game at a time: opening a store in use throws. Once open, a write never waits for another
// program that holds the file: it fails at once, so that no frame of the game stalls on it.
class SqliteStore final : public KeyValueStore {
 public:
  // Creates the file and its missing folders when they do not exist yet. A file that SQLite
  // finds damaged is repaired as Repaired() then tells.
  explicit SqliteStore(std::filesystem::path file);
  ~SqliteStore() override;
  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  bool HasKey(std::string_view key) override;
  std::string GetString(std::string_view key, std::string_view fallback = "") override;
  std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) override;
  void SetString(std::string_view key, std::string_view value) override;
  void SetInt(std::string_view key, std::int32_t value) override;
  void DeleteKey(std::string_view key) override;
  void DeleteAll() override;
  void Commit(const StoreBatch& batch) override;

  const std::optional<StoreRepair>& Repaired() const { return repaired_; }

 private:
  struct DatabaseCloser {
    void operator()(sqlite3* database) const;
  };
  struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;
  class Use;

  Statement Prepare(const char* sql);
  void Execute(const char* sql);
  void Put(std::string_view key, const StoreValue& value);
  void Remove(std::string_view key);
  void LeaveFailedBatch();
  void Open();
  void Close();
  std::string Damage();
  bool FailedOnDamage() const;
  void RepairFile(const std::string& problem);
  MemoryStore Rescue();
  void ReadEverything();
  [[noreturn]] void Fail(std::string_view what) const;

  // The lock file's descriptor, closed after the database.
  struct HeldLock {
    int fd = -1;
    ~HeldLock();
  };

  void HoldLock();
  std::string Advice() const;

  std::filesystem::path file_;
  HeldLock lock_;
  std::unique_ptr<sqlite3, DatabaseCloser> database_;
  // Declared after the database so that they are finalized before it closes.
  Statement write_;
  Statement delete_;
  Statement deleteAll_;
  Statement begin_;
  Statement commit_;
  Statement rollback_;
  // The file's contents as committed.
  MemoryStore contents_;
  std::optional<StoreRepair> repaired_;
};

}  // namespace platform
