// The nickname is drawn in the font of the script it is written in.
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {
bool SameAt(const std::u16string& alphabet, std::size_t j, char16_t c) { return j < alphabet.size() && alphabet[j] == c; }
}  // namespace

// Each character of the name is looked for at the positions of the Russian alphabet only, so
// only that many characters of every alphabet take part, and the last character of the name
// that matches one decides. An alphabet shorter than the Russian one simply matches nothing
// past its end.
void GameManager::ChooseNicknameFont() {
  for (const char16_t ch : platform::utf8::ToUtf16(PlayerName)) {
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
        NickNameText->SetFont(*font);
        break;
      }
    }
  }
}

}  // namespace scrappers
