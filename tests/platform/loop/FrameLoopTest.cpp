/*
 * Checks how the frame loop turns clock time into fixed steps and frame deltas, with a clock the
 * tests advance themselves.
 */
#include "platform/loop/FrameLoop.h"

#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

class Stepper : public ComponentOf<Stepper> {
 public:
  int fixed = 0;
  int frames = 0;
  float lastFixedDelta = 0;
  void OnFixedStep() override {
    ++fixed;
    // Inside a fixed step DeltaTime() gives the step's length, 0.02, not the frame's 0.05.
    lastFixedDelta = DeltaTime();
  }
  void OnFrame() override { ++frames; }
};

TEST(FrameLoopTest, FixedStepsKeepTheirOwnPace) {
  TestServices services;
  Scene scene(services.Get());
  // A frame of 0.05 s covers two and a half steps, so the remainder must carry over to reach ten
  // in four frames.
  HeadlessRunner runner(scene, services.clock, 0.05);
  auto& stepper = scene.CreateObject("s").AddComponent<Stepper>();
  runner.RunFrames(1);  // started in this frame, so no fixed step yet
  runner.RunFrames(4);  // 0.2 s more: ten steps of 0.02 s
  EXPECT_EQ(stepper.frames, 5);
  EXPECT_EQ(stepper.fixed, 10);
  EXPECT_FLOAT_EQ(stepper.lastFixedDelta, 0.02f);
}

TEST(FrameLoopTest, AStallCountsAsAThirdOfASecondAtMost) {
  TestServices services;
  Scene scene(services.Get());
  FrameLoop loop(scene, services.clock);
  services.clock.Advance(5);
  loop.RunFrame();
  EXPECT_NEAR(scene.Time().delta, 1.0 / 3.0, 1e-6);
}

}  // namespace
}  // namespace platform
