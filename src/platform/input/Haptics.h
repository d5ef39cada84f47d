#pragma once

#include <vector>

namespace platform {

// What a player can feel: a game controller's rumble. Asked for whether or not a device that can
// rumble is there; without one the call does nothing.
class Haptics {
 public:
  virtual ~Haptics() = default;
  // Both motors at `strength`, 0 to 1, for `seconds`.
  virtual void Rumble(float strength, double seconds) = 0;
};

// Keeps every rumble asked for, for tests.
class RecordingHaptics final : public Haptics {
 public:
  struct Felt {
    float strength;
    double seconds;
  };

  void Rumble(float strength, double seconds) override { felt.push_back({strength, seconds}); }

  std::vector<Felt> felt;
};

}  // namespace platform
