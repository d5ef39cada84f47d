/*
 * Rebuilds each navigation button's key list every frame from the page now current, so the
 * previous and next keys move along as the pages turn.
 */
#include "navigation/PageKeys.h"

#include "navigation/swipe.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/KeyShortcut.h"

namespace scrappers {

void PageKeys::OnFrame() {
  const std::optional<std::size_t> current = pages->CurrentPage();
  const auto& buttons = pages->imageContent->Children();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto* shortcut = buttons[i]->GetComponent<platform::KeyShortcut>();
    if (!shortcut) continue;  // a button the scene gave no keys
    shortcut->keys.clear();
    if (i < 4) shortcut->keys.push_back(platform::PageKey(static_cast<int>(i) + 1));
    // With page 2 current, button 1 gets the previous key and button 3 the next. Adding to i, not
    // subtracting from the unsigned page, keeps page 0 from wrapping round.
    if (current && i + 1 == *current) shortcut->keys.push_back(platform::Key::PreviousPage);
    if (current && i == *current + 1) shortcut->keys.push_back(platform::Key::NextPage);
  }
}

}  // namespace scrappers
