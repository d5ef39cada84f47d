#include "roster/DetailFlip.h"

#include <cmath>

#include "platform/Services.h"
#include "platform/input/Pointer.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperInfo.h"

namespace scrappers {

void DetailFlip::Turn(int step) {
  if (const auto position = shelf->Beside(info->CurrentBSO, step)) info->ChangeCurrentBSO(*position);
}

void DetailFlip::OnEnable() {
  // The press that opened the screen is not a swipe.
  held_ = Engine().pointer->held;
  tracking_ = false;
}

void DetailFlip::OnFrame() {
  FollowSwipe();
  const bool before = shelf->Beside(info->CurrentBSO, -1).has_value();
  const bool after = shelf->Beside(info->CurrentBSO, 1).has_value();
  InUse(*Previous, before);
  InUse(*Next, after);
}

// An arrow out of use fades with its face, so that the end of the list reads at a glance.
void DetailFlip::InUse(platform::Button& button, bool inUse) {
  if (button.Interactable() == inUse) return;
  button.SetInteractable(inUse);
  if (auto* arrow = button.Owner().Child(0).GetComponent<platform::Image>()) arrow->color.a = inUse ? 1.0f : 0.3f;
}

void DetailFlip::FollowSwipe() {
  const platform::PointerInput& pointer = *Engine().pointer;
  if (pointer.held && !held_) {
    start_ = pointer.screen;
    tracking_ = !cover->ActiveInHierarchy();
  } else if (!pointer.held && held_ && tracking_) {
    tracking_ = false;
    const float across = pointer.screen.x - start_.x;
    const float upright = pointer.screen.y - start_.y;
    if (std::fabs(across) >= swipeDistance && std::fabs(across) >= 2 * std::fabs(upright)) {
      // The hand pulls the next one in from the side its arrow is on.
      const bool nextOnTheRight = Next->Owner().LocalPosition().x > 0;
      Turn((across < 0) == nextOnTheRight ? 1 : -1);
    }
  }
  held_ = pointer.held;
}

}  // namespace scrappers
