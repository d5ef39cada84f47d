#pragma once

#include "platform/scene/Math.h"

namespace platform {

class Button;
class Scene;
class ScrollView;

// The button a press at a world point lands on. Of the shown press targets (buttons and
// images) whose rectangle holds the point, and that no clipping parent cuts away, the one drawn
// last wins; the press goes to it or its nearest button ancestor, and counts only when that
// button is pressable. Drawing order is the tree order, later siblings on top.
Button* ButtonAt(Scene& scene, Vec2 worldPoint);
// The innermost shown scroll view under the point, for drags.
ScrollView* ScrollViewAt(Scene& scene, Vec2 worldPoint);

// Whether a world point lies inside an object's rectangle.
bool Contains(const class SceneObject& object, Vec2 worldPoint);

}  // namespace platform
