#include "platform/ui/Letters.h"

#include "platform/ui/Utf8.h"

namespace platform {

namespace {

bool In(char32_t cp, char32_t first, char32_t last) { return cp >= first && cp <= last; }

// Marks drawn on or beside the letter before them, in the scripts the game is written in and the
// common combining blocks.
bool IsMark(char32_t cp) {
  return In(cp, 0x0300, 0x036F) || In(cp, 0x0483, 0x0489) || In(cp, 0x0591, 0x05BD) || In(cp, 0x0610, 0x061A) ||
         In(cp, 0x064B, 0x065F) || cp == 0x0670 || In(cp, 0x06D6, 0x06DC) || In(cp, 0x06DF, 0x06E4) ||
         In(cp, 0x06E7, 0x06E8) || In(cp, 0x06EA, 0x06ED) || In(cp, 0x0900, 0x0903) || In(cp, 0x093A, 0x093C) ||
         In(cp, 0x093E, 0x094F) || In(cp, 0x0951, 0x0957) || In(cp, 0x0962, 0x0963) || In(cp, 0x1AB0, 0x1AFF) ||
         In(cp, 0x1DC0, 0x1DFF) || In(cp, 0x20D0, 0x20FF) || In(cp, 0xFE00, 0xFE0F) || In(cp, 0xFE20, 0xFE2F) ||
         In(cp, 0x1F3FB, 0x1F3FF) || In(cp, 0xE0100, 0xE01EF) || cp == 0x200C || cp == 0x200D;
}

bool IsDevanagariConsonant(char32_t cp) { return In(cp, 0x0915, 0x0939) || In(cp, 0x0958, 0x095F) || In(cp, 0x0978, 0x097F); }

}  // namespace

bool JoinsPrevious(char32_t previous, char32_t cp) {
  if (IsMark(cp)) return true;
  // A virama ties the next consonant into a conjunct; a joiner ties the next character on.
  if (previous == 0x094D && IsDevanagariConsonant(cp)) return true;
  return previous == 0x200D;
}

std::size_t LetterCount(std::string_view text) {
  std::size_t count = 0;
  char32_t previous = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const char32_t cp = utf8::Next(text, pos);
    if (count == 0 || !JoinsPrevious(previous, cp)) ++count;
    previous = cp;
  }
  return count;
}

}  // namespace platform
