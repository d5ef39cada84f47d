#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/scene/Component.h"

namespace platform {

// Shows its label's whole number counting up or down to each new number the label is given,
// over `duration` seconds, from the number shown at that moment. The label holds the new text
// at once; only the drawing, which reads Shown(), counts. A text that is not a whole number,
// and every text while motion is turned down, shows as it stands.
class CountUp final : public ComponentOf<CountUp> {
 public:
  float duration = 0.6f;
  // Each time its object is shown, the count starts from zero, as an amount just won does.
  bool fromZeroWhenShown = false;

  // The text to draw now.
  std::string Shown() const;
  bool Counting() const;
  // Ends the count at once on the label's number.
  void Finish();

  void OnEnable() override;
  void OnFrame() override;

 private:
  const std::string& LabelText() const;
  std::optional<std::int64_t> NumberShown() const;

  std::string target_;
  bool known_ = false;
  std::int64_t from_ = 0;
  std::int64_t to_ = 0;
  std::int64_t elapsedMicros_ = -1;  // negative while not counting
  std::int64_t lastMicros_ = 0;
};

}  // namespace platform
