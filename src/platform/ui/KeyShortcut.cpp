#include "platform/ui/KeyShortcut.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/HitTest.h"

namespace platform {

bool KeyShortcut::Answers(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

bool PressShortcut(Scene& scene, Key key) {
  // Tree order is drawing order, so the last one reached is the one on top.
  Button* top = nullptr;
  for (KeyShortcut* shortcut : scene.FindAll<KeyShortcut>()) {
    if (!shortcut->Answers(key) || !shortcut->Owner().ActiveInHierarchy()) continue;
    Button* button = shortcut->Owner().GetComponent<Button>();
    const Vec3 middle = shortcut->Owner().Position();
    if (button && ButtonAt(scene, {middle.x, middle.y}) == button) top = button;
  }
  return top && top->Press();
}

}  // namespace platform
