#include "platform/store/SqliteStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

namespace platform {

namespace {

// While the store opens, another program that holds the file is waited for this long; once it
// is open, not at all.
constexpr int kOpeningWaitMs = 2000;

// The last CHECK demands exactly one filled value column, so a NULL `text_value` means the row
// holds an integer; the readers below rely on it. The primary key is what the upsert conflicts on,
// and the table keeps its implicit rowid, which Rescue sorts by.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS kv("
    " key TEXT PRIMARY KEY NOT NULL,"
    " text_value TEXT,"
    " int_value INTEGER CHECK (int_value BETWEEN -2147483648 AND 2147483647),"
    " CHECK ((text_value IS NULL) <> (int_value IS NULL)))";

// An empty view may carry no pointer, and SQLite reads a null pointer as NULL, not as "".
const char* TextOf(std::string_view text) { return text.data() != nullptr ? text.data() : ""; }

std::string Quoted(std::string_view key) { return "\"" + std::string(key) + "\""; }

// A bare name such as "store.db" has no parent path, and an empty path could not be opened for
// syncing.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : ".";
}

[[noreturn]] void FailOnFolder(std::string_view what, const std::filesystem::path& folder,
                               const std::filesystem::path& file, const std::string& reason) {
  throw StoreError("Cannot " + std::string(what) + " the folder " + folder.string() + " of the store " + file.string() +
                   ": " + reason);
}

// A new folder or file only survives a power cut once the folder that lists it is synced.
void SyncFolder(const std::filesystem::path& folder, const std::filesystem::path& file) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  const bool synced = fd >= 0 && fsync(fd) == 0;
  // Saved before close, which may overwrite it.
  const int error = errno;
  if (fd >= 0) close(fd);
  if (!synced) FailOnFolder("sync", folder, file, std::strerror(error));
}

// Creates the folder and any missing folders above it; returns the ones it created.
std::vector<std::filesystem::path> CreateFolders(const std::filesystem::path& folder,
                                                 const std::filesystem::path& file) {
  std::vector<std::filesystem::path> created;
  std::error_code error;
  // Collects from the deepest folder upwards: if only /a exists, /a/b/c yields /a/b/c and /a/b. It
  // has to run before create_directories, after which nothing would be missing.
  for (auto missing = folder; missing.has_relative_path() && !std::filesystem::exists(missing, error);
       missing = missing.parent_path())
    created.push_back(missing);
  std::filesystem::create_directories(folder, error);
  if (error) FailOnFolder("create", folder, file, error.message());
  return created;
}

}  // namespace

// One run of a reused statement: binds, steps, and resets it whatever happens, so that it never
// keeps a read open or points at a caller's buffer after the call.
class SqliteStore::Use {
 public:
  // Borrows the statement, the verb and the key without copying, so all of them must outlive this
  // object. Where a local Statement is used, it is declared first and therefore finalized last.
  Use(const SqliteStore& store, const Statement& statement, std::string_view verb,
      std::optional<std::string_view> key = std::nullopt)
      : store_(store), statement_(statement.get()), verb_(verb), key_(key) {}
  ~Use() {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
  }
  Use(const Use&) = delete;
  Use& operator=(const Use&) = delete;

