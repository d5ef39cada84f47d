#pragma once

namespace platform {

// Whether the player has turned motion down. Everything that drifts, spins, blinks or pops in
// for show asks here, so that one switch stills all of it; what the player drags still follows
// the hand.
class MotionSetting {
 public:
  // A look that lasts less than this reads as a flash, and is not shown while motion is down.
  static constexpr double kFlashSeconds = 0.6;

  bool Reduced() const { return reduced_; }
  void SetReduced(bool reduced) { reduced_ = reduced; }
  // Whether a look that has held for `heldSeconds` may be shown.
  bool Shows(double heldSeconds) const { return !reduced_ || heldSeconds >= kFlashSeconds; }

 private:
  bool reduced_ = false;
};

}  // namespace platform
