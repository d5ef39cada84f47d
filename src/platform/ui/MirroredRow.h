#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Label;

// Lays a row of a label and its control out in the direction its text reads: while the first
// label in the row that shows text reads right to left, every child of the row stands at the
// mirror image of its place (across the row's vertical centre line), so the label leads from the
// right and its control follows on the left. Text changing language turns the row back. A row
// with no text of its own, or whose first text is a figure, follows the label set as `lead`.
class MirroredRow final : public ComponentOf<MirroredRow> {
 public:
  Ref<Label> lead;

  bool Mirrored() const { return mirrored_; }
  // A share of the way along the row from the end it leads from, as a share from its left end.
  float FromLeft(float share) const { return mirrored_ ? 1 - share : share; }
  void OnFrame() override;

 private:
  bool mirrored_ = false;
};

}  // namespace platform
