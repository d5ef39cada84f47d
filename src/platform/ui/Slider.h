#pragma once

#include <algorithm>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Image;

// A bar with a value in [min, max]. A value is clamped when it is set, and a new range clamps
// the value held; what a clamp cut off does not come back when the range grows again.
class Slider final : public ComponentOf<Slider> {
 public:
  float Value() const { return value_; }
  float Min() const { return min_; }
  float Max() const { return max_; }
  void SetValue(float value) { value_ = std::clamp(value, min_, std::max(min_, max_)); }
  void SetMin(float min) {
    min_ = min;
    SetValue(value_);
  }
  void SetMax(float max) {
    max_ = max;
    SetValue(value_);
  }
  // 0 at the minimum, 1 at the maximum.
  float Fraction() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

  // The image that shows the filled part; the front end draws it cut to the fraction.
  Ref<Image> fill;
  // A wide fill grows from the right end rather than the left, as readers of right-to-left
  // scripts expect.
  bool fillsFromRight = false;

 private:
  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
};

// A scroll bar: value 0 to 1, and the handle's share of the track.
class ScrollBar final : public ComponentOf<ScrollBar> {
 public:
  float Value() const { return value_; }
  void SetValue(float value) { value_ = std::clamp(value, 0.0f, 1.0f); }

  bool horizontal = true;
  float handleSize = 0.2f;
  Ref<Image> handle;

 private:
  float value_ = 0;
};

}  // namespace platform
