/*
 * Supplies platform::WrapText with widths and line heights from the FontSet.
 */
#include "frontend/FontTextLayout.h"

#include <algorithm>

namespace frontend {

float FontTextLayout::Advance(const platform::Font& font, char32_t cp, float size) {
  if (cp == '\n') return 0;
  // Each weight finds its own fallback. With 0.5 em regular and 0.55 em bold, size 20 gives 11.
  const FaceId regular = fonts_.Covering(fonts_.Primary(font, false), cp);
  const FaceId bold = fonts_.Covering(fonts_.Primary(font, true), cp);
  return std::max(fonts_.AdvanceEm(regular, cp), fonts_.AdvanceEm(bold, cp)) * size;
}

float FontTextLayout::LineHeight(const platform::Font& font, float size) {
  // Fallback faces do not change the line height.
  return fonts_.LineHeightEm(fonts_.Primary(font, false)) * size;
}

platform::TextLines FontTextLayout::Lay(const platform::TextBlock& block) {
  return platform::WrapText(
      block, [&](char32_t cp, float size) { return Advance(block.font, cp, size); },
      [&](float size) { return LineHeight(block.font, size); });
}

}  // namespace frontend
