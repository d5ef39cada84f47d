#pragma once

namespace platform {

// Whether the player wants the game to fill the screen. The settings switch and the front end's
// key both change it; the window follows it and keeps it for the next start.
class FullscreenSetting {
 public:
  bool On() const { return on_; }
  void Set(bool on) { on_ = on; }
  void Toggle() { on_ = !on_; }

 private:
  bool on_ = false;
};

}  // namespace platform
