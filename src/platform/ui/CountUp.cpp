#include "platform/ui/CountUp.h"

#include <charconv>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace platform {

namespace {

std::optional<std::int64_t> WholeNumber(const std::string& text) {
  std::int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  if (text.empty() || error != std::errc{} || at != end) return std::nullopt;
  return value;
}

}  // namespace

const std::string& CountUp::LabelText() const {
  static const std::string none;
  const Label* label = Owner().GetComponent<Label>();
  return label ? label->Text() : none;
}

bool CountUp::Counting() const { return elapsedMicros_ >= 0; }

std::optional<std::int64_t> CountUp::NumberShown() const {
  if (!Counting()) return WholeNumber(target_);
  // Fast at first, settling on the number, so the last steps can be read.
  const double t = std::min(1.0, static_cast<double>(elapsedMicros_) / (duration * 1e6));
  const double eased = 1 - (1 - t) * (1 - t) * (1 - t);
  return from_ + static_cast<std::int64_t>(std::llround(static_cast<double>(to_ - from_) * eased));
}

std::string CountUp::Shown() const {
  const std::string& text = LabelText();
  if (GetScene().Motion().Reduced() || !known_) return text;
  // Given a new number since the last frame: the count starts with the next frame, from here.
  if (text != target_ && !(WholeNumber(text) && WholeNumber(target_))) return text;
  const std::optional<std::int64_t> shown = NumberShown();
  return shown ? std::to_string(*shown) : text;
}

void CountUp::Finish() {
  target_ = LabelText();
  known_ = true;
  elapsedMicros_ = -1;
}

void CountUp::OnEnable() {
  lastMicros_ = GetScene().Time().nowMicros;
  if (!fromZeroWhenShown) return;
  target_ = std::to_string(0);
  known_ = true;
  elapsedMicros_ = -1;
}

// A new number is counted to from the one the last frame showed; the frame that takes it still
// shows that one.
void CountUp::OnFrame() {
  const std::int64_t now = GetScene().Time().nowMicros;
  const std::int64_t step = now - lastMicros_;
  lastMicros_ = now;
  const std::string& text = LabelText();
  if (!known_ || text != target_) {
    const std::optional<std::int64_t> before = NumberShown();
    const bool counted = known_ && !GetScene().Motion().Reduced();
    const std::optional<std::int64_t> after = WholeNumber(text);
    target_ = text;
    known_ = true;
    elapsedMicros_ = -1;
    if (!counted || !before.has_value() || !after.has_value() || before.value() == after.value()) return;
    from_ = before.value();
    to_ = after.value();
    elapsedMicros_ = 0;
    return;
  }
  if (!Counting()) return;
  elapsedMicros_ += step;
  if (elapsedMicros_ >= static_cast<std::int64_t>(duration * 1e6)) elapsedMicros_ = -1;
}

}  // namespace platform
