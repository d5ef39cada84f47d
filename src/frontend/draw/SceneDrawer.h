#pragma once

#include <SDL.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "frontend/draw/DrawList.h"
#include "frontend/draw/PictureCache.h"
#include "frontend/draw/TextCache.h"
#include "frontend/draw/Viewport.h"
#include "platform/scene/Math.h"

namespace platform {
class Image;
class CountUp;
class Label;
class Scene;
class TextOutline;
class TextShadow;
class SceneObject;
class ScrollBar;
}  // namespace platform

namespace frontend {

// What the player's input adds to the look of the scene.
struct InputLook {
  std::uint64_t pressedObject = 0;  // the button or toggle held down under the pointer
  std::string_view composition;     // text an input method is composing for the focused field
  std::uint64_t ringedObject = 0;   // the control with the focus, while its ring shows
  std::optional<platform::Vec2> cursor;  // a pad's cursor over a field, in design pixels
};

// Draws the scene tree in tree order (later siblings on top): images as pictures or plain
// fills, labels, slider fills cut to their value, scroll bar handles placed on their track,
// the caret of the focused input field, buttons and toggles pressed or disabled, clipping,
// and the scale and fading of the appear and fade animations on whole subtrees. The drawings go
// into a DrawList, which leaves out what cannot be seen.
class SceneDrawer {
 public:
  SceneDrawer(SDL_Renderer* renderer, std::function<SDL_Surface*()> softwareOutput, TextCache& texts,
              PictureCache& pictures)
      : list_(renderer, std::move(softwareOutput)), texts_(texts), pictures_(pictures) {}

  // Lays the scene out (platform::LayoutNow) and draws it; the caller presents. False when the
  // frame is the same as the one drawn before.
  bool Draw(platform::Scene& scene, const Viewport& viewport, const InputLook& input);
  // The output pixels that the frame drawn last drew anew.
  const std::vector<SDL_Rect>& Redrawn() const { return list_.Redrawn(); }

  // The focus ring's bands: the dark one next to the control, the bright one around it, in design
  // pixels.
  static constexpr float kRingDark = 6;
  static constexpr float kRingBright = 10;
  static constexpr platform::Color kRingDarkColor{0.02f, 0.02f, 0.06f, 1};
  static constexpr platform::Color kRingBrightColor{1.0f, 0.86f, 0.1f, 1};
  // The pad's cursor over a field, in design pixels across.
  static constexpr float kCursorSize = 90;

  // The pressed look: darker, and a little smaller.
  static constexpr float kPressedScale = 0.96f;

 private:
  struct State {
    platform::Affine toOutput;
    float alpha = 1;
    float animationScale = 1;  // pictures and texts are drawn at the size without it
    float turnWidth = 1;       // pictures are drawn at the width without it
    SDL_Rect clip{};
    bool ahead = false;  // a hidden object's: its pictures are asked for, nothing is drawn
  };
  struct LocalRect {
    float left, top, width, height;  // local units, y up: top is the larger y
  };

  struct SliderFill {
    const platform::Image* fill;
    float fraction;
    bool fromRight;
  };
  struct BarHandle {
    const platform::SceneObject* handle;
    const platform::ScrollBar* bar;
    std::optional<platform::Affine> barPlace;  // where the bar was drawn this frame
  };

  void Prepare(const platform::SceneObject& object);
  const SliderFill* SliderFillOf(const platform::Image& image) const;
  BarHandle* BarHandleOf(const platform::SceneObject& object);
  void Visit(const platform::SceneObject& object, const State& parent);
  void DrawImage(const platform::Image& image, platform::Vec2 size, const State& state, platform::Color color);
  void DrawLabel(const platform::Label& label, const platform::TextShadow* shadow, const platform::TextOutline* outline,
                 const platform::CountUp* count, const State& state);
  // Draws a texture over a rectangle of the object, tinted and faded by `mod`.
  void Quad(const Texture& texture, const LocalRect& rect, const State& state, platform::Color mod,
            const SDL_Rect* source = nullptr);
  void Fill(const LocalRect& rect, const State& state, platform::Color color);
  // The focus ring around a rectangle of half size `half` about the local origin: a bright band
  // outside a dark one, so that one of them stands out against whatever lies around it.
  void DrawRing(platform::Vec2 half, const State& state);
  bool Visible(const LocalRect& rect, const State& state) const;

  DrawList list_;
  TextCache& texts_;
  PictureCache& pictures_;
  InputLook input_;
  double seconds_ = 0;
  bool caretBlinks_ = true;
  // Found before drawing, since they change how other objects are drawn. Kept across frames,
  // so that a frame like the one before allocates nothing; the fills are sorted for lookup.
  std::vector<SliderFill> sliderFills_;
  std::vector<BarHandle> barHandles_;
  const platform::Label* focusedLabel_ = nullptr;
};

}  // namespace frontend
