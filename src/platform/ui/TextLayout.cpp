#include "platform/ui/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/ui/ArabicCharacters.h"
#include "platform/ui/CjkCharacters.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

struct Glyph {
  char32_t cp;
  int source;  // byte index in the text
  float runSize;  // the size of its <size> tag; 0 for the label's size
};

// A size tag fixes the size of its glyphs, so shrinking the label does not make them narrower.
float SizeOf(const Glyph& g, float size) { return g.runSize > 0 ? g.runSize : size; }

std::vector<Glyph> Glyphs(std::string_view text) {
  std::vector<Glyph> glyphs;
  for (const TextRun& run : ParseRichText(text)) {
    const float runSize = run.size.value_or(0.0f);
    for (std::size_t pos = 0; pos < run.text.size();) {
      // Taken before Next moves pos. Adding sourceBegin counts the tags that the run leaves out,
      // so a line start is an index into the label's text as written.
      const int source = static_cast<int>(run.sourceBegin + pos);
      glyphs.push_back({utf8::Next(run.text, pos), source, runSize});
    }
  }
  return glyphs;
}

struct Wrapped {
  std::vector<int> starts;
  bool overflows = false;  // some word is wider than the box
};

// Greedy breaking of a paragraph (no line feed in it): the glyph index where each line after
// the first starts.
std::vector<std::size_t> BreakParagraph(std::span<const Glyph> glyphs, float size, float width, bool wrap,
                                        const std::function<float(char32_t, float)>& advance, bool& overflows) {
  std::vector<std::size_t> breaks;
  float lineWidth = 0;
  std::size_t lineFirst = 0;
  // SIZE_MAX means that the current line has no such glyph yet.
  std::size_t breakAfter = SIZE_MAX;  // last glyph after which the line may break
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    const float w = advance(g.cp, SizeOf(g, size));
    // A space never wraps but may hang past the edge. Requiring i > lineFirst gives each line at
    // least one glyph, even in a box narrower than that glyph.
    if (wrap && g.cp != ' ' && lineWidth + w > width && i > lineFirst) {
      std::size_t next = i;
      if (breakAfter != SIZE_MAX && breakAfter >= lineFirst) {
        next = breakAfter + 1;
      } else if (!IsCjk(g.cp)) {
        overflows = true;
      }
      breaks.push_back(next);
      lineFirst = next;
      lineWidth = 0;
      breakAfter = SIZE_MAX;
      // Glyphs from the break up to i move to the new line, so their widths are added again. With
      // glyphs 5 wide and a width of 20, "ab cde" overflows at d; the break goes after the space,
      // and the new line starts with the 5 of c.
      for (std::size_t k = next; k < i; ++k) lineWidth += advance(glyphs[k].cp, SizeOf(glyphs[k], size));
    } else if (lineWidth + w > width && i == lineFirst && g.cp != ' ') {
      overflows = true;
    }
    lineWidth += w;
    if (g.cp == ' ' || IsCjk(g.cp)) breakAfter = i;
    if (!wrap && lineWidth > width) overflows = true;
  }
  return breaks;
}

// A right-to-left paragraph in display form is in reversed order: its reading starts at its end,
// so it fills its lines from the end, and its first line (drawn at the bottom) takes what is left.
std::vector<std::size_t> BreakRightToLeft(std::span<const Glyph> paragraph, float size, float width, bool wrap,
                                          const std::function<float(char32_t, float)>& advance, bool& overflows) {
  const std::vector<Glyph> reversed(paragraph.rbegin(), paragraph.rend());
  const std::vector<std::size_t> fromEnd = BreakParagraph(reversed, size, width, wrap, advance, overflows);
  std::vector<std::size_t> breaks;
  // A break r glyphs from the end lies at size - r from the front, and walking backwards keeps the
  // result rising: for 10 glyphs, 4 and 8 become 2 and 6, so the first line gets the 2 left over.
  for (auto it = fromEnd.rbegin(); it != fromEnd.rend(); ++it) breaks.push_back(paragraph.size() - *it);
  return breaks;
}

