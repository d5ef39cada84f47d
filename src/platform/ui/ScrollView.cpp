/*
 * Turns pointer drags into a normalised position, and that position into the content's place,
 * preferring a scroll bar's value to the view's own.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Slider.h"

namespace platform {

Vec2 ScrollView::NormalizedPosition() const {
  return {horizontalBar ? horizontalBar->Value() : position_.x, verticalBar ? verticalBar->Value() : position_.y};
}

// The content stays put until Apply runs.
void ScrollView::SetNormalizedPosition(Vec2 position) {
  position_ = {std::clamp(position.x, 0.0f, 1.0f), std::clamp(position.y, 0.0f, 1.0f)};
  if (horizontalBar) horizontalBar->SetValue(position_.x);
  if (verticalBar) verticalBar->SetValue(position_.y);
}

void ScrollView::Drag(Vec2 delta) {
  if (!content) return;
  const Vec2 view = Owner().Size();
  const Vec2 size = content->Size();
  Vec2 p = NormalizedPosition();
  // Dividing by the hidden length makes the content follow the pointer: with a view of 100 and
  // content of 300, a drag of -50 adds 50/200 = 0.25.
  if (horizontal && size.x > view.x) p.x -= delta.x / (size.x - view.x);
  if (vertical && size.y > view.y) p.y -= delta.y / (size.y - view.y);
  SetNormalizedPosition(p);
  Apply();
}

void ScrollView::Apply() {
  if (!content) return;
  const Vec2 view = Owner().Size();
  const Vec2 size = content->Size();
  const Vec2 p = NormalizedPosition();
  Vec3 at = content->LocalPosition();
  // For those sizes x runs from 100 (left edges meet) to -100 (right edges meet).
  if (horizontal) at.x = -view.x / 2 + size.x / 2 - p.x * std::max(0.0f, size.x - view.x);
  if (vertical) at.y = view.y / 2 - size.y / 2 + (1 - p.y) * std::max(0.0f, size.y - view.y);
  content->SetLocalPosition(at);
}

}  // namespace platform
