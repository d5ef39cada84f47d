/*
 * Drives the curl-backed HTTP client against a local server with canned replies and against files
 * in a temporary folder. Starting a request returns it unfinished; the tests then poll the client
 * until the request is done and read its status, body and error. Requests are shared pointers, so
 * one test can still look at them after their client is gone. Another test hands the client to a
 * scene and lets the frame loop do the polling while a routine waits for the answer.
 */
#include "platform/http/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/headless/TestServices.h"
#include "platform/log/Log.h"
#include "platform/loop/FrameLoop.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"
#include "support/LocalHttpServer.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

using namespace std::chrono_literals;
using Requests = std::vector<std::shared_ptr<WebRequest>>;

// Polls (or runs frames) at about a millisecond each; the bound only keeps a broken client
// from hanging the run.
constexpr int kMaxPolls = 30000;
// The largest size there is, so as a request's limit on the bytes it keeps, it cuts no body short.
constexpr std::size_t kWhole = std::string::npos;

// Returning does not prove that the requests finished: after kMaxPolls rounds it gives up
// silently, so tests assert Done() before they read the outcome. The client must be the one that
// made the requests, and an empty list returns without a poll.
void PollUntilDone(HttpClient& client, const Requests& requests) {
  const auto allDone = [&] {
    for (const auto& request : requests)
      if (!request->Done()) return false;
    return true;
  };
  for (int i = 0; i < kMaxPolls && !allDone(); ++i) {
    client.Poll();
    // Gives the server's side time to answer, and makes the 30000 rounds last at least 30 seconds
    // of real time.
    std::this_thread::sleep_for(1ms);
  }
}

// The parent folders come first because a file stream does not create them. Binary mode keeps line
// endings as given, and the unnamed stream closes at the end of its statement, so the file is
// complete when this returns.
void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << bytes;
}

// root/data is the packaged folder; the files beside it must stay out of reach.
struct Folders {
  Folders() {
    std::filesystem::create_directories(data);
    WriteFile(root / "outside.txt", kSecret);
    // The file that "Languages/../../x" names when it is resolved from the data folder: one step
    // up leaves Languages, the next leaves data.
    WriteFile(root / "x", kSecret);
  }

  // Written to the files outside the packaged folder, so finding it in a body proves that one of
  // them was read.
  static constexpr const char* kSecret = "not for the game";
  // The order of these three matters: root is made from temp and data from root, and the
  // constructor body then creates the folder and the files.
  support::TempFolder temp;
  std::filesystem::path root = temp.Path();
  std::filesystem::path data = root / "data";
};

// Gives each test a fresh folder tree, server and client. Tests that need another time limit, a
// log or a shorter lifetime make a client of their own and poll that one.
class CurlHttpClientTest : public ::testing::Test {
 protected:
  // Static, as it runs while the server member is still being built and may use only what it is
  // passed. "/loop" redirects to itself, so only a limit on redirects ends it, while "/to-file"
  // leads from http to a file that exists.
  static std::map<std::string, support::CannedReply> Routes(const Folders& folders) {
    auto routes = support::LocalHttpServer::StandardRoutes();
    routes["/loop"] = {302, "", "/loop", {}};
    routes["/to-file"] = {302, "", "file://" + (folders.root / "outside.txt").string(), {}};
    routes["/moved-away"] = {302, "", "/missing", {}};
    return routes;
  }

  // Takes one request to its end on the fixture's client. The caller still has to check Done(), as
  // the polling may have given up.
  std::shared_ptr<WebRequest> Fetch(std::string_view path) {
    auto request = client.Get(server.Url(path), kWhole);
    PollUntilDone(client, {request});
    return request;
  }

  // Folders must stay first, since the server's routes and the client's folder are taken from it.
  // Destruction runs the other way, so the client goes while the server and the files are still
  // there.
  Folders folders;
  support::LocalHttpServer server{Routes(folders)};
  CurlHttpClient client{folders.data};
};

// All four requests are started before the first poll, so they are under way together on one
// client. "/moved" must report the 200 and the body of the page it leads to, not the redirect's
// own status.
TEST_F(CurlHttpClientTest, AnswersKeepTheFinalStatusAndBody) {
  struct Case {
    const char* path;
    long status;
    const char* body;
    const char* error;
  };
  const Case cases[] = {
      {"/ok", 200, "scrap metal\n", ""},
      {"/empty", 204, "", ""},
      {"/missing", 404, "nothing here\n", "HTTP 404"},
      {"/moved", 200, "scrap metal\n", ""},
  };
  Requests requests;
  for (const Case& c : cases) requests.push_back(client.Get(server.Url(c.path), kWhole));
  for (const auto& request : requests) EXPECT_FALSE(request->Done()) << "finished before any poll";
  PollUntilDone(client, requests);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    ASSERT_TRUE(requests[i]->Done());
    EXPECT_EQ(requests[i]->Status(), cases[i].status);
    EXPECT_EQ(requests[i]->Body(), cases[i].body);
    EXPECT_EQ(requests[i]->Error(), cases[i].error);
  }
}

