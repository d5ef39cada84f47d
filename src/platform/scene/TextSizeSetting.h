#pragma once

#include <array>

namespace platform {

// How large the player wants every text: a percentage of the size each label was made with.
// Labels lay their text out at that size; where a box cannot hold the larger text it wraps, and
// only then shrinks, never below the size it had at 100%.
class TextSizeSetting {
 public:
  static constexpr std::array<int, 3> kPercents{100, 125, 150};

  int Percent() const { return percent_; }
  float Factor() const { return static_cast<float>(percent_) / 100.0f; }
  // A percentage that is not one of the steps is taken as 100.
  void SetPercent(int percent);
  // The step after this one, back to the first after the last.
  int NextPercent() const;

 private:
  int percent_ = 100;
};

inline void TextSizeSetting::SetPercent(int percent) {
  percent_ = 100;
  for (const int step : kPercents)
    if (step == percent) percent_ = percent;
}

inline int TextSizeSetting::NextPercent() const {
  for (std::size_t i = 0; i + 1 < kPercents.size(); ++i)
    if (kPercents[i] == percent_) return kPercents[i + 1];
  return kPercents[0];
}

}  // namespace platform
