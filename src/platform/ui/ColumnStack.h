#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Keeps the shown children of its object in a column, so that messages shown together never
// cover each other: the last child sits at the object's centre and each earlier one `spacing`
// above the one after it. A child that has to move slides there at `slideRate` (the share of
// the way it covers per second) instead of jumping.
class ColumnStack final : public ComponentOf<ColumnStack> {
 public:
  float spacing = 16;
  float slideRate = 14;

  void OnFrame() override;
};

}  // namespace platform
