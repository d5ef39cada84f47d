/*
 * Checks that the store keeps what it committed through reopening, file damage, a full disk and a
 * killed process. Apart from the test of unusable paths, the tests let go of one store and open
 * another on the same file, so the values they compare have come from the disk. Where a writer
 * must meet a limit or die, it runs in a forked child that answers by exit code or through a pipe,
 * and the parent waits for its end before it opens the file. IntegrityOf and BytesOf look at the
 * file without using the store.
 */
#include "platform/store/SqliteStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <functional>
#include <string>
#include <system_error>

#include "support/TempFolder.h"

namespace platform {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

// Runs `body` in a forked child, which ends with body's result without running the test
// framework's exit handlers.
pid_t StartChild(const std::function<int()>& body) {
  const pid_t pid = fork();
  if (pid < 0) throw std::system_error(errno, std::generic_category(), "fork");
  if (pid > 0) return pid;
  int result = 100;
  try {
    result = body();
  } catch (...) {
    // An exception must not unwind into the parent's test code copied by the fork. It becomes exit
    // code 101, apart from the codes 0 to 3 that the bodies return themselves.
    result = 101;
  }
  _exit(result);
}

int WaitFor(pid_t child) {
  int status = 0;
  // A signal handled during the wait makes waitpid fail with EINTR while the child is still
  // running, so only that failure is tried again.
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

// Straight from SQLite, so that the check does not go through the store it checks.
std::string IntegrityOf(const std::filesystem::path& file) {
  sqlite3* database = nullptr;
  std::string report;
  // Without SQLITE_OPEN_CREATE a missing file is an error here, not a new empty database that
  // would pass the check. Write access lets SQLite roll back a journal that a killed writer left
  // behind.
  if (sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
    // A sound database gives the single row "ok". Problems come one to a row and are joined
    // without a separator, so comparing the report with "ok" fails for them. Returning 0 tells
    // sqlite3_exec to go on with the next row.
    const auto collect = [](void* out, int, char** values, char**) {
      *static_cast<std::string*>(out) += values[0] != nullptr ? values[0] : "NULL";
      return 0;
    };
    if (sqlite3_exec(database, "PRAGMA integrity_check", collect, &report, nullptr) != SQLITE_OK)
      report = sqlite3_errmsg(database);
  } else {
    report = sqlite3_errmsg(database);
  }
  // SQLite usually hands out a connection even when opening fails, so it is closed on both paths,
  // and only after its error message has been copied into the report.
  sqlite3_close(database);
  return report;
}

std::string BytesOf(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Damage {
  const char* what;
  std::function<void(std::string& bytes)> apply;
  // Whether SAVEDATA must survive the repair. The other keys may be lost in part, so no exact
  // number of them is asked for.
  bool recordRecovered;
};

TEST(SqliteStoreTest, ADamagedFileIsKeptAsideAndTheStoreGoesOnWithWhatCouldBeRead) {
  constexpr std::size_t kPage = 4096;
  const Damage cases[] = {
      {"a page of garbage in the middle",
       [](std::string& bytes) { bytes.replace(bytes.size() / 2 / kPage * kPage, kPage, kPage, '\xFF'); }, true},
      {"no database at all", [](std::string& bytes) { bytes = "this is not a store\n"; }, false},
      {"a page of junk", [](std::string& bytes) { bytes = std::string(4096, '?'); }, false},
      {"the header overwritten", [](std::string& bytes) { bytes.replace(0, 100, 100, '\0'); }, false},
  };
  for (const Damage& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const auto file = folder / "store.db";
    {
      SqliteStore store(file);
      // About 300,000 bytes of values spread the file over many pages, which keeps the middle one
      // well away from the header. In a file of exactly 300,000 bytes the damage would start at
      // 300000 / 2 / 4096 * 4096 = 147456, a page boundary.
      for (int i = 0; i < 300; ++i) store.SetString("key" + std::to_string(i), std::string(1000, 'k'));
      store.SetString("SAVEDATA", "the record");
    }
    std::string bytes = BytesOf(file);
    c.apply(bytes);
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the store opens the file.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;

    {
      SqliteStore repaired(file);
      // Has to be an ASSERT, since the lines below dereference the result.
      ASSERT_TRUE(repaired.Repaired());
      EXPECT_FALSE(repaired.Repaired()->problem.empty());
      EXPECT_EQ(repaired.Repaired()->keptAt, folder / "store.db.damaged");
      EXPECT_EQ(BytesOf(repaired.Repaired()->keptAt), bytes);
      EXPECT_EQ(repaired.HasKey("SAVEDATA"), c.recordRecovered);
      EXPECT_EQ(repaired.GetString("SAVEDATA"), c.recordRecovered ? "the record" : "");
      // 300 numbered keys and SAVEDATA make 301, so at least one key must have been counted as
      // lost in each case.
      EXPECT_LT(repaired.Repaired()->keysRecovered, 301u);
      EXPECT_EQ(IntegrityOf(file), "ok");
      repaired.SetInt("FIRST", 1);  // a sound store takes writes again
    }
    // The repair has to last: a second opening finds a sound file and reports no repair, and the
    // write made after the repair is there.
    SqliteStore reopened(file);
    EXPECT_FALSE(reopened.Repaired());
    EXPECT_EQ(reopened.GetInt("FIRST"), 1);
    EXPECT_EQ(reopened.HasKey("SAVEDATA"), c.recordRecovered);
  }
}

TEST(SqliteStoreTest, ReopenedStoreHoldsEveryCommittedWrite) {
  const support::TempFolder folder;
  // Neither folder above the file exists, so opening the store has to create both.
  const auto file = folder / "not yet" / "there" / "store.db";
  const std::string record(2048, 'r');
  {
    SqliteStore store(file);
    store.SetString("SAVEDATA", "old");
    store.SetString("SAVEDATA", record);
    store.SetInt("FIRST", 1);
    store.SetString("Language", "HI");
    store.SetInt("dropped", 5);
    store.DeleteKey("dropped");
  }
  {
    SqliteStore store(file);
    EXPECT_EQ(store.GetString("SAVEDATA"), record);
    EXPECT_EQ(store.GetInt("FIRST"), 1);
    EXPECT_EQ(store.GetString("Language"), "HI");
    EXPECT_FALSE(store.HasKey("dropped"));
    store.DeleteAll();
  }
  SqliteStore store(file);
  EXPECT_FALSE(store.HasKey("SAVEDATA"));
  EXPECT_FALSE(store.HasKey("FIRST"));
}

TEST(SqliteStoreTest, UnusablePathThrowsNamingTheFile) {
  const support::TempFolder folder;
  std::ofstream(folder / "plain") << "a file in the place of a folder";
  // A file that is no database is a damaged store, repaired as the test of damage shows.
  const struct {
    std::filesystem::path file;
    std::string reason;
  } cases[] = {
      {folder.Path(), "unable to open database file"},
      {folder / "plain" / "store.db", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // The lambda does nothing but construct the store, so the error must come from opening it and
    // not from a first read or write.
    EXPECT_THAT([&] { SqliteStore store(c.file); },
                ThrowsMessage<StoreError>(AllOf(HasSubstr(c.file.string()), HasSubstr(c.reason))));
  }
}

// Alone or in a batch beside a write that would fit, a write that cannot reach the disk changes
// nothing, and the store takes writes again afterwards.
TEST(SqliteStoreTest, WriteThatCannotReachTheDiskThrowsAndKeepsTheOldValues) {
  // 1 MiB, sixteen times the 64 KiB that the child may write to a file.
  const std::string tooLarge(1 << 20, 'x');
  const struct {
    const char* what;
    std::function<void(SqliteStore&)> write;
  } cases[] = {
      {"alone", [&](SqliteStore& store) { store.SetString("SAVEDATA", tooLarge); }},
      {"in a batch, last",
       [&](SqliteStore& store) {
         // The two changes ahead of the large one would succeed alone, so this case shows that
         // they are undone with it.
         store.Commit(StoreBatch().SetString("small", "fits").DeleteKey("other").SetString("SAVEDATA", tooLarge));
       }},
      {"in a batch, first",
       [&](SqliteStore& store) { store.Commit(StoreBatch().SetString("SAVEDATA", tooLarge).SetInt("small", 1)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const support::TempFolder folder;
    const auto file = folder / "store.db";
    // The child may write no file past 64 KiB, as if the disk had filled up.
    const pid_t child = StartChild([&] {
      // By default SIGXFSZ ends a process that writes past its limit. Ignored, it lets the write
      // fail with an error that SQLite can pass on to the store.
      signal(SIGXFSZ, SIG_IGN);
      SqliteStore store(file);
      store.SetString("SAVEDATA", "before");
      store.SetString("other", "kept");
      // Set after the two writes above, so that they are committed without a limit. It binds the
      // child only, and the parent later opens the file freely.
      const rlimit small{64 * 1024, 64 * 1024};
      if (setrlimit(RLIMIT_FSIZE, &small) != 0) return 1;
      try {
        c.write(store);
        return 2;
      } catch (const StoreError&) {
      }
      if (store.GetString("SAVEDATA") != "before" || store.GetString("other") != "kept" || store.HasKey("small"))
        return 3;
      // Small enough to fit under the limit, which still holds. A throw here is outside the try
      // block and ends the child with 101.
      store.SetString("after", "written");
      return 0;
    });
    const int status = WaitFor(child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0) << "1: no limit, 2: the write passed, 3: an old value was lost";
    EXPECT_EQ(IntegrityOf(file), "ok");
    SqliteStore reopened(file);
    EXPECT_EQ(reopened.GetString("SAVEDATA"), "before");
    EXPECT_EQ(reopened.GetString("other"), "kept");
    EXPECT_FALSE(reopened.HasKey("small"));
    EXPECT_EQ(reopened.GetString("after"), "written") << "a write after the failure must be committed too";
  }
}

std::string KeyOf(int number) { return "k" + std::to_string(number); }
// Every other write is a save-record-sized string, so that a write spans several pages.
std::string TextOf(int number) {
  // The letter repeats every 26 numbers, so the number at the end tells such texts apart: 1 and 27
  // both give 2000 times 'b', followed by "1" or "27".
  return std::string(2000, static_cast<char>('a' + number % 26)) + std::to_string(number);
}

// Into a store or a batch.
template <class Writes>
void WriteNumber(Writes& store, int number) {
  if (number % 2 == 0)
    store.SetInt(KeyOf(number), number * 3 + 1);
  else
    store.SetString(KeyOf(number), TextOf(number));
}

void ExpectWritten(KeyValueStore& store, int number) {
  // Even numbers are stored as integers, 4 as 13. The fallback of -1 is never a written value, so
  // a missing key cannot pass.
  if (number % 2 == 0)
    EXPECT_EQ(store.GetInt(KeyOf(number), -1), number * 3 + 1) << KeyOf(number);
  else
    EXPECT_EQ(store.GetString(KeyOf(number)), TextOf(number)) << KeyOf(number);
}

// Written one by one, or in batches of five: what was reported is there, and of the writes cut
// short by the kill, all or none.
TEST(SqliteStoreTest, KilledWriterLeavesAReadableStoreWithEveryReportedWrite) {
  constexpr int kKillAfter = 1000;
  for (const int batchSize : {1, 5}) {
    SCOPED_TRACE(batchSize);
    const support::TempFolder folder;
    const auto file = folder / "store.db";
    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t writer = StartChild([&] {
      close(reports[0]);
      SqliteStore store(file);
      for (int number = 0; number < 1'000'000; number += batchSize) {
        if (batchSize == 1) {
          WriteNumber(store, number);
        } else {
          StoreBatch batch;
          for (int n = number; n < number + batchSize; ++n) WriteNumber(batch, n);
          store.Commit(batch);
        }
        // Reported only once the write or commit has returned, so a number in the pipe stands for
        // a finished write. An int is far below the size up to which pipe writes are atomic, so
        // none arrives in part.
        for (int n = number; n < number + batchSize; ++n)
          if (write(reports[1], &n, sizeof n) != sizeof n) return 1;
      }
      return 0;
    });
    // While the parent held this end open, the read loop below would never see the end of the pipe
    // after the writer's death.
    close(reports[1]);

    // Acknowledgements written before the kill landed are read too: those writes were done as well.
    int done = 0;
    int number = 0;
    while (read(reports[0], &number, sizeof number) == sizeof number) {
      EXPECT_EQ(number, done);
      // The equality sends the signal once. The loop then goes on draining the pipe, so done can
      // end above 1000.
      if (++done == kKillAfter) kill(writer, SIGKILL);
    }
    close(reports[0]);
    const int status = WaitFor(writer);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer ended on its own after " << done;

    EXPECT_EQ(IntegrityOf(file), "ok");
    SqliteStore store(file);
    for (int written = 0; written < done; ++written) ExpectWritten(store, written);
    // Of the batch the kill cut short (in its commit, or in its report), all writes are there or none.
    const int cut = done - done % batchSize;
    // With batches of five and 1003 reports, cut is 1000 and the batch is 1000 to 1004. With 1005
    // reports it is 1005 to 1009, which may be committed although none of it was reported.
    bool anyOfTheCut = false;
    for (int n = cut; n < cut + batchSize; ++n) anyOfTheCut = anyOfTheCut || store.HasKey(KeyOf(n));
    if (anyOfTheCut)
      for (int n = cut; n < cut + batchSize; ++n) ExpectWritten(store, n);
    // The writer starts a batch only after reporting the whole one before, so nothing past the cut
    // batch can exist.
    EXPECT_FALSE(store.HasKey(KeyOf(cut + batchSize)));
  }
}

}  // namespace
}  // namespace platform
