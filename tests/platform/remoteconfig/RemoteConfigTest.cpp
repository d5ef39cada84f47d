#include "platform/remoteconfig/RemoteConfig.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/http/CurlHttpClient.h"
#include "platform/scene/Scene.h"
#include "support/LocalHttpServer.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

const char* const kGood = R"({"AdmobBannerID": "ca-banner-7", "CountNumber": 3})";

std::map<std::string, support::CannedReply> Routes() {
  return {
      {"/good", {200, kGood, "", {}}},
      {"/slow", {200, kGood, "", 400ms}},
      {"/cut", {200, kGood, "", {}, false, true}},
      {"/text", {200, "bolts and nuts, no braces", "", {}}},
      {"/list", {200, R"(["AdmobBannerID", "ca-banner-7"])", "", {}}},
      {"/wrong", {200, R"({"AdmobBannerID": 7, "CountNumber": "three"})", "", {}}},
      {"/huge", {200, R"({"CountNumber": 2147483648})", "", {}}},
      {"/hung", {200, kGood, "", std::chrono::hours(1)}},
  };
}

// A scene with the real HTTP client, on a stepped clock: each frame is 1/60 s of game time, and
// the test lets a millisecond of real time pass between frames for the transfers to move on.
class RemoteConfigTest : public ::testing::Test {
 protected:
  RemoteConfigTest() {
    Services engine = services.Get();
    engine.http = &http;
    scene = std::make_unique<Scene>(engine);
    config = &scene->CreateObject("Config").AddComponent<RemoteConfig>();
    config->Subscribe([this] {
      ++completed;
      bannerAtCompletion = config->GetString("AdmobBannerID", "none");
      countAtCompletion = config->GetInt("CountNumber", 0);
    });
    runner = std::make_unique<HeadlessRunner>(*scene, services.clock);
    runner->RunFrames(1);
  }

  // Fetches from the address and runs frames until the fetch completes; returns how many frames
  // ran meanwhile.
  int FetchFrom(const std::string& address) {
    config->address = address;
    config->Fetch();
    int frames = 0;
    for (; completed == 0 && frames < 20000; ++frames) {
      runner->RunFrames(1);
      std::this_thread::sleep_for(1ms);
    }
    return frames;
  }

  support::LocalHttpServer server{Routes()};
  TestServices services{SCRAPPERS_DATA_DIR};
  CurlHttpClient http{SCRAPPERS_DATA_DIR};
  std::unique_ptr<Scene> scene;
  std::unique_ptr<HeadlessRunner> runner;
  RemoteConfig* config = nullptr;
  int completed = 0;
  std::string bannerAtCompletion;
  std::int32_t countAtCompletion = -1;
};

TEST_F(RemoteConfigTest, EveryOutcomeCompletesOnceWithTheValuesOrTheDefaults) {
  struct Case {
    std::string address;
    const char* banner;
    std::int32_t count;
    const char* logged;  // a piece of the error line, or nothing when the values came
  };
  const Case cases[] = {
      {server.Url("/good"), "ca-banner-7", 3, nullptr},
      {server.Url("/slow"), "ca-banner-7", 3, nullptr},
      {server.Url("/missing"), "none", 0, "404"},
      {server.Url("/cut"), "none", 0, "failed ("},
      {server.Url("/text"), "none", 0, "unreadable"},
      {server.Url("/list"), "none", 0, "not a JSON object"},
      {server.Url("/wrong"), "none", 0, "AdmobBannerID holds 7, not a text"},
      {server.Url("/huge"), "none", 0, "CountNumber holds 2147483648, not a whole number of 32 bits"},
      {"http://127.0.0.1:" + std::to_string(support::ClosedPort()) + "/", "none", 0, "failed ("},
      // No address: the packaged default, with every identifier empty.
      {"", "", 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.address);
    completed = 0;
    services.log.lines.clear();
    FetchFrom(c.address);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(bannerAtCompletion, c.banner);
    EXPECT_EQ(countAtCompletion, c.count);
    EXPECT_FALSE(config->Fetching());
    const std::vector<std::string> errors = services.log.Errors();
    if (!c.logged) {
      EXPECT_TRUE(errors.empty()) << errors.front();
      continue;
    }
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.front().find(c.logged), std::string::npos) << errors.front();
  }
}

TEST_F(RemoteConfigTest, TheFramesGoOnWhileTheAnswerIsSlow) {
  const int frames = FetchFrom(server.Url("/slow"));
  // 400 ms of real time pass at a millisecond or more a frame.
  EXPECT_GT(frames, 50);
  EXPECT_EQ(countAtCompletion, 3);
}

TEST_F(RemoteConfigTest, AnAnswerThatNeverComesCompletesWithTheDefaultsAtTheTimeLimit) {
  config->timeLimitSeconds = 0.5f;
  const int frames = FetchFrom(server.Url("/hung"));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(bannerAtCompletion, "none");
  // Game time: 0.5 s at 60 frames a second.
  EXPECT_NEAR(frames, 30, 2);
  ASSERT_FALSE(services.log.Errors().empty());
  EXPECT_NE(services.log.Errors().front().find("no answer within"), std::string::npos);
}

}  // namespace
}  // namespace platform
