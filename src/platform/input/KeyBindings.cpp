#include "platform/input/KeyBindings.h"

#include <algorithm>

namespace platform {

KeyBindings::Table KeyBindings::Defaults() {
  // In the order of the commands: back, press, advance, previous and next page, pages 1 to 4,
  // settings.
  return {"Escape", "Return", "Space", "PageUp", "PageDown", "1", "2", "3", "4", "F1"};
}

bool KeyBindings::Reserved(std::string_view keyName) {
  return keyName == "Tab" || keyName == "Left" || keyName == "Right" || keyName == "Up" || keyName == "Down" ||
         keyName == "F11";
}

std::optional<Key> KeyBindings::CommandOf(std::string_view keyName) const {
  const auto it = std::find(keys_.begin(), keys_.end(), keyName);
  if (keyName.empty() || it == keys_.end()) return std::nullopt;
  return static_cast<Key>(it - keys_.begin());
}

}  // namespace platform
