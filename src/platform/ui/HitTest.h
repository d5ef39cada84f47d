#pragma once

#include "platform/scene/Math.h"

namespace platform {

class Button;
class Scene;
class SceneObject;
class ScrollView;

// The object a press at a world point is for. Of the shown press targets (buttons, toggles,
// input fields, and images that are press targets) whose rectangle holds the point, and that no
// clipping parent cuts away, the one drawn last wins; the press goes to it or its nearest
// ancestor with a button, toggle or input field, and counts only when that one can take a press
// now. Drawing order is the tree order, later siblings on top. Null for none.
SceneObject* PressTargetAt(Scene& scene, Vec2 worldPoint);
// The button of that object, when it is a button.
Button* ButtonAt(Scene& scene, Vec2 worldPoint);
// The innermost shown scroll view under the point, for drags.
ScrollView* ScrollViewAt(Scene& scene, Vec2 worldPoint);

// Whether the object is a shown button, toggle or input field, whether or not it can take a press
// at this moment.
bool IsControl(const SceneObject& object);

// Whether a world point lies inside an object's rectangle.
bool Contains(const SceneObject& object, Vec2 worldPoint);

}  // namespace platform
