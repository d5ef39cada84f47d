#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "frontend/FontSet.h"
#include "frontend/SdlHandles.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"
#include "platform/ui/Label.h"

namespace frontend {

struct ShadowStyle {
  platform::Color color;
  platform::Vec2 distance;  // design pixels, y up
  friend bool operator==(const ShadowStyle&, const ShadowStyle&) = default;
};

struct OutlineStyle {
  platform::Color color;
  float width = 0;  // design pixels
  friend bool operator==(const OutlineStyle&, const OutlineStyle&) = default;
};

// Everything a label's picture depends on.
struct TextRequest {
  std::string_view text;            // with rich-text tags
  std::span<const int> lineStarts;  // byte index where each line starts, from the text layout
  platform::Font font;
  float size = 36;  // design pixels per em
  // For runs without a colour of their own; its alpha fades the whole text.
  platform::Color color = platform::Color::White();
  bool bold = false;
  platform::HorizontalAlign align = platform::HorizontalAlign::Center;
  std::optional<ShadowStyle> shadow;
  std::optional<OutlineStyle> outline;
  float scale = 1;  // output pixels per design pixel
};

// One drawn line, in output pixels relative to the text block's top left.
struct PaintedLine {
  int x = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// A label drawn into a straight-alpha surface: the block of lines, plus room around it for the
// outline and the shadow.
struct PaintedText {
  SurfacePtr surface;  // none when nothing shows
  int width = 0;       // the block of lines
  int height = 0;
  int padLeft = 0;  // where the block starts in the surface
  int padTop = 0;
  std::vector<PaintedLine> lines;
};

// Draws labels with SDL_ttf: the label's own line breaks, rich-text colour, size and bold runs,
// each script shaped by HarfBuzz in its own font (Devanagari reordered and joined, Arabic given in
// display form and laid out left to right), characters the font lacks taken from a fallback.
class TextPainter {
 public:
  explicit TextPainter(FontSet& fonts) : fonts_(fonts) {}
  PaintedText Paint(const TextRequest& request);

 private:
  FontSet& fonts_;
};

}  // namespace frontend
