#include "platform/ui/InputField.h"

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Letters.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"

namespace platform {

void InputField::SetText(std::string text) {
  text_.clear();
  // Going through Insert applies the same limit and line-break rule as typing.
  Insert(text);
}

void InputField::Insert(std::string_view typed) {
  std::size_t count = LetterCount(text_);
  const std::u32string before = utf8::Decode(text_);
  char32_t previous = before.empty() ? 0 : before.back();
  bool cut = false;
  for (std::size_t pos = 0; pos < typed.size();) {
    const char32_t cp = utf8::Next(typed, pos);
    if (cp == '\n' || cp == '\r') continue;
    // A mark joins the letter before it even at the limit, so no syllable is cut in two.
    const bool starts = text_.empty() || !JoinsPrevious(previous, cp);
    if (characterLimit && starts && count >= characterLimit) {
      cut = true;
      break;
    }
    utf8::Append(text_, cp);
    if (starts) ++count;
    previous = cp;
  }
  Show();
  if (cut) onFull.Invoke([&](auto&& handler) { GetScene().GuardHook(*this, "full", handler); });
}

void InputField::DeleteBackward() {
  std::u32string chars = utf8::Decode(text_);
  if (chars.empty()) return;
  chars.pop_back();
  text_ = utf8::Encode(chars);
  Show();
}

void InputField::Show() {
  // Typed text is kept in reading order; its label draws left to right, so right-to-left
  // letters are shown joined and in display order.
  if (textLabel) textLabel->SetText(ShapeArabic(text_, {.keepDiacritics = true}));
  if (placeholder) placeholder->SetActive(text_.empty());
}

}  // namespace platform