// Neither address yields an HTTP answer, so there is no status to report and the error text alone
// tells what happened.
TEST_F(CurlHttpClientTest, WithoutAnAnswerTheStatusIsZeroAndCurlSaysWhy) {
  const std::string port = std::to_string(support::ClosedPort());
  const std::string urls[] = {
      "http://127.0.0.1:" + port + "/ok",
      "file://" + (folders.root / "outside.txt").string(),  // only http and https are fetched
  };
  for (const std::string& url : urls) {
    SCOPED_TRACE(url);
    auto request = client.Get(url, kWhole);
    PollUntilDone(client, {request});
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->Error().empty());
    EXPECT_EQ(request->Body(), "");
  }
}

// Reaching the limit counts as success: the status is 200, the error is empty and the body is
// exactly as long as asked. With a limit of 0 the status must still arrive, though no byte of the
// body is kept.
TEST_F(CurlHttpClientTest, AnEndlessAnswerIsReadOnlyAsFarAsTheRequestKeeps) {
  for (const std::size_t keep : {std::size_t{0}, std::size_t{10}, std::size_t{200'000}}) {
    SCOPED_TRACE(keep);
    auto request = client.Get(server.Url("/endless"), keep);
    PollUntilDone(client, {request});
    ASSERT_TRUE(request->Done());
    EXPECT_EQ(request->Status(), 200);
    EXPECT_EQ(request->Error(), "");
    EXPECT_EQ(request->Body(), std::string(keep, 'x'));
  }
}

TEST_F(CurlHttpClientTest, ARequestUnansweredPastTheTimeLimitFails) {
  // A client of its own with a limit of 300 ms, so that the fixture's client keeps its usual one.
  CurlHttpClient impatient(folders.data, 300ms);
  auto request = impatient.Get(server.Url("/hung"), kWhole);
  PollUntilDone(impatient, {request});
  ASSERT_TRUE(request->Done());
  EXPECT_EQ(request->Status(), 0);
  EXPECT_NE(request->Error().find("timed out"), std::string::npos) << request->Error();
}

// The ban on file addresses must hold for the target of a redirect as well as for the address
// first asked for.
TEST_F(CurlHttpClientTest, RedirectsStopAtTheLimitAndNeverReachAFile) {
  const auto loop = Fetch("/loop");
  ASSERT_TRUE(loop->Done());
  EXPECT_NE(loop->Error().find("redirect"), std::string::npos) << loop->Error();

  const auto toFile = Fetch("/to-file");
  ASSERT_TRUE(toFile->Done());
  EXPECT_FALSE(toFile->Error().empty());
  EXPECT_NE(toFile->Status(), 200);
  EXPECT_EQ(toFile->Body().find(Folders::kSecret), std::string::npos);
}

// The error names the final address first and then the one asked for, so that a 404 is not blamed
// on an address that did answer. The log gets the redirect as a line of its own.
TEST_F(CurlHttpClientTest, ARedirectedRequestNamesWhereItEnded) {
  RecordingLog log;
  CurlHttpClient logged(folders.data, CurlHttpClient::kTimeLimit, &log);
  const auto moved = logged.Get(server.Url("/moved-away"), kWhole);
  PollUntilDone(logged, {moved});
  EXPECT_EQ(moved->Error(), "HTTP 404 (at " + server.Url("/missing") + ", where " + server.Url("/moved-away") +
                                " redirected)");
  EXPECT_TRUE(log.Has(server.Url("/moved-away") + " redirected to " + server.Url("/missing")));
}

// Destroying the client neither finishes nor fails its requests: they stay not done for good. Code
// that waits on a request must therefore not outlive the client and still expect an end.
TEST_F(CurlHttpClientTest, DestroyingTheClientAbandonsWhatIsStillRunning) {
  Requests requests;
  {
    CurlHttpClient shortLived(folders.data);
    requests.push_back(shortLived.Get(server.Url("/slow"), kWhole));
    shortLived.Poll();
    requests.push_back(shortLived.ReadPackaged("../outside.txt"));  // its failure is due next poll
  }
  for (const auto& request : requests) EXPECT_FALSE(request->Done());
}

// Starts its request in a routine when the object starts, and counts in OnFrame how many frames
// pass before the answer is there.
class Fetcher : public ComponentOf<Fetcher> {
 public:
  std::string url;
  std::shared_ptr<WebRequest> request;
  int framesWhilePending = 0;
  // Zero stands for "not resumed yet", which the test's loop relies on to know when to stop.
  std::uint64_t resumedInFrame = 0;
  bool doneWhenResumed = false;

  void OnStart() override { StartRoutine(Fetch()); }
  void OnFrame() override {
    if (request && !request->Done()) ++framesWhilePending;
  }
  Routine Fetch() {
    request = Engine().http->Get(url, kWhole);
    co_await WaitFinished{request};
    doneWhenResumed = request->Done();
    resumedInFrame = GetScene().Time().frame;
  }
};

TEST_F(CurlHttpClientTest, ASlowAnswerDoesNotHoldUpTheFrames) {
  TestServices testServices;
  Services services = testServices.Get();
  // The test never polls the client itself, so the transfer moves on only through the frames that
  // the loop runs.
  services.http = &client;
  Scene scene(services);
  SteadyClock clock;
  FrameLoop loop(scene, clock);
  auto& fetcher = scene.CreateObject("fetcher").AddComponent<Fetcher>();
  fetcher.url = server.Url("/slow");

  for (int frame = 0; frame < kMaxPolls && fetcher.resumedInFrame == 0; ++frame) {
    loop.RunFrame();
    std::this_thread::sleep_for(1ms);
  }

  ASSERT_NE(fetcher.resumedInFrame, 0u) << "the routine never resumed";
  EXPECT_TRUE(fetcher.doneWhenResumed);
  EXPECT_EQ(fetcher.request->Status(), 200);
  EXPECT_EQ(fetcher.request->Body(), "worth the wait\n");
  // Frames of about a millisecond over a 1.5 s wait; a blocking request would allow one or two.
  EXPECT_GT(fetcher.framesWhilePending, 20);
  // The request was pending in every frame up to the one whose poll finished it, and the
  // routine resumed in that same frame.
  EXPECT_EQ(fetcher.resumedInFrame, static_cast<std::uint64_t>(fetcher.framesWhilePending));
}

TEST_F(CurlHttpClientTest, PackagedFilesArriveWithTheirExactBytes) {
  struct Case {
    const char* path;
    // A string with its own length, because a plain pointer would end at the zero byte: the second
    // case has 3 + 1 + 4 + 1 = 9 bytes.
    std::string bytes;
  };
  const Case cases[] = {
      // A language file: byte-order mark, accented and CJK text, a CRLF ending.
      {"Languages/FR.json", "\xEF\xBB\xBF{\"LANGUE\":\"Fran\xC3\xA7" "ais\",\"ZH\":\"\xE6\x9C\xBA\xE5\x99\xA8\"}\r\n"},
      // Characters that mean something in an address, and bytes that are not text.
      {"odd name #1 %41?.bin", std::string("nul\0byte\xFF", 9)},
      {"empty.txt", ""},
  };
  Requests requests;
  for (const Case& c : cases) {
    WriteFile(folders.data / c.path, c.bytes);
    requests.push_back(client.ReadPackaged(c.path));
    EXPECT_FALSE(requests.back()->Done()) << "finished before any poll";
  }
  PollUntilDone(client, requests);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(cases[i].path);
    ASSERT_TRUE(requests[i]->Done());
    EXPECT_EQ(requests[i]->Error(), "");
    // A file has no HTTP status, so 0 is also the status of success here and only the error tells
    // the two apart.
    EXPECT_EQ(requests[i]->Status(), 0);
    EXPECT_EQ(requests[i]->Body(), cases[i].bytes);
  }
}

TEST_F(CurlHttpClientTest, MissingFilesAndPathsOutOfTheFolderFailAlike) {
  // The last three name real files, which must not be read.
  const char* paths[] = {"Languages/XX.json", "../outside.txt", "/etc/passwd", "Languages/../../x"};
  for (const char* path : paths) {
    SCOPED_TRACE(path);
    auto request = client.ReadPackaged(path);
    EXPECT_FALSE(request->Done()) << "finished before any poll";
    PollUntilDone(client, {request});
    ASSERT_TRUE(request->Done());
    // The same message for a missing file and for a path out of the folder, so a caller needs no
    // separate handling.
    EXPECT_NE(request->Error().find("Couldn't open file"), std::string::npos) << request->Error();
    EXPECT_EQ(request->Status(), 0);
    EXPECT_EQ(request->Body(), "");
  }
}

TEST_F(CurlHttpClientTest, WithoutLibcurlWebRequestsFailSayingWhyAndPackagedFilesStillArrive) {
  RecordingLog log;
  CurlHttpClient withoutCurl(folders.data, CurlHttpClient::kTimeLimit, &log, "libcurl-not-here.so.4");
  WriteFile(folders.data / "Languages/EN.json", "{}");
  const Requests requests{withoutCurl.Get(server.Url("/ok"), kWhole), withoutCurl.ReadPackaged("Languages/EN.json")};
  PollUntilDone(withoutCurl, requests);
  ASSERT_TRUE(requests[0]->Done());
  EXPECT_EQ(requests[0]->Status(), 0);
  EXPECT_NE(requests[0]->Error().find("cannot load libcurl-not-here.so.4"), std::string::npos) << requests[0]->Error();
  EXPECT_EQ(requests[1]->Error(), "");
  EXPECT_EQ(requests[1]->Body(), "{}");
  // Later requests fail the same way, and the log says it once.
  const auto later = withoutCurl.Get(server.Url("/ok"), kWhole);
  PollUntilDone(withoutCurl, {later});
  EXPECT_EQ(later->Error(), requests[0]->Error());
  // Two web requests have failed by now and a packaged read has succeeded, yet there is one line.
  ASSERT_EQ(log.Errors().size(), 1u);
  EXPECT_EQ(log.Errors()[0], requests[0]->Error());
}

}  // namespace
}  // namespace platform
