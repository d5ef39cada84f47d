#pragma once

namespace platform {

// The blocks of Unicode's Blocks.txt that hold Arabic letters: Arabic, Arabic Supplement and
// Arabic Extended-A. Text in them is shaped as Arabic and read right to left.
constexpr bool IsArabicLetterBlock(char32_t cp) {
  return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) || (cp >= 0x08A0 && cp <= 0x08FF);
}

// Arabic Presentation Forms-A and -B, the letters already joined; U+FEFF, the byte order mark
// that lies at the end of the second block, is none of them.
constexpr bool IsArabicPresentationForm(char32_t cp) {
  return (cp >= 0xFB50 && cp <= 0xFDFF) || (cp >= 0xFE70 && cp <= 0xFEFE);
}

// One class for every place that asks whether a character is Arabic writing: breaking lines,
// choosing the Arabic font, shaping and the right-to-left order.
constexpr bool IsArabicScript(char32_t cp) { return IsArabicLetterBlock(cp) || IsArabicPresentationForm(cp); }

}  // namespace platform
