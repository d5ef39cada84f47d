/*
 * Turns SDL events and termination signals into the scene's pause and quit notices. Handle sorts
 * events into flags, Update tells the scene only when their combined result changes, and Finish
 * lets a quit through once. The signal handler merely raises a flag, so CheckSignals has to be
 * called regularly for a signal to become a quit.
 */
#include "frontend/Lifecycle.h"

#include "platform/scene/Scene.h"

namespace frontend {

namespace {

// The type that a signal handler may write by the language's rules; volatile makes each look read
// it anew.
volatile std::sig_atomic_t signalRaised = 0;

void RaiseFlag(int) { signalRaised = 1; }

}  // namespace

void Lifecycle::Update(platform::Scene& scene, bool& flag, bool value) {
  const bool before = Paused();
  flag = value;
  // The flags overlap: a window that loses focus and is then minimised pauses once, and when
  // restored it stays paused until focus is back too. After a quit no pause is told.
  if (Paused() != before && !quit_) scene.NotifyPause(Paused());
}

void Lifecycle::Finish(platform::Scene& scene) {
  // SDL can send both a close event and SDL_QUIT for one closing; the second one ends here.
  if (quit_) return;
  quit_ = true;
  scene.NotifyQuit();
}

void Lifecycle::Handle(const SDL_Event& event, platform::Scene& scene) {
  switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING: Finish(scene); break;
    case SDL_APP_WILLENTERBACKGROUND: Update(scene, background_, true); break;
    case SDL_APP_DIDENTERFOREGROUND: Update(scene, background_, false); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST: Update(scene, unfocused_, true); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Update(scene, unfocused_, false); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: Update(scene, minimised_, true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: Update(scene, minimised_, false); break;
        case SDL_WINDOWEVENT_CLOSE: Finish(scene); break;
        default: break;
      }
      break;
    default: break;
  }
}

void Lifecycle::CheckSignals(platform::Scene& scene) {
  if (SignalWatch::TakeRaised()) Finish(scene);
}

SignalWatch::SignalWatch() {
  struct sigaction action {};
  action.sa_handler = RaiseFlag;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, &previousInterrupt_);
  sigaction(SIGTERM, &action, &previousTerminate_);
  // A closed terminal hangs up on the game it started: that is a quit too.
  sigaction(SIGHUP, &action, &previousHangup_);
}

SignalWatch::~SignalWatch() {
  sigaction(SIGINT, &previousInterrupt_, nullptr);
  sigaction(SIGTERM, &previousTerminate_, nullptr);
  sigaction(SIGHUP, &previousHangup_, nullptr);
}

bool SignalWatch::TakeRaised() {
  const bool raised = signalRaised != 0;
  signalRaised = 0;
  return raised;
}

}  // namespace frontend
