// The real game killed with SIGKILL while it opens boxes, a few times: nothing it had said was
// done is lost, and the store always opens. The long run is bench_kill_soak.
#include <gtest/gtest.h>

#include "support/KillSoak.h"
#include "support/TempFolder.h"

namespace {

TEST(KillSoakTest, AKilledGameLosesNoBoxItHadOpenedToTheEnd) {
  const support::TempFolder folder;
  const support::SoakResult soak = support::KillSoak(SCRAPPERS_APP, folder / "store.db", 4,
                                                     std::chrono::milliseconds(6000), std::chrono::milliseconds(12000));
  EXPECT_EQ(soak.rounds, 4);
  EXPECT_GT(soak.boxesClosed, 0) << "the rounds must live long enough to open boxes";
  EXPECT_EQ(soak.unreadable, 0) << soak.firstProblem;
  EXPECT_EQ(soak.lostBoxes, 0) << soak.firstProblem;
  EXPECT_EQ(soak.lostHistory, 0) << soak.firstProblem;
}

}  // namespace
