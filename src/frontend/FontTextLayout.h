#pragma once

#include "frontend/FontSet.h"
#include "platform/ui/TextLayout.h"

namespace frontend {

// Line breaks measured with the fonts that draw the text, so that the game's line breaks are
// the drawn ones. A block does not say whether it is bold, so every character is measured at
// the wider of its regular and bold forms: bold text then still fits the box it was broken for.
class FontTextLayout final : public platform::TextLayout {
 public:
  explicit FontTextLayout(FontSet& fonts) : fonts_(fonts) {}
  platform::TextLines Lay(const platform::TextBlock& block) override;

  // The measured width of a character at a size, in the block's units.
  float Advance(const platform::Font& font, char32_t cp, float size);
  // A line's height: that of the tallest face that draws a character of the text (the font's
  // own for a text of spaces), so that a Latin name in the Arabic font keeps the Latin line.
  float LineHeight(const platform::Font& font, std::string_view text, float size);

 private:
  FontSet& fonts_;
};

}  // namespace frontend
