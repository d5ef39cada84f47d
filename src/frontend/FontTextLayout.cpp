/*
 * Measures characters and lines in ems from the font set, scales them by the size asked, and hands
 * both measures to WrapText, which breaks the block.
 */
#include "frontend/FontTextLayout.h"

#include <algorithm>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace frontend {

float FontTextLayout::Advance(const platform::Font& font, char32_t cp, float size) {
  // Returns before the lookups below, which would search for a face with a glyph for the line
  // break.
  if (cp == '\n') return 0;
  const FaceId regular = fonts_.Covering(fonts_.Primary(font, false), cp);
  const FaceId bold = fonts_.Covering(fonts_.Primary(font, true), cp);
  return std::max(fonts_.AdvanceEm(regular, cp), fonts_.AdvanceEm(bold, cp)) * size;
}

float FontTextLayout::LineHeight(const platform::Font& font, std::string_view text, float size) {
  const FaceId primary = fonts_.Primary(font, false);
  float em = 0;
  for (const platform::TextRun& run : platform::ParseRichText(text))
    for (std::size_t pos = 0; pos < run.text.size();) {
      const char32_t cp = platform::utf8::Next(run.text, pos);
      // Spaces and control characters don't count; if the text has nothing else, or is empty, `em`
      // stays 0 and the primary face decides.
      if (cp > ' ') em = std::max(em, fonts_.LineHeightEm(fonts_.Covering(primary, cp)));
    }
  return (em > 0 ? em : fonts_.LineHeightEm(primary)) * size;
}

platform::TextLines FontTextLayout::Lay(const platform::TextBlock& block) {
  // Measured at size 1, so the text is parsed once and each size asked only multiplies: 1.5 em at
  // size 20 gives 30.
  const float lineEm = LineHeight(block.font, block.text, 1);
  return platform::WrapText(
      block, [&](char32_t cp, float size) { return Advance(block.font, cp, size); },
      [&](float size) { return lineEm * size; });
}

}  // namespace frontend
