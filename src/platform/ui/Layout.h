#pragma once

namespace platform {

class Scene;

// The immediate layout pass: brings every card that grows with the text, every flow of cards and
// every layout drawn for large text to the text size, places every scroll view's content for its
// position and brings every shown label's line breaks up to date, so that all are known right now.
void LayoutNow(Scene& scene);

}  // namespace platform