  Use& Text(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite read the caller's buffer in place, so the text must stay alive
    // until the statement has run. The explicit length means no terminator is needed.
    Check(sqlite3_bind_text64(statement_, index, TextOf(text), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    return *this;
  }
  Use& Int(int index, std::int32_t value) {
    Check(sqlite3_bind_int(statement_, index, value));
    return *this;
  }
  Use& Null(int index) {
    Check(sqlite3_bind_null(statement_, index));
    return *this;
  }
  // Whether the statement gave a row; false when it has finished.
  bool Row() {
    const int result = sqlite3_step(statement_);
    if (result == SQLITE_ROW) return true;
    if (result != SQLITE_DONE) Failed();
    return false;
  }
  // For statements that return no rows; a row counts as a failure here.
  void Done() {
    if (sqlite3_step(statement_) != SQLITE_DONE) Failed();
  }
  sqlite3_stmt* Get() const { return statement_; }

 private:
  void Check(int result) const {
    if (result != SQLITE_OK) Failed();
  }
  [[noreturn]] void Failed() const {
    // Gives Fail a phrase such as: write "score".
    store_.Fail(key_ ? std::string(verb_) + " " + Quoted(*key_) : std::string(verb_));
  }

  const SqliteStore& store_;
  sqlite3_stmt* statement_;
  std::string_view verb_;
  std::optional<std::string_view> key_;
};

// sqlite3_close refuses to close while statements are unfinalized, so they must be gone by now.
void SqliteStore::DatabaseCloser::operator()(sqlite3* database) const { sqlite3_close(database); }

void SqliteStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

SqliteStore::SqliteStore(std::filesystem::path file) : file_(std::move(file)) {
  std::string problem;
  try {
    Open();
    problem = Damage();
  } catch (const StoreError& error) {
    if (!FailedOnDamage()) throw;
    problem = error.what();
  }
  if (!problem.empty()) RepairFile(problem);
  sqlite3_busy_timeout(database_.get(), 0);
}

SqliteStore::HeldLock::~HeldLock() {
  if (fd >= 0) close(fd);
}

// The lock file names the process that holds it, for the message of the one that cannot.
void SqliteStore::HoldLock() {
  if (lock_.fd >= 0) return;
  std::filesystem::path path = file_;
  path += ".lock";
  const auto unwritable = [] { return errno == EACCES || errno == EROFS || errno == EPERM; };
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  // In a folder the game cannot write to, no game can save, so none can overwrite another's.
  if (fd < 0 && unwritable()) fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 && (unwritable() || errno == ENOENT)) return;
  if (fd < 0) throw StoreError("Cannot open " + path.string() + ": " + std::strerror(errno));
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    char holder[32] = {};
    const ssize_t read = pread(fd, holder, sizeof holder - 1, 0);
    close(fd);
    if (error != EWOULDBLOCK) throw StoreError("Cannot lock " + path.string() + ": " + std::strerror(error));
    const std::string process = read > 0 ? " (process " + std::string(holder, static_cast<std::size_t>(read)) + ")" : "";
    throw StoreError("The store " + file_.string() + " is in use by another game" + process +
                     ": close that game first, or start this one with another store");
  }
  lock_.fd = fd;
  const std::string pid = std::to_string(getpid());
  // Only a message reads it: a lock file that cannot be written is still a lock.
  if (ftruncate(fd, 0) == 0) {
    [[maybe_unused]] const ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
  }
}

void SqliteStore::Open() {
  const std::filesystem::path folder = FolderOf(file_);
  const std::vector<std::filesystem::path> createdFolders = CreateFolders(folder, file_);
  HoldLock();
  std::error_code error;
  const bool fileIsNew = !std::filesystem::exists(file_, error);

  sqlite3* database = nullptr;
  const int opened = sqlite3_open_v2(file_.c_str(), &database,
                                     SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  database_.reset(database);
  if (database == nullptr) throw StoreError("Cannot open the store " + file_.string() + ": out of memory");
  if (opened != SQLITE_OK) Fail("open");
  if (fileIsNew) SyncFolder(folder, file_);
  for (const auto& created : createdFolders) SyncFolder(FolderOf(created), file_);

  sqlite3_busy_timeout(database_.get(), kOpeningWaitMs);
  {
    const Statement journal = Prepare("PRAGMA journal_mode=WAL");
    Use use(*this, journal, "switch to write-ahead logging");
    const auto* mode = use.Row() ? reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0)) : nullptr;
    if (mode == nullptr || sqlite3_stricmp(mode, "wal") != 0)
      throw StoreError("The store " + file_.string() + " cannot keep a write-ahead log on this file system");
  }
  Execute("PRAGMA synchronous=FULL");
  Execute(kSchema);

  write_ = Prepare(
      "INSERT INTO kv(key, text_value, int_value) VALUES(?1, ?2, ?3)"
      " ON CONFLICT(key) DO UPDATE SET text_value = excluded.text_value, int_value = excluded.int_value");
  delete_ = Prepare("DELETE FROM kv WHERE key = ?1");
  deleteAll_ = Prepare("DELETE FROM kv");
  begin_ = Prepare("BEGIN IMMEDIATE");
  commit_ = Prepare("COMMIT");
  rollback_ = Prepare("ROLLBACK");
}

void SqliteStore::Close() {
  write_.reset();
  delete_.reset();
  deleteAll_.reset();
  begin_.reset();
  commit_.reset();
  rollback_.reset();
  database_.reset();
  contents_.DeleteAll();
}

