/*
 * Asks the owner each frame for the time left, and switches the two objects only when a call
 * starts or stops pending.
 */
#include "platform/ui/CallCountdown.h"

#include <cmath>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Label.h"

namespace platform {

void CallCountdown::OnFrame() {
  const std::optional<double> left = owner->SecondsUntilCall(call);
  if (hidden->ActiveSelf() != !left) {
    hidden->SetActive(!left);
    time->Owner().SetActive(left.has_value());
  }
  if (!left) return;
  // Rounded up, so 59.2 seconds left reads 1:00.
  const int seconds = static_cast<int>(std::ceil(*left));
  const std::string secondsText = std::to_string(seconds % 60);
  time->SetText(std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") + secondsText);
}

}  // namespace platform