Wrapped Wrap(const std::vector<Glyph>& glyphs, float size, float width, bool wrap,
             const std::function<float(char32_t, float)>& advance) {
  Wrapped out;
  // The first line starts at byte 0 even when a tag comes first, and an empty text still has one
  // line.
  out.starts.push_back(0);
  std::size_t first = 0;
  while (true) {
    std::size_t last = first;
    while (last < glyphs.size() && glyphs[last].cp != '\n') ++last;
    const std::span<const Glyph> paragraph(glyphs.data() + first, last - first);
    const bool rightToLeft =
        std::any_of(paragraph.begin(), paragraph.end(), [](const Glyph& g) { return IsArabicScript(g.cp); });
    const std::vector<std::size_t> breaks =
        rightToLeft ? BreakRightToLeft(paragraph, size, width, wrap, advance, out.overflows)
                    : BreakParagraph(paragraph, size, width, wrap, advance, out.overflows);
    for (const std::size_t b : breaks) out.starts.push_back(paragraph[b].source);
    // A blank line in the middle gets its own start: "a\n\nb" gives 0, 2 and 3, while "a\n" gives
    // only 0.
    if (last + 1 >= glyphs.size()) break;  // no line feed, or one ending the text
    out.starts.push_back(glyphs[last + 1].source);
    first = last + 1;
  }
  return out;
}

}  // namespace

TextLines WrapText(const TextBlock& block, const std::function<float(char32_t, float)>& advance,
                   const std::function<float(float)>& lineHeight) {
  // Parsed once: only the widths change from one size step to the next.
  const std::vector<Glyph> glyphs = Glyphs(block.text);
  float size = block.size;
  while (true) {
    Wrapped wrapped = Wrap(glyphs, size, block.box.x, block.wrap, advance);
    // The height goes by the label's size alone; size tags affect only widths.
    const float height = lineHeight(size) * static_cast<float>(wrapped.starts.size());
    const bool fits = !wrapped.overflows && height <= block.box.y;
    // With no minimum size the first pass is final, whether the text fits or not.
    if (block.minSize <= 0 || fits || size <= block.minSize) return {std::move(wrapped.starts), size, fits};
    // Shrinks by 5%, but by at least 1, and stops exactly at the minimum, which ends the loop: 36
    // with a minimum of 30 tries 34.2, 32.49, about 30.87 and then 30.
    size = std::max(block.minSize, size - std::max(1.0f, size * 0.05f));
  }
}

std::vector<std::size_t> DrawingOrder(std::string_view text, std::span<const int> lineStarts) {
  std::vector<std::size_t> order;
  std::size_t paragraphFirst = 0;
  bool rightToLeft = false;
  for (std::size_t i = 0; i < lineStarts.size(); ++i) {
    const auto begin = static_cast<std::size_t>(lineStarts[i]);
    const std::size_t end = i + 1 < lineStarts.size() ? static_cast<std::size_t>(lineStarts[i + 1]) : text.size();
    const std::string_view line = text.substr(begin, end - begin);
    for (std::size_t pos = 0; pos < line.size() && !rightToLeft;) rightToLeft = IsArabicScript(utf8::Next(line, pos));
    // A line that ends its paragraph holds the line feed; tags that open the next line may
    // follow it before the next line's first letter.
    if (i + 1 < lineStarts.size() && line.find('\n') == std::string_view::npos) continue;
    for (std::size_t k = paragraphFirst; k <= i; ++k) order.push_back(rightToLeft ? i - (k - paragraphFirst) : k);
    paragraphFirst = i + 1;
    rightToLeft = false;
  }
  return order;
}

TextLines FixedMetricLayout::Lay(const TextBlock& block) {
  return WrapText(
      block, [this](char32_t, float size) { return size * advanceEm_; },
      [this](float size) { return size * lineEm_; });
}

bool IsRightToLeft(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();)
    if (IsArabicScript(utf8::Next(text, pos))) return true;
  return false;
}

}  // namespace platform