// What SQLite's quick check finds wrong with the file (its first finding), or nothing; a sound
// file is then read whole.
std::string SqliteStore::Damage() {
  {
    const Statement check = Prepare("PRAGMA quick_check(1)");
    Use use(*this, check, "check the file");
    if (use.Row()) {
      const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
      // The verdict's memory belongs to the statement; the returned string is built before `use`
      // resets it.
      if (verdict == nullptr || std::string_view(verdict) != "ok") return verdict ? verdict : "unreadable check";
    }
  }
  ReadEverything();
  return {};
}

bool SqliteStore::FailedOnDamage() const {
  if (!database_) return false;
  // Extended codes keep the primary code in the low byte: 267 (SQLITE_CORRUPT_VTAB) & 0xFF is 11,
  // SQLITE_CORRUPT.
  const int code = sqlite3_errcode(database_.get()) & 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// Every row that a walk from either end reaches before the damage stops it.
MemoryStore SqliteStore::Rescue() {
  MemoryStore rescued;
  // If damage sits at row 6 of 10, the first walk can give rows 1 to 5 and the second 10 down to
  // 7. If the table cannot be read at all, both walks fail and the result is empty.
  for (const char* walk : {"SELECT key, text_value, int_value FROM kv ORDER BY rowid",
                           "SELECT key, text_value, int_value FROM kv ORDER BY rowid DESC"}) {
    try {
      const Statement rows = Prepare(walk);
      Use use(*this, rows, "rescue the keys");
      while (use.Row()) {
        const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 0));
        // Without damage in its way the second walk meets the same rows again; the first copy
        // found is kept.
        if (key == nullptr || rescued.HasKey(key)) continue;
        if (sqlite3_column_type(use.Get(), 1) != SQLITE_NULL) {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(use.Get(), 1));
          rescued.SetString(key, std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(use.Get(), 1))));
        } else {
          rescued.SetInt(key, sqlite3_column_int(use.Get(), 2));
        }
      }
    } catch (const StoreError&) {
      // The damage ends this walk; what it read before stays rescued, and the repair says so.
    }
  }
  return rescued;
}

void SqliteStore::RepairFile(const std::string& problem) {
  const MemoryStore rescued = Rescue();
  Close();
  std::filesystem::path keptAt = file_;
  keptAt += ".damaged";
  for (int n = 2; std::filesystem::exists(keptAt); ++n) {
    keptAt = file_;
    keptAt += ".damaged-" + std::to_string(n);
  }
  std::error_code error;
  std::filesystem::rename(file_, keptAt, error);
  if (error) throw StoreError("Cannot set the damaged store " + file_.string() + " aside: " + error.message());
  // The log belongs to the damaged file; the new one starts without it.
  for (const char* part : {"-wal", "-shm"}) {
    std::filesystem::path from = file_;
    from += part;
    std::filesystem::path to = keptAt;
    to += part;
    if (std::filesystem::exists(from)) std::filesystem::rename(from, to, error);
    if (error) throw StoreError("Cannot set " + from.string() + " aside: " + error.message());
  }
  Open();
  StoreBatch everything;
  rescued.ForEach([&everything](std::string_view key, const MemoryStore::Value& value) {
    if (const auto* text = std::get_if<std::string>(&value)) everything.SetString(key, *text);
    else everything.SetInt(key, std::get<std::int32_t>(value));
  });
  Commit(everything);
  repaired_ = StoreRepair{problem, keptAt, rescued.Size()};
}

SqliteStore::~SqliteStore() = default;

bool SqliteStore::HasKey(std::string_view key) { return contents_.HasKey(key); }

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) {
  return contents_.GetString(key, fallback);
}

std::int32_t SqliteStore::GetInt(std::string_view key, std::int32_t fallback) {
  return contents_.GetInt(key, fallback);
}

// Outside a batch each statement commits on its own: one write, one commit.
void SqliteStore::SetString(std::string_view key, std::string_view value) {
  LeaveFailedBatch();
  Use(*this, write_, "write", key).Text(1, key).Text(2, value).Null(3).Done();
  contents_.SetString(key, value);
}

void SqliteStore::SetInt(std::string_view key, std::int32_t value) {
  LeaveFailedBatch();
  Put(key, value);
  contents_.SetInt(key, value);
}

