#pragma once

#include "platform/scene/Component.h"

namespace platform {

// A field played by pointing rather than by moving among controls: on the panel on top, a pad's
// stick steers a cursor over it and its press button taps where the cursor stands.
class CursorField final : public ComponentOf<CursorField> {};

}  // namespace platform
