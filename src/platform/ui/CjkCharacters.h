#pragma once

#include <array>

namespace platform {

// A range of code points, both ends included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// The blocks of Unicode's Blocks.txt that hold Chinese writing: the ideographs and radicals of
// every plane, CJK strokes, symbols, punctuation and compatibility forms, and the half- and
// full-width forms Chinese is typed with. The kana, Bopomofo and Hangul compatibility jamo
// that lie among them in the first plane come along, as one run from CJK Radicals Supplement
// to CJK Unified Ideographs.
inline constexpr std::array<CodeRange, 12> kCjkBlocks{{
    {0x2E80, 0x9FFF},    // CJK Radicals Supplement .. CJK Unified Ideographs
    {0xF900, 0xFAFF},    // CJK Compatibility Ideographs
    {0xFE30, 0xFE4F},    // CJK Compatibility Forms
    {0xFF00, 0xFFEF},    // Halfwidth and Fullwidth Forms
    {0x20000, 0x2A6DF},  // CJK Unified Ideographs Extension B
    {0x2A700, 0x2B73F},  // CJK Unified Ideographs Extension C
    {0x2B740, 0x2B81F},  // CJK Unified Ideographs Extension D
    {0x2B820, 0x2CEAF},  // CJK Unified Ideographs Extension E
    {0x2CEB0, 0x2EBEF},  // CJK Unified Ideographs Extension F
    {0x2F800, 0x2FA1F},  // CJK Compatibility Ideographs Supplement
    {0x30000, 0x3134F},  // CJK Unified Ideographs Extension G
    {0x31350, 0x323AF},  // CJK Unified Ideographs Extension H
}};

// Whether the character is of those blocks: one class for breaking lines between characters,
// choosing the Chinese font and shaping as Han.
constexpr bool IsCjk(char32_t cp) {
  for (const CodeRange& block : kCjkBlocks)
    if (cp >= block.first && cp <= block.last) return true;
  return false;
}

}  // namespace platform
