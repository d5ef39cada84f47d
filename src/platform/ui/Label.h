#pragma once

#include <string>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/ui/TextLayout.h"

namespace platform {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

// A text label. The text keeps its rich-text tags as written; the front end draws them.
class Label final : public ComponentOf<Label> {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  const Font& GetFont() const { return font_; }
  void SetFont(Font font) { font_ = std::move(font); }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float FontSize() const { return size_; }
  void SetFontSize(float size) { size_ = size; }
  // Above 0, the text shrinks down to this size rather than overflow its box.
  float MinFontSize() const { return minSize_; }
  void SetMinFontSize(float size) { minSize_ = size; }

  HorizontalAlign align = HorizontalAlign::Center;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wrap = true;
  bool bold = false;

  // The byte index where each display line starts, from the scene's text layout for the
  // current text, font, size and box. Computed again only when one of them changed.
  const std::vector<int>& LineStarts() const { return Lines().starts; }
  // The size the text is drawn at: its own size grown by the scene's text size, after shrinking
  // to fit.
  float DrawnSize() const { return Lines().size; }
  // Whether the text fits its box (at the smallest size it may shrink to, if need be).
  bool Fits() const { return Lines().fits; }

 private:
  const TextLines& Lines() const;

  std::string text_;
  Font font_;
  Color color_ = Color::White();
  float size_ = 36;
  float minSize_ = 0;

  struct Cache {
    std::string text;
    Font font;
    float size = -1;
    float minSize = -1;
    Vec2 box{-1, -1};
    bool wrap = false;
    float factor = 0;
    TextLines lines;
  };
  mutable Cache cache_;
};

// Shadow and outline effects of the label on the same object; switched with SetEnabled.
class TextShadow final : public ComponentOf<TextShadow> {
 public:
  Color color{0, 0, 0, 0.5f};
  Vec2 distance{3, -3};
};

class TextOutline final : public ComponentOf<TextOutline> {
 public:
  Color color{0, 0, 0, 1};
  float width = 3;
};

}  // namespace platform
