/*
 * Samples the scroll bar while the pointer is held and, on the frame it is let go, turns the
 * recent movement into pages per second. Release then hands the neighbouring page's button to
 * pages, which does the moving.
 */
#include "navigation/PageFlick.h"

#include <cmath>

#include "navigation/swipe.h"
#include "platform/Services.h"
#include "platform/input/Pointer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"

namespace scrappers {

float PageFlick::Speed() const {
  if (samples_.size() < 2 || pages->pos.size() < 2) return 0;
  const Sample& first = samples_.front();
  const Sample& last = samples_.back();
  if (last.at <= first.at) return 0;
  const float step = pages->pos[1] - pages->pos[0];
  // With pages 0.25 apart, going from 0.25 to 0.30 in 0.1 seconds is 0.2 pages, so 2 pages per
  // second; the sign gives the direction.
  return (last.value - first.value) / step / (last.at - first.at);
}

void PageFlick::OnFrame() {
  clock_ += DeltaTime();
  const bool held = Engine().pointer->held;
  const float value = pages->scrollbar->GetComponent<platform::ScrollBar>()->Value();
  if (held) {
    if (!held_) {
      samples_.clear();
      startPage_ = pages->CurrentPage();
    }
    samples_.push_back({clock_, value});
    while (samples_.size() > 2 && clock_ - samples_[1].at >= window) samples_.pop_front();
  } else if (held_) {
    Release();
  }
  held_ = held;
}

void PageFlick::Release() {
  const float speed = Speed();
  // Only a flick that has not already carried the view into the next page's window.
  if (!startPage_ || pages->CurrentPage() != startPage_ || std::fabs(speed) < flickSpeed) return;
  const std::size_t start = *startPage_;
  // The index is unsigned, so going back from page 0 would wrap around.
  if (speed < 0 && start == 0) return;
  const std::size_t target = speed > 0 ? start + 1 : start - 1;
  const auto& buttons = pages->imageContent->Children();
  if (target >= buttons.size()) return;
  if (auto* button = buttons[target]->GetComponent<platform::Button>()) pages->WhichBtnClicked(*button);
}

}  // namespace scrappers
