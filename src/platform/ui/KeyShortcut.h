#pragma once

#include <vector>

#include "platform/input/Keys.h"
#include "platform/scene/Component.h"

namespace platform {

class Scene;

// Keys that press the button on the same object, as a tap on its middle would: only while such a
// tap would reach it, so a key never presses what a panel covers, what is hidden or what cannot
// be pressed now.
class KeyShortcut final : public ComponentOf<KeyShortcut> {
 public:
  std::vector<Key> keys;
  // Also answers while its page is scrolled out of sight, as long as no panel covers it.
  bool fromAnyPage = false;

  bool Answers(Key key) const;
};

// Presses the button that answers the key and that a tap would reach; of several, the one drawn
// on top; else one that answers from any page and lies on the panel on top. Returns whether a
// button was pressed.
bool PressShortcut(Scene& scene, Key key);

}  // namespace platform
