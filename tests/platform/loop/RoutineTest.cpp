/*
 * Tests routines, which are coroutines owned by a component and resumed by the scene's frames,
 * together with calls delayed by name. A stepped clock makes the timing exact: the tests start
 * routines, run a set number of frames and compare the events recorded on the way. Stops by name,
 * by handle, by hiding and by destroying the object are covered, as are failures, which end up in
 * the log.
 */
#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Scene.h"

namespace platform {
namespace {

class Waiter : public ComponentOf<Waiter> {
 public:
  std::vector<std::string> events;

  // Never ends by itself. The event is recorded before the wait, so starting the routine already
  // yields number 0 and each later frame adds one.
  Routine Ticker(std::string tag) {
    for (int i = 0;; ++i) {
      events.push_back(tag + std::to_string(i));
      co_await WaitNextFrame{};
    }
  }
  // The event carries the frame clock's time on resuming, in whole milliseconds, so a test sees
  // which frame ended the wait.
  Routine After(double seconds, std::string tag) {
    co_await WaitSeconds{seconds};
    events.push_back(tag + "@" + std::to_string(GetScene().Time().nowMicros / 1000) + "ms");
  }
  Routine EndOfFrameThenNext() {
    events.push_back("begin");
    co_await WaitEndOfFrame{};
    events.push_back("end of frame " + std::to_string(GetScene().Time().frame));
    // This wait begins at the end of a frame and must last until the end of the next one, not
    // resume again in the same frame.
    co_await WaitEndOfFrame{};
    events.push_back("end of frame " + std::to_string(GetScene().Time().frame));
  }
  // Throws only after a wait, so the exception comes up while a frame runs and not inside
  // StartRoutine.
  Routine Fails() {
    co_await WaitNextFrame{};
    throw std::runtime_error("bad file");
  }
};

class RoutineTest : public ::testing::Test {
 protected:
  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock, 0.1};
  SceneObject& object = scene.CreateObject("object");
  Waiter& waiter = object.AddComponent<Waiter>();

