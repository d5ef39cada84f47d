/*
 * Turns a key into a button press by hit-testing the middle of each shown shortcut's object, so
 * covering and clipping stop a key as they stop a tap.
 */
#include "platform/ui/KeyShortcut.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Focus.h"
#include "platform/ui/HitTest.h"

namespace platform {

bool KeyShortcut::Answers(Key key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }

bool PressShortcut(Scene& scene, Key key) {
  // Tree order is drawing order, so the last one reached is the one on top.
  Button* top = nullptr;
  Button* elsewhere = nullptr;
  for (KeyShortcut* shortcut : scene.FindAll<KeyShortcut>()) {
    if (!shortcut->Answers(key) || !shortcut->Owner().ActiveInHierarchy()) continue;
    Button* button = shortcut->Owner().GetComponent<Button>();
    if (!button) continue;
    const Vec3 middle = shortcut->Owner().Position();
    if (ButtonAt(scene, {middle.x, middle.y}) == button) {
      top = button;
    } else if (shortcut->fromAnyPage && button->Pressable() && OnTopPanel(scene, button->Owner())) {
      elsewhere = button;
    }
  }
  // The fallback counts only when no tap would reach a matching button, whichever of the two the
  // loop met first.
  if (!top) top = elsewhere;
  return top && top->Press();
}

}  // namespace platform
