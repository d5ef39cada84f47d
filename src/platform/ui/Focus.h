#pragma once

#include <vector>

namespace platform {

class Scene;
class SceneObject;

enum class Direction { Up, Down, Left, Right };

// Reaching the controls without a pointer.
//
// The controls a player can reach now are the shown buttons, toggles and text fields (also those
// out of use for a moment, so that the focus stays through a tap guard) on the panel on top
// (drawn after the last shown object that covers the whole screen and catches presses), whose
// middle lies on the screen and inside every clipping parent, or would once the nearest scroll
// view that follows the focus brought it into sight. They come in reading order: rows from the
// top, each row from the left, or from the right where the scene reads right to left.
std::vector<SceneObject*> FocusOrder(Scene& scene);

// Of `controls`, the nearest one that lies in the direction from `from`, on the screen; null for none.
SceneObject* NearestInDirection(const std::vector<SceneObject*>& controls, const SceneObject& from,
                                Direction direction);

// Scrolls the views around the control that follow the focus until it is in sight.
void ScrollIntoSight(SceneObject& control);

// Whether the object is shown on the panel on top, on whatever page it is scrolled to.
bool OnTopPanel(Scene& scene, const SceneObject& object);

}  // namespace platform