  // One frame before each test, so tests begin with frame 1 done and the clock at 0.1 s.
  void SetUp() override { runner.RunFrames(1); }
  std::size_t Running(std::string_view name) { return scene.Routines().CountRunning(waiter, name); }
};

TEST_F(RoutineTest, TwoOfOneNameRunSideBySideAndStopTogether) {
  waiter.StartRoutine("tick", waiter.Ticker("a"));
  waiter.StartRoutine("tick", waiter.Ticker("b"));
  waiter.StartRoutine("other", waiter.Ticker("c"));
  EXPECT_EQ(waiter.events, (std::vector<std::string>{"a0", "b0", "c0"}));  // each runs at once to its wait
  runner.RunFrames(1);
  EXPECT_EQ(Running("tick"), 2u);
  waiter.StopRoutines("tick");
  runner.RunFrames(1);
  EXPECT_EQ(Running("tick"), 0u);
  EXPECT_EQ(Running("other"), 1u);
  // The first frame moves all three on; the stop comes before the second frame, so that one adds
  // only c2.
  EXPECT_EQ(waiter.events, (std::vector<std::string>{"a0", "b0", "c0", "a1", "b1", "c1", "c2"}));
}

// Routines that end on their own, in another order than they started, between the stops: a stop
// still finds every one of its owner's of that name and none of another owner's.
TEST_F(RoutineTest, AStopByNameTakesItsOwnersRoutinesWhicheverEndedBefore) {
  Waiter& other = scene.CreateObject("other").AddComponent<Waiter>();
  for (int i = 0; i < 6; ++i) {
    waiter.StartRoutine("tick", waiter.Ticker("a"));
    waiter.StartRoutine("tick", waiter.After(0.1 * (6 - i), "t"));
    other.StartRoutine("tick", other.Ticker("o"));
  }
  runner.RunFrames(3);  // the shortest waits have ended
  // The six waits last 0.6 s down to 0.1 s. Three frames end those of 0.1, 0.2 and 0.3 s, which
  // leaves 3 waits and 6 tickers.
  EXPECT_EQ(Running("tick"), 9u);
  waiter.StopRoutines("tick");
  EXPECT_EQ(Running("tick"), 0u);
  EXPECT_EQ(scene.Routines().CountRunning(other, "tick"), 6u);
  waiter.StartRoutine("tick", waiter.Ticker("b"));
  other.StopRoutines("tick");
  EXPECT_EQ(Running("tick"), 1u);
  EXPECT_EQ(scene.Routines().CountRunning(), 1u);
}

TEST_F(RoutineTest, StoppedByHandle) {
  const RoutineHandle first = waiter.StartRoutine("tick", waiter.Ticker("a"));
  waiter.StartRoutine("tick", waiter.Ticker("b"));
  // The handle picks out one routine, while the other of the same name goes on.
  waiter.StopRoutine(first);
  EXPECT_EQ(Running("tick"), 1u);
}

// Hiding ends the routines at once, before another frame runs, and showing the object again does
// not restart them.
TEST_F(RoutineTest, HidingOrDestroyingTheObjectEndsItsRoutines) {
  waiter.StartRoutine("tick", waiter.Ticker("a"));
  object.SetActive(false);
  EXPECT_EQ(Running("tick"), 0u);
  object.SetActive(true);
  runner.RunFrames(2);
  EXPECT_EQ(waiter.events, (std::vector<std::string>{"a0"}));  // it does not come back

  waiter.StartRoutine("tick", waiter.Ticker("b"));
  object.Destroy();
  runner.RunFrames(1);
  EXPECT_EQ(scene.Routines().CountRunning(), 0u);
}

TEST_F(RoutineTest, ASecondsWaitResumesOnTheFirstFrameAtOrAfterIt) {
  // Frames of 0.1 s: the clock reads 0.1 now; due at 0.6.
  waiter.StartRoutine(waiter.After(0.5, "half"));
  runner.RunFrames(4);
  EXPECT_TRUE(waiter.events.empty());
  runner.RunFrames(1);
  EXPECT_EQ(waiter.events, (std::vector<std::string>{"half@600ms"}));

  // With frames that do not land on the mark, the frame just past it.
  HeadlessRunner coarse(scene, services.clock, 0.3);
  // Started at 0.6 s and due at 1.1 s: the first coarse frame reads 0.9 s and is too early, the
  // second reads 1.2 s.
  waiter.StartRoutine(waiter.After(0.5, "coarse"));
  coarse.RunFrames(1);
  EXPECT_EQ(waiter.events.size(), 1u);
  coarse.RunFrames(1);
  EXPECT_EQ(waiter.events.back(), "coarse@1200ms");
}

TEST_F(RoutineTest, AZeroWaitStillWaitsForTheNextFrame) {
  waiter.StartRoutine(waiter.After(0, "zero"));
  EXPECT_TRUE(waiter.events.empty());
  runner.RunFrames(1);
  EXPECT_EQ(waiter.events.size(), 1u);
}

// The routine starts between frames, so "begin" comes before the first drawing. Frame numbers
// start at 2 because SetUp has run frame 1.
TEST_F(RoutineTest, EndOfFrameWaitsResumeAfterDrawingOfThisFrameThenTheNext) {
  runner.Loop().SetDrawStep([&] { waiter.events.push_back("draw"); });
  waiter.StartRoutine(waiter.EndOfFrameThenNext());
  runner.RunFrames(1);
  runner.RunFrames(1);
  EXPECT_EQ(waiter.events,
            (std::vector<std::string>{"begin", "draw", "end of frame 2", "draw", "end of frame 3"}));
}

// The exception does not leave RunFrames: it becomes one log line with the routine's name, and the
// routine is gone.
TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
  waiter.StartRoutine("load", waiter.Fails());
  runner.RunFrames(1);
  EXPECT_EQ(Running("load"), 0u);
  EXPECT_EQ(services.log.Errors(), (std::vector<std::string>{"routine 'load' failed: bad file"}));
}

TEST_F(RoutineTest, ARoutineCannotStartOnAHiddenObject) {
  object.SetActive(false);
  EXPECT_FALSE(waiter.StartRoutine("tick", waiter.Ticker("a")));
  EXPECT_EQ(services.log.Errors().size(), 1u);
}

// Calls of one name do not replace each other: two calls due after 0.3 s both run in the third
// frame. CancelCalls drops the pending ones but keeps the registered operation, which later calls
// still use.
TEST_F(RoutineTest, DelayedCallsRunByNameAfterTheirTime) {
  int unlocked = 0;
  waiter.RegisterCall("Unlock", [&] { ++unlocked; });
  waiter.CallLater("Unlock", 0.3f);
  waiter.CallLater("Unlock", 0.3f);
  runner.RunFrames(2);
  EXPECT_EQ(unlocked, 0);
  runner.RunFrames(1);
  EXPECT_EQ(unlocked, 2);

  waiter.CallLater("Unlock", 0.1f);
  waiter.CancelCalls("Unlock");
  runner.RunFrames(3);
  EXPECT_EQ(unlocked, 2);

  // Hiding the object does not cancel a call; destroying it does.
  waiter.CallLater("Unlock", 0.1f);
  object.SetActive(false);
  runner.RunFrames(1);
  EXPECT_EQ(unlocked, 3);
  object.SetActive(true);
  waiter.CallLater("Unlock", 0.2f);
  object.Destroy();
  runner.RunFrames(3);
  EXPECT_EQ(unlocked, 3);
}

// An unregistered name is accepted by CallLater and reported in the log once the frame has run.
TEST_F(RoutineTest, ACallWithNoOperationIsAnError) {
  waiter.CallLater("Missing", 0);
  runner.RunFrames(1);
  EXPECT_EQ(services.log.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform
