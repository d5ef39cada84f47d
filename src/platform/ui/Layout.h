#pragma once

namespace platform {

class Scene;

// The immediate layout pass: places every scroll view's content for its position and brings
// every shown label's line breaks up to date, so that both are known right now.
void LayoutNow(Scene& scene);

}  // namespace platform
