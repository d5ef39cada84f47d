#pragma once

#include <cstddef>
#include <string_view>

namespace platform {

// Letters as a reader counts them (grapheme clusters): a base character with the marks that
// sit on it (vowel signs, diacritics, variation selectors, skin tones), characters joined by a
// zero-width joiner, and Indic consonants joined by a virama into one conjunct.
bool JoinsPrevious(char32_t previous, char32_t cp);
std::size_t LetterCount(std::string_view text);

}  // namespace platform
