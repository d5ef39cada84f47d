#pragma once

#include "platform/scene/Math.h"

namespace platform {

// The primary pointer (mouse button or first touch), as the front end last saw it.
struct PointerInput {
  bool held = false;
  Vec2 screen;  // pixels of the design resolution, origin top left
};

}  // namespace platform
