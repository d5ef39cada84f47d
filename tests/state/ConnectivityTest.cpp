/*
 * Checks how the game judges its internet connection and opens its web pages. The first test
 * answers the probe by hand through the fake HTTP service and moves game time on; the second lets
 * a real client talk to a local server, so it also needs real time to pass. In both, the outcome
 * is read from the `Disconnection` object and the log.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/http/CurlHttpClient.h"
#include "support/GameFixture.h"
#include "support/LocalHttpServer.h"

namespace scrappers {
namespace {

class ConnectivityTest : public ::testing::Test {
 protected:
  void SetUp() override { game.Start(); }
  std::shared_ptr<platform::WebRequest> Probe() {
    for (auto& request : game.services.http.Pending())
      if (request->Url() == game.gm().url) return request;
    return nullptr;
  }
  bool NoticeShown() { return game.Object("Disconnection").ActiveSelf(); }
  testing::Game game;
};

TEST_F(ConnectivityTest, OnlyAPlain200HidesTheNoticeAndTheProbeComesBackEvery20Seconds) {
  const std::pair<long, bool> answers[] = {{200, false}, {204, true}, {404, true}, {0, true}, {200, false}};
  for (const auto& [status, shown] : answers) {
    SCOPED_TRACE(status);
    const auto probe = Probe();
    ASSERT_TRUE(probe);
    // A 204 carries no error text and still brings the notice, so the status decides and not the
    // error.
    probe->Finish(status, "", status >= 400 || status == 0 ? "failed" : "");
    game.runner().RunFrames(1);
    EXPECT_EQ(NoticeShown(), shown);
    EXPECT_TRUE(game.services.log.Has(shown ? "Internet indisponible" : "Internet disponible"));
    EXPECT_FALSE(Probe());
    game.runner().RunSeconds(20);
  }
}

TEST(RealProbeTest, AnEndlessAnswerIsAConnectionAndAProbeLeftUnansweredEndsInTheNotice) {
  using namespace std::chrono_literals;
  const std::pair<const char*, bool> servers[] = {{"/endless", false}, {"/hung", true}};
  for (const auto& [path, shown] : servers) {
    SCOPED_TRACE(path);
    support::LocalHttpServer server{support::LocalHttpServer::StandardRoutes()};
    // Declared before the game, which keeps a pointer to it, so that the game is destroyed first.
    platform::CurlHttpClient client(SCRAPPERS_DATA_DIR, 500ms);
    testing::Game game;
    game.http = &client;
    game.Start([&](MainScene& main) { main.gm->url = server.Url(path); });
    const auto decided = [&] {
      return game.services.log.Has("Internet disponible") || game.services.log.Has("Internet indisponible");
    };
    // The network runs on real time and the game on frames, so the loop pauses between frames. It
    // ends at the first verdict, or after 3000 frames, at least six seconds.
    for (int frame = 0; frame < 3000 && !decided(); ++frame) {
      game.runner().RunFrames(1);
      std::this_thread::sleep_for(2ms);
    }
    ASSERT_TRUE(decided());
    EXPECT_EQ(game.Object("Disconnection").ActiveSelf(), shown);
  }
}

TEST_F(ConnectivityTest, ThePageButtonsOpenTheirAddressEveryTime) {
  GameManager& gm = game.gm();
  gm.Rate();
  gm.Rate();
  gm.Policy();
  gm.Terms();
  EXPECT_EQ(game.services.browser.opened,
            (std::vector<std::string>{gm.RateAddress, gm.RateAddress, gm.PolicyAddress, gm.TermsAddress}));
}

}  // namespace
}  // namespace scrappers
