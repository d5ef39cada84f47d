#pragma once

#include <chrono>
#include <cstdint>

namespace platform {

// The time source of the frame loop, in microseconds from an arbitrary start.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::int64_t NowMicros() = 0;
};

// Real time, for the desktop front end.
class SteadyClock final : public Clock {
 public:
  std::int64_t NowMicros() override {
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// Time that moves only when told, for tests and the headless runner.
class SteppedClock final : public Clock {
 public:
  std::int64_t NowMicros() override { return now_; }
  void Advance(double seconds) { now_ += static_cast<std::int64_t>(seconds * 1e6 + 0.5); }

 private:
  std::int64_t now_ = 0;
};

}  // namespace platform
