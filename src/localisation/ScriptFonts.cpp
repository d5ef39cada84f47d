#include "localisation/ScriptFonts.h"

#include "platform/ui/Utf8.h"

namespace scrappers {

namespace {
bool SameAt(const std::u16string& alphabet, std::size_t j, char16_t c) { return j < alphabet.size() && alphabet[j] == c; }
}  // namespace

const platform::Font& ScriptFonts::LanguageFont(std::string_view code, std::string_view otherChineseCode) const {
  if (code == "AR") return AR;
  if (code == "RU") return RU;
  if (code == "ZH" || code == otherChineseCode) return ZH;
  if (code == "HI") return HI;
  return EN;
}

// Each character of the name is looked for at the positions of the Russian alphabet only, so
// only that many characters of every alphabet take part, and the last character of the name
// that matches one decides. An alphabet shorter than the Russian one simply matches nothing
// past its end.
const platform::Font* ScriptFonts::NicknameFont(const std::string& name) const {
  const platform::Font* chosen = nullptr;
  for (const char16_t ch : platform::utf8::ToUtf16(name)) {
    for (std::size_t j = 0; j < AlphabetRU.size(); ++j) {
      const platform::Font* font = nullptr;
      if (AlphabetRU[j] == ch) {
        font = &RU;
      } else if (SameAt(AlphabetAR, j, ch)) {
        font = &AR;
      } else if (SameAt(AlphabetHI, j, ch)) {
        font = &HI;
      } else if (SameAt(AlphabetZH, j, ch)) {
        font = &ZH;
      }
      if (font) {
        chosen = font;
        break;
      }
    }
  }
  return chosen;
}

}  // namespace scrappers
