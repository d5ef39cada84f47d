#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Math.h"

namespace platform {

// A stretch of visible text with one style. `text` is the slice of the source that starts at
// byte `sourceBegin`, so positions in a run map back to positions in the label's text.
struct TextRun {
  std::string text;
  std::size_t sourceBegin = 0;
  std::optional<Color> color;
  std::optional<float> size;
  bool bold = false;
  bool italic = false;
};

// Splits a label's text at its rich-text tags: <color=name>, <color=#RRGGBB>, <color=#RRGGBBAA>,
// <size=N>, <b>, <i> and their closing tags. A tag that is malformed, unknown, closes nothing or
// is longer than 32 bytes is kept as plain text; a tag left open lasts to the end. The time taken
// grows in proportion to the text's length, whatever the text holds.
std::vector<TextRun> ParseRichText(std::string_view text);

// The text without its tags, as it is drawn.
std::string VisibleText(std::string_view text);

std::optional<Color> NamedColor(std::string_view name);

}  // namespace platform
