/*
 * Checks how window, application and process signals become the pause, resume and quit that
 * components hear. Notes records the calls in order, and the tests feed SDL events through
 * HandleEvent, raise a real signal, or queue a quit for Run to find. The last test checks that
 * opening a window without a display fails with a readable message.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <csignal>
#include <string>
#include <vector>

#include "frontend/Headless.h"
#include "platform/loop/FrameLoop.h"

namespace frontend {
namespace {

// Keeps each call in the order it came, so a repeated pause or quit shows up as an extra entry.
class Notes : public platform::ComponentOf<Notes> {
 public:
  std::vector<std::string> heard;
  void OnAppPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnAppQuit() override { heard.push_back("quit"); }
};

SDL_Event Window(Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.event = what;
  return e;
}

SDL_Event Of(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

// Events sent in order to a fresh front end, what a component should have heard by the end, and
// whether the front end should then be quitting.
struct LifeCase {
  const char* what;
  std::vector<SDL_Event> events;
  std::vector<std::string> heard;
  bool quit;
};

TEST(LifecycleTest, WindowEventsBecomePauseResumeAndQuitEachToldOnce) {
  const LifeCase cases[] = {
      {"losing focus pauses, getting it back resumes",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"pause", "resume"},
       false},
      {"minimised while unfocused is still one pause, and resumes only once both are back",
       {Window(SDL_WINDOWEVENT_FOCUS_LOST), Window(SDL_WINDOWEVENT_MINIMIZED), Window(SDL_WINDOWEVENT_RESTORED),
        Window(SDL_WINDOWEVENT_FOCUS_GAINED)},
       {"pause", "resume"},
       false},
      {"going to the background pauses",
       {Of(SDL_APP_WILLENTERBACKGROUND), Of(SDL_APP_DIDENTERFOREGROUND)},
       {"pause", "resume"},
       false},
      {"closing the window quits once", {Window(SDL_WINDOWEVENT_CLOSE), Of(SDL_QUIT)}, {"quit"}, true},
      {"nothing is paused after quitting", {Of(SDL_QUIT), Window(SDL_WINDOWEVENT_FOCUS_LOST)}, {"quit"}, true},
      {"other window events say nothing", {Window(SDL_WINDOWEVENT_MOVED), Window(SDL_WINDOWEVENT_RESIZED)}, {}, false},
  };
  for (const LifeCase& c : cases) {
    Headless h;
    auto& notes = h.scene.CreateObject("game").AddComponent<Notes>();
    h.driver.RunFrames(1);
    for (const SDL_Event& e : c.events) h.front.HandleEvent(h.scene, e);
    EXPECT_EQ(notes.heard, c.heard) << c.what;
    EXPECT_EQ(h.front.Life().Quit(), c.quit) << c.what;
  }
}

TEST(LifecycleTest, ASignalOnlyRaisesAFlagThatQuits) {
  Headless h;
  auto& notes = h.scene.CreateObject("game").AddComponent<Notes>();
  h.driver.RunFrames(1);
  Lifecycle life;
  {
    // Must be in place before the raise: by default SIGTERM would end the test process.
    const SignalWatch watch;
    std::raise(SIGTERM);
    EXPECT_TRUE(notes.heard.empty());  // the handler itself told nobody
    // The flag becomes a quit here, on the ordinary path of the program, where calling into
    // components is allowed; a signal handler may do very little.
    life.CheckSignals(h.scene);
  }
  EXPECT_EQ(notes.heard, (std::vector<std::string>{"quit"}));
  EXPECT_TRUE(life.Quit());
}

TEST(LifecycleTest, RunEndsWhenTheWindowIsClosed) {
  Headless h;
  auto& notes = h.scene.CreateObject("game").AddComponent<Notes>();
  h.driver.RunFrames(1);
  platform::FrameLoop loop(h.scene, h.test.clock);
  SDL_Event close = Of(SDL_QUIT);
  // Queued before Run starts, since nothing else in this test would end the loop. That is why a
  // failed push stops the test here.
  ASSERT_EQ(SDL_PushEvent(&close), 1);
  EXPECT_EQ(h.front.Run(h.scene, loop), 0);
  EXPECT_EQ(notes.heard, (std::vector<std::string>{"quit"}));
}

TEST(LifecycleTest, AWindowWithoutADisplayIsRefusedWithAClearMessage) {
  // SDL's dummy driver stands in for a machine without a display.
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  FrontendOptions options;
  options.sound = false;
  try {
    Frontend front(options);
    // Records the failure without leaving the test, so the variable is still cleared below.
    ADD_FAILURE() << "a window opened on the dummy driver";
  } catch (const NoDisplay& e) {
    EXPECT_NE(std::string(e.what()).find("no display"), std::string::npos) << e.what();
  }
  // The environment belongs to the whole process, so later tests would otherwise get the dummy
  // driver too.
  unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
}  // namespace frontend
