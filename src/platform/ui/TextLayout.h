#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"

namespace platform {

// What a label asks of the layout: its text (with rich-text tags), font, size and box.
struct TextBlock {
  std::string_view text;
  Font font;
  float size = 36;
  Vec2 box{100, 100};
  bool wrap = true;
  // Above 0: the size may shrink down to this so that the text fits its box.
  float minSize = 0;
};

struct TextLines {
  // Byte index in the text where each display line starts; never empty.
  std::vector<int> starts{0};
  // The size the text is drawn at (smaller than asked when it had to shrink to fit).
  float size = 0;
  // Whether the text fits its box at that size: no word wider than the box, lines not taller.
  bool fits = true;
};

// Breaks a label's text into display lines. The front end measures with the real fonts; unit
// tests use the fixed metric below, so that line breaks are the same on every machine.
class TextLayout {
 public:
  virtual ~TextLayout() = default;
  virtual TextLines Lay(const TextBlock& block) = 0;
};

// The wrapping rule that every layout shares: greedy, breaking after spaces, between CJK
// characters, or inside a word that is wider than the box; a line feed always breaks.
// `advance` gives a code point's width at a size; `lineHeight` a line's height at a size.
TextLines WrapText(const TextBlock& block, const std::function<float(char32_t, float)>& advance,
                   const std::function<float(float)>& lineHeight);

// The order in which to draw a text's lines from the top. A right-to-left paragraph in display
// form is read from its end, so its lines are drawn last first; paragraphs keep their order.
std::vector<std::size_t> DrawingOrder(std::string_view text, std::span<const int> lineStarts);

// Whether a text reads from right to left: it holds Arabic script, as the line breaking and the
// drawing order take it.
bool IsRightToLeft(std::string_view text);

// Every code point is `advanceEm` of the size wide, every line `lineEm` of the size high.
class FixedMetricLayout final : public TextLayout {
 public:
  explicit FixedMetricLayout(float advanceEm = 0.5f, float lineEm = 1.2f) : advanceEm_(advanceEm), lineEm_(lineEm) {}
  TextLines Lay(const TextBlock& block) override;

 private:
  float advanceEm_;
  float lineEm_;
};

}  // namespace platform
