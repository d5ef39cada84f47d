// The cores the drawing threads are counted from: those the process may run on.
#include "platform/system/UsableCores.h"

#include <gtest/gtest.h>
#include <sched.h>

namespace platform {
namespace {

TEST(UsableCoresTest, CountsTheCoresTheAffinityAllowsNotTheMachines) {
  cpu_set_t saved;
  ASSERT_EQ(sched_getaffinity(0, sizeof saved, &saved), 0);
  const unsigned all = UsableCores();
  EXPECT_EQ(all, static_cast<unsigned>(CPU_COUNT(&saved)));
  int first = 0;
  while (!CPU_ISSET(first, &saved)) ++first;
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(first, &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  EXPECT_EQ(UsableCores(), 1u);
  ASSERT_EQ(sched_setaffinity(0, sizeof saved, &saved), 0);
  EXPECT_EQ(UsableCores(), all);
}

}  // namespace
}  // namespace platform
