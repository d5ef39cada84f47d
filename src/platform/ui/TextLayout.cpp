#include "platform/ui/TextLayout.h"

#include <cmath>

#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace platform {

namespace {

struct Glyph {
  char32_t cp;
  int source;  // byte index in the text
  float scale;  // the run's size relative to the label's
};

bool BreaksBetween(char32_t cp) {
  return (cp >= 0x2E80 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFF00 && cp <= 0xFFEF);
}

std::vector<Glyph> Glyphs(std::string_view text, float size) {
  std::vector<Glyph> glyphs;
  for (const TextRun& run : ParseRichText(text)) {
    const float scale = run.size ? *run.size / size : 1.0f;
    for (std::size_t pos = 0; pos < run.text.size();) {
      const int source = static_cast<int>(run.sourceBegin + pos);
      glyphs.push_back({utf8::Next(run.text, pos), source, scale});
    }
  }
  return glyphs;
}

struct Wrapped {
  std::vector<int> starts;
  bool overflows = false;  // some word is wider than the box
};

Wrapped Wrap(const std::vector<Glyph>& glyphs, float size, float width, bool wrap,
             const std::function<float(char32_t, float)>& advance) {
  Wrapped out;
  out.starts.push_back(0);
  float lineWidth = 0;
  std::size_t lineFirst = 0;
  std::size_t breakAfter = SIZE_MAX;  // last glyph after which the line may break
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.cp == '\n') {
      if (i + 1 < glyphs.size()) out.starts.push_back(glyphs[i + 1].source);
      lineWidth = 0;
      lineFirst = i + 1;
      breakAfter = SIZE_MAX;
      continue;
    }
    const float w = advance(g.cp, size * g.scale);
    if (wrap && g.cp != ' ' && lineWidth + w > width && i > lineFirst) {
      std::size_t next = i;
      if (breakAfter != SIZE_MAX && breakAfter >= lineFirst) {
        next = breakAfter + 1;
      } else if (BreaksBetween(g.cp)) {
        next = i;
      } else {
        out.overflows = true;
      }
      out.starts.push_back(glyphs[next].source);
      lineFirst = next;
      lineWidth = 0;
      breakAfter = SIZE_MAX;
      for (std::size_t k = next; k < i; ++k) lineWidth += advance(glyphs[k].cp, size * glyphs[k].scale);
    } else if (lineWidth + w > width && i == lineFirst && g.cp != ' ') {
      out.overflows = true;
    }
    lineWidth += w;
    if (g.cp == ' ' || BreaksBetween(g.cp)) breakAfter = i;
    if (!wrap && lineWidth > width) out.overflows = true;
  }
  return out;
}

}  // namespace

TextLines WrapText(const TextBlock& block, const std::function<float(char32_t, float)>& advance,
                   const std::function<float(float)>& lineHeight) {
  float size = block.size;
  while (true) {
    const std::vector<Glyph> glyphs = Glyphs(block.text, size);
    Wrapped wrapped = Wrap(glyphs, size, block.box.x, block.wrap, advance);
    const float height = lineHeight(size) * static_cast<float>(wrapped.starts.size());
    const bool fits = !wrapped.overflows && height <= block.box.y;
    if (block.minSize <= 0 || fits || size <= block.minSize) return {std::move(wrapped.starts), size};
    size = std::max(block.minSize, size - std::max(1.0f, size * 0.05f));
  }
}

TextLines FixedMetricLayout::Lay(const TextBlock& block) {
  return WrapText(
      block, [this](char32_t, float size) { return size * advanceEm_; },
      [this](float size) { return size * lineEm_; });
}

}  // namespace platform
