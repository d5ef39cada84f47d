#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;
class ScrollBar;

// A view onto a content object larger than itself. The position is normalised per axis:
// 0 shows the left (or bottom) end, 1 the right (or top) end. A scroll bar, when there is
// one, holds the position, so whoever sets the bar moves the view.
class ScrollView final : public ComponentOf<ScrollView> {
 public:
  Ref<SceneObject> content;
  bool horizontal = false;
  bool vertical = true;
  Ref<ScrollBar> horizontalBar;
  Ref<ScrollBar> verticalBar;
  // Scrolls to show the control that takes the focus; a view that turns pages by other means
  // leaves it off, and what it scrolls away is out of the focus's reach.
  bool followsFocus = true;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 position);
  // A drag by the pointer, in the view's own units: the content follows it.
  void Drag(Vec2 delta);
  // Places the content for the current position.
  void Apply();

 private:
  Vec2 position_{0, 1};
};

}  // namespace platform
