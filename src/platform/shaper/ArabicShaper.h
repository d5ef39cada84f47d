#pragma once

#include <string>
#include <string_view>

namespace platform {

struct ShapeOptions {
  bool keepDiacritics = false;
  bool hinduDigits = false;
};

// Turns UTF-8 text in reading order into what a left-to-right label must draw for it: Arabic
// letters in their joined presentation forms (lam-alef as one ligature), each line reversed on
// its own while left-to-right runs (Latin words, numbers) keep their order. Rich-text tags are
// written mirrored in the source (">color=white<") and come out as working tags; digits inside
// them stay Western when `hinduDigits` turns the others into Arabic-Indic digits. A text with
// neither Arabic nor mirrored tags comes back unchanged, and so does a text already in display
// form, so that shaping twice gives what shaping once gives; malformed UTF-8 is read as U+FFFD.
std::string ShapeArabic(std::string_view text, ShapeOptions options);

}  // namespace platform
