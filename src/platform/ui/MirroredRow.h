#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Lays a row of a label and its control out in the direction its text reads: while the first
// label in the row that shows text reads right to left, every child of the row stands at the
// mirror image of its place (across the row's vertical centre line), so the label leads from the
// right and its control follows on the left. Text changing language turns the row back.
class MirroredRow final : public ComponentOf<MirroredRow> {
 public:
  bool Mirrored() const { return mirrored_; }
  void OnFrame() override;

 private:
  bool mirrored_ = false;
};

}  // namespace platform
