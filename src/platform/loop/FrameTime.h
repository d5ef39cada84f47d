#pragma once

#include <cstdint>

namespace platform {

// Game time as the frame loop advanced it. Kept in whole microseconds so that waits compare
// exactly: a 0.5 second wait is due on the first frame whose time is at or past it.
struct FrameTime {
  std::int64_t nowMicros = 0;
  float delta = 0;
  float fixedDelta = 0.02f;
  bool inFixedStep = false;
  std::uint64_t frame = 0;
  enum class Phase { Idle, Fixed, Start, Frame, Routines, Requests, Draw, EndOfFrame, Cleanup };
  Phase phase = Phase::Idle;

  double Seconds() const { return static_cast<double>(nowMicros) / 1e6; }
  static std::int64_t ToMicros(double seconds) {
    return static_cast<std::int64_t>(seconds * 1e6 + (seconds >= 0 ? 0.5 : -0.5));
  }
};

}  // namespace platform
