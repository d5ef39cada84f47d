#include <gtest/gtest.h>

#include "support/GameFixture.h"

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
    probe->Finish(status, "", status >= 400 || status == 0 ? "failed" : "");
    game.runner().RunFrames(1);
    EXPECT_EQ(NoticeShown(), shown);
    EXPECT_TRUE(game.services.log.Has(shown ? "Internet indisponible" : "Internet disponible"));
    EXPECT_FALSE(Probe());
    game.runner().RunSeconds(20);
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
