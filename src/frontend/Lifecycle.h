#pragma once

#include <SDL.h>

#include <csignal>

namespace platform {
class Scene;
}

namespace frontend {

// The application's lifecycle as the game hears it: losing focus or being minimised (or sent
// to the background) pauses, coming back resumes, and closing the window or a SIGINT, SIGTERM or SIGHUP
// quits, so that the game saves. Each change is told once.
class Lifecycle {
 public:
  void Handle(const SDL_Event& event, platform::Scene& scene);
  // Quits when a signal arrived since the last look.
  void CheckSignals(platform::Scene& scene);

  bool Paused() const { return unfocused_ || minimised_ || background_; }
  bool Minimised() const { return minimised_ || background_; }
  bool Quit() const { return quit_; }

 private:
  void Update(platform::Scene& scene, bool& flag, bool value);
  void Finish(platform::Scene& scene);

  bool unfocused_ = false;
  bool minimised_ = false;
  bool background_ = false;
  bool quit_ = false;
};

// While it lives, SIGINT, SIGTERM and SIGHUP only raise a flag that Lifecycle::CheckSignals reads; the
// handlers before it come back afterwards.
class SignalWatch {
 public:
  SignalWatch();
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  // Reads and clears the flag.
  static bool TakeRaised();

 private:
  struct sigaction previousInterrupt_ {};
  struct sigaction previousTerminate_ {};
  struct sigaction previousHangup_ {};
};

}  // namespace frontend
