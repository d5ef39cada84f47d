/*
 * Checks which web addresses may be handed to an external opener program, how that program is
 * started and how its failures come back. The address filter is covered by a plain table. The
 * other tests replace the opener with a shell script that reports its arguments through a named
 * pipe, so they can compare exactly what arrived. Reading the pipe doubles as the wait for the
 * script, so a read has to follow an Open that really started it, or the test would hang.
 */
#include "platform/system/Browser.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace platform {
namespace {

TEST(IsWebAddressTest, AcceptsOnlyHttpAndHttpsAddressesWithAHostAndNothingMisreadable) {
  const struct {
    // A string_view rather than a C string, so that the row with an embedded NUL keeps its length:
    // 19 characters of address, the NUL and an x make 21. A plain literal would end at the NUL and
    // test an ordinary address.
    std::string_view address;
    bool accepted;
  } cases[] = {
      {"http://example.com", true},
      {"https://example.com/privacy?lang=fr&v=2", true},
      {"https://user@example.com:8443/a;b=$(c)&d", true},
      {"http://[::1]:8080/", true},
      {"", false},
      {"example.com", false},
      {"ftp://example.com", false},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"-https://example.com", false},
      {"http://-example.com", false},
      {"http://user@-example.com", false},
      {"http://", false},
      {"https:///path", false},
      {"http://?q=1", false},
      {"http://#top", false},
      {"http://:8080/", false},
      {"http://user@/", false},
      {" http://example.com", false},
      {"http://example.com/a b", false},
      {"http://example.com/\"x", false},
      {"http://example.com/'x", false},
      {"http://example.com/`id`", false},
      {"http://example.com/\\x", false},
      {"http://example.com/<b>", false},
      {"http://example.com/\tx", false},
      {"http://example.com/\nx", false},
      {"http://example.com/\x7f", false},
      {std::string_view("http://example.com/\0x", 21), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsWebAddress(c.address), c.accepted) << '"' << c.address << '"';
}

// The opener is a script that writes how many arguments it got, then each on its own line, into
// a named pipe; reading the pipe waits for it.
class SystemBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(mkfifo(received_.c_str(), 0600), 0);
    // The stream is a temporary, closed at the end of the statement, so the script is complete
    // before anything runs it. The braces put all its output under one redirection: the pipe is
    // opened once, and the reader meets the end of file only after the last argument.
    std::ofstream(opener_) << "#!/bin/sh\n{ echo \"$#\"; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; } > '"
                           << received_.string() << "'\n";
    // A file made by a stream has no execute permission, and without it the script could not be
    // started.
    std::filesystem::permissions(opener_, std::filesystem::perms::owner_all);
  }

  std::string Received() const {
    // Opening a named pipe for reading blocks until a writer opens it, and the iterators then read
    // until the script closes its end.
    std::ifstream pipe(received_);
    return {std::istreambuf_iterator<char>(pipe), {}};
  }

  // Comes before the two paths because members are initialized in declaration order and both are
  // built from it.
  support::TempFolder folder_;
  std::filesystem::path received_ = folder_ / "received";
  std::filesystem::path opener_ = folder_ / "opener";
};

TEST_F(SystemBrowserTest, OpenerGetsTheAddressAsOneUntouchedArgument) {
  SystemBrowser browser(opener_.string());
  // The second address is full of shell syntax, with ${IFS} standing in for blanks. If a shell
  // ever interpreted it, the count or the text received would differ from the single argument
  // expected.
  for (const std::string address :
       {"https://example.com/terms", "https://example.com/p?a=1;rm${IFS}x&b=$(touch${IFS}y)|z"}) {
    ASSERT_TRUE(browser.Open(address));
    EXPECT_EQ(Received(), "1\n" + address + "\n");
  }
}

TEST_F(SystemBrowserTest, RejectedAddressStartsNothing) {
  SystemBrowser browser(opener_.string());
  EXPECT_FALSE(browser.Open("javascript:alert(1)"));
  EXPECT_FALSE(browser.Open("file:///etc/passwd"));
  // That nothing started cannot be waited for, so an accepted address follows: an earlier opener
  // would still be blocked on the pipe and could add its own lines to what is read here.
  ASSERT_TRUE(browser.Open("https://example.com/after"));
  EXPECT_EQ(Received(), "1\nhttps://example.com/after\n");  // the only opener that wrote
}

TEST_F(SystemBrowserTest, OpenerThatCannotStartReportsFailure) {
  SystemBrowser absent((folder_ / "absent").string());
  EXPECT_FALSE(absent.Open("https://example.com"));
  EXPECT_EQ(absent.TakeFailures(), std::vector<std::string>{"https://example.com"});
  EXPECT_TRUE(absent.TakeFailures().empty());  // each failure is told once
  EXPECT_FALSE(SystemBrowser("scrappers-no-such-opener").Open("https://example.com"));
}

// An opener that ends in failure is noted once it has ended; one that succeeds, or an address
// refused before anything started, is told as it is.
TEST_F(SystemBrowserTest, OpenerThatEndsInFailureIsNotedAfterOpenReturned) {
  const std::filesystem::path failing = folder_ / "failing";
  std::ofstream(failing) << "#!/bin/sh\nexit 3\n";
  std::filesystem::permissions(failing, std::filesystem::perms::owner_all);
  SystemBrowser good(opener_.string());
  ASSERT_TRUE(good.Open("https://example.com/good"));
  // The good opener blocks until its pipe is read, so this lets it run to its end.
  Received();
  SystemBrowser bad(failing.string());
  ASSERT_TRUE(bad.Open("https://example.com/bad"));  // started: the failure comes later
  std::vector<std::string> failures;
  // Polls for at most about ten seconds (1000 times 10 ms). The loop stops at the first non-empty
  // answer, which matters because taking the failures also clears them.
  for (int i = 0; i < 1000 && failures.empty(); ++i) {
    failures = bad.TakeFailures();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(failures, std::vector<std::string>{"https://example.com/bad"});
  EXPECT_FALSE(bad.Open("file:///etc/passwd"));
  EXPECT_EQ(bad.TakeFailures(), std::vector<std::string>{"file:///etc/passwd"});
  EXPECT_TRUE(good.TakeFailures().empty());
}

}  // namespace
}  // namespace platform
