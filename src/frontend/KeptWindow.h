#pragma once

#include <SDL.h>

#include <vector>

#include "frontend/WindowPlace.h"

namespace platform {
class FullscreenSetting;
class KeyValueStore;
class Log;
}  // namespace platform

namespace frontend {

// The store key of the window's place: a setting of this machine, beside the save record.
inline constexpr const char* kWindowKey = "Window";

// A window that remembers itself: it opens where it was last, as large, and full screen if it
// was, on a display that exists; it follows the scene's fullscreen setting, and each change of
// its place is stored at once, so that a kill loses none of it.
class KeptWindow {
 public:
  // Puts the window at its stored place and the setting to match.
  KeptWindow(SDL_Window* window, platform::KeyValueStore& store, platform::FullscreenSetting& fullscreen,
             platform::Log& log);
  // Once a frame: fills the screen or leaves it as the setting says, and stores a new place.
  void Follow(const platform::FullscreenSetting& fullscreen);

 private:
  // The usable areas of the displays there are now.
  static std::vector<SDL_Rect> Displays();
  void Apply(bool fullscreen);
  void Store(const WindowPlace& place);

  SDL_Window* window_;
  platform::KeyValueStore& store_;
  platform::Log& log_;
  WindowPlace kept_;
  // Frames in which the window is still put back at its kept place: a window manager frames it
  // only after it opened, and moves it by the frame's size once.
  int settling_ = 0;
  bool storeFailed_ = false;
};

}  // namespace frontend
