#pragma once

#include <string_view>

namespace platform {
class KeyValueStore;
class Label;
}  // namespace platform

namespace scrappers {

// Shows a long text on a label that carries a TextFixer. In Arabic the fixer takes it and lays
// its wrapped lines out in reading order; in any other language the fixer rests and the label
// shows the text as it stands. A label without a fixer shows it through ShapeForDisplay.
void ShowParagraph(platform::KeyValueStore& store, platform::Label& label, std::string_view text);

}  // namespace scrappers
