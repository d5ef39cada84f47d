#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class SceneObject;

// Places the shown children of its object in rows, in their order, from the top down: each row
// holds as many as fit the object's width with `gap` between them (at least one), and is centred
// as a full row of its first child's width would be, so that rows of equal cards line up as
// columns. The object's height becomes that of its rows, `gap` between them and `margin` above
// and below.
// A child that has a flow of its own is arranged first, so that nested flows take their height.
class FlowLayout final : public ComponentOf<FlowLayout> {
 public:
  float gap = 14;
  float margin = 14;
  // A row that is not full stands in the middle rather than under the first columns.
  bool centresShortRows = false;
  // Rows fill from the right, as right-to-left text reads.
  bool rightToLeft = false;
  // When given, these (of the shown children) in this order, rather than every shown child.
  std::vector<Ref<SceneObject>> order;

  void Arrange();
  void OnFrame() override { Arrange(); }

 private:
  struct Row {
    std::size_t first, end;
    float height;
  };
  // Kept from frame to frame, so that a frame's arranging allocates nothing.
  std::vector<SceneObject*> shown_;
  std::vector<Row> rows_;
};

}  // namespace platform
