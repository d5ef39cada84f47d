#pragma once

#include <cstdint>

namespace platform::arabic {

// How a character joins its neighbours: not at all, only to the letter before it, to both
// sides, joining both sides without changing shape itself (tatweel, zero-width joiner), or
// transparent (a mark that lets its neighbours join across it).
enum class Joining : std::uint8_t { None, Right, Dual, Causing, Transparent };

// Presentation forms of a letter; 0 where the letter has no such form.
struct LetterForms {
  char16_t isolated;
  char16_t final;
  char16_t initial;
  char16_t medial;
};

Joining JoiningOf(char32_t cp);

// Null for a character that has no presentation forms.
const LetterForms* FormsOf(char32_t letter);

// The lam-alef ligature of lam followed by `alef`, final when the lam joins the letter before
// it; 0 when `alef` does not combine with lam.
char32_t LamAlefLigature(char32_t alef, bool joinedBefore);

constexpr char32_t kLam = 0x0644;

constexpr bool InRange(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// The vowel and tanwin marks that the game shows or hides as one switch.
constexpr bool IsDiacritic(char32_t cp) { return InRange(cp, 0x064B, 0x065F) || cp == 0x0670; }

}  // namespace platform::arabic