void SqliteStore::DeleteKey(std::string_view key) {
  LeaveFailedBatch();
  Remove(key);
  contents_.DeleteKey(key);
}

void SqliteStore::DeleteAll() {
  LeaveFailedBatch();
  Use(*this, deleteAll_, "delete all keys").Done();
  contents_.DeleteAll();
}

// A failed write inside the transaction, or a failed commit, rolls the whole batch back.
void SqliteStore::Commit(const StoreBatch& batch) {
  if (batch.Empty()) return;
  LeaveFailedBatch();
  Use(*this, begin_, "begin a batch of writes").Done();
  try {
    for (const StoreBatch::Write& write : batch.Writes()) {
      if (write.value) Put(write.key, *write.value);
      else Remove(write.key);
    }
    Use(*this, commit_, "commit a batch of writes").Done();
  } catch (const StoreError&) {
    LeaveFailedBatch();
    throw;
  }
  contents_.Commit(batch);
}

void SqliteStore::Put(std::string_view key, const StoreValue& value) {
  if (const auto* text = std::get_if<std::string>(&value))
    Use(*this, write_, "write", key).Text(1, key).Text(2, *text).Null(3).Done();
  else
    Use(*this, write_, "write", key).Text(1, key).Null(2).Int(3, std::get<std::int32_t>(value)).Done();
}

void SqliteStore::Remove(std::string_view key) { Use(*this, delete_, "delete", key).Text(1, key).Done(); }

// SQLite ends some failed transactions itself and leaves others open; one left open would take
// in the writes after it, which then would never be committed.
void SqliteStore::LeaveFailedBatch() {
  if (sqlite3_get_autocommit(database_.get()) == 0) Use(*this, rollback_, "roll back a failed batch of writes").Done();
}

void SqliteStore::ReadEverything() {
  const Statement everything = Prepare("SELECT key, text_value, int_value FROM kv");
  Use use(*this, everything, "read the keys");
  sqlite3_stmt* row = use.Get();
  // The text must be fetched before its byte count, so that the count is that of the UTF-8 form.
  // The view is valid only until the next step.
  const auto textAt = [&](int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    if (text == nullptr) Fail("read the keys");  // out of memory while converting
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(row, column)));
  };
  while (use.Row()) {
    const std::string key(textAt(0));
    if (sqlite3_column_type(row, 1) != SQLITE_NULL)
      contents_.SetString(key, textAt(1));
    else
      contents_.SetInt(key, sqlite3_column_int(row, 2));
  }
}

// The persistent flag tells SQLite that the statement will be kept and reused. The caller owns the
// result.
SqliteStore::Statement SqliteStore::Prepare(const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v3(database_.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr) != SQLITE_OK)
    Fail("prepare");
  return Statement(statement);
}

// Runs only the first statement in `sql`, and only one that returns no rows, because Done rejects
// them.
void SqliteStore::Execute(const char* sql) {
  const Statement statement = Prepare(sql);
  Use(*this, statement, "set up").Done();
}

void SqliteStore::Fail(std::string_view what) const {
  throw StoreError("Cannot " + std::string(what) + " in the store " + file_.string() + ": " +
                   sqlite3_errmsg(database_.get()) + Advice());
}

// What the player can do about the last failure, when SQLite's own text leaves it open.
std::string SqliteStore::Advice() const {
  const std::string folder = std::filesystem::absolute(FolderOf(file_)).string();
  const int code = sqlite3_errcode(database_.get()) & 0xFF;
  if (code == SQLITE_FULL || (code == SQLITE_IOERR && sqlite3_system_errno(database_.get()) == ENOSPC))
    return "; the disk that holds " + folder + " is full: free some space on it";
  if (code == SQLITE_READONLY || (code == SQLITE_CANTOPEN && access(folder.c_str(), W_OK) != 0))
    return "; the folder " + folder + " or the store in it cannot be written: let the game write there, or start it "
           "with a store in another folder";
  if (code == SQLITE_BUSY || code == SQLITE_LOCKED)
    return "; another program is writing to the store: close it, and the game tries again at its next save";
  if (code == SQLITE_IOERR)
    return "; the disk that holds " + folder + " could not read or write it: check that disk, or start the game "
           "with a store on another one";
  return "";
}

}  // namespace platform
