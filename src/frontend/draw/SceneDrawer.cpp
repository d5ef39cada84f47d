/*
 * Turns a scene into a list of draw commands each frame and submits it. Draw first has Prepare
 * walk the tree for links between objects (slider fills, scroll bar handles, the focused label),
 * then has Visit walk it again, handing each child a State with the transform, clip and fading
 * built up so far. DrawImage, DrawLabel and DrawRing work in an object's own units, with y up and
 * the origin in its middle; Quad and Fill turn their rectangles into output pixels. The gathered
 * links point into the scene, so they are collected anew at every Draw.
 */
#include "frontend/draw/SceneDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/Math.h"

namespace frontend {

namespace {

using platform::Affine;
using platform::Color;
using platform::Vec2;

// The components of one object that change how it is drawn.
struct Parts {
  // These are borrowed from the object; null means that the object has no such component, or, for
  // the kinds PartsOf filters, that it is switched off.
  const platform::Image* image = nullptr;
  const platform::Label* label = nullptr;
  const platform::Button* button = nullptr;
  const platform::Toggle* toggle = nullptr;
  const platform::ScrollBar* bar = nullptr;
  const platform::AppearAnimation* appear = nullptr;
  const platform::FadeOut* fade = nullptr;
  const platform::TurnOver* turn = nullptr;
  const platform::CountUp* count = nullptr;
  const platform::TextShadow* shadow = nullptr;
  const platform::TextOutline* outline = nullptr;
  // Narrows the clip of the children only; the object's own image and label are drawn before it
  // applies.
  bool clip = false;
};

Parts PartsOf(const platform::SceneObject& object) {
  Parts p;
  // One pass finds every kind; if an object has two of a kind, the last one counts. Image and
  // label are taken even when disabled, so Visit checks that itself before drawing them.
  for (const auto& component : object.Components()) {
    const platform::Component& c = *component;
    if (auto* image = platform::ComponentAs<platform::Image>(c)) p.image = image;
    if (auto* label = platform::ComponentAs<platform::Label>(c)) p.label = label;
    if (auto* button = platform::ComponentAs<platform::Button>(c)) p.button = button;
    if (auto* toggle = platform::ComponentAs<platform::Toggle>(c)) p.toggle = toggle;
    if (auto* bar = platform::ComponentAs<platform::ScrollBar>(c)) p.bar = bar;
    if (auto* appear = platform::ComponentAs<platform::AppearAnimation>(c); appear && appear->ActiveAndEnabled()) p.appear = appear;
    if (auto* fade = platform::ComponentAs<platform::FadeOut>(c); fade && fade->ActiveAndEnabled()) p.fade = fade;
    if (auto* turn = platform::ComponentAs<platform::TurnOver>(c); turn && turn->Enabled()) p.turn = turn;
    if (auto* count = platform::ComponentAs<platform::CountUp>(c); count && count->ActiveAndEnabled()) p.count = count;
    if (auto* shadow = platform::ComponentAs<platform::TextShadow>(c); shadow && shadow->Enabled()) p.shadow = shadow;
    if (auto* outline = platform::ComponentAs<platform::TextOutline>(c); outline && outline->Enabled()) p.outline = outline;
    if (platform::ComponentAs<platform::ClipRect>(c) && c.Enabled()) p.clip = true;
  }
  return p;
}

float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Then applies its argument first, so the scaling happens in the object's own units and its middle
// stays where it is.
Affine Scaled(const Affine& m, float k) { return m.Then(Affine::Of({0, 0}, 0, {k, k})); }

// The clamp keeps the cast within a byte; 0.5 becomes 128.
Uint8 Channel(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// How a button or toggle looks held down (darker) or out of use (greyer, darker and a little
// see-through); it changes the colour of the object's own image.
Color LookOf(const Parts& p, bool pressed, Color color) {
  if (pressed) return {color.r * 0.78f, color.g * 0.78f, color.b * 0.78f, color.a};
  const bool disabled = (p.button && p.button->LooksOutOfUse()) || (p.toggle && !p.toggle->interactable);
  if (!disabled) return color;
  // A weighted brightness, which each channel moves 60% towards before it is darkened to 70%. Pure
  // red has a grey of 0.299, so its red ends at about 0.41 and its green and blue at about 0.13.
  const float grey = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
  const auto dull = [grey](float c) { return (c + (grey - c) * 0.6f) * 0.7f; };
  return {dull(color.r), dull(color.g), dull(color.b), color.a * 0.8f};
}

struct Bounds {
  // Starts inside out, so that the first corner sets all four sides.
  float minX = 1e30f;
  float minY = 1e30f;
  float maxX = -1e30f;
  float maxY = -1e30f;
};

// The output pixels a rectangle of an object covers, turned or not.
Bounds BoundsOf(const Affine& m, float left, float top, float width, float height) {
  Bounds b;
  // All four corners are needed, since a turn or a mirroring can make any of them the outermost.
  // `top` is the upper edge with y up, hence the subtraction of the height.
  for (const Vec2 corner :
       {Vec2{left, top}, Vec2{left + width, top}, Vec2{left, top - height}, Vec2{left + width, top - height}}) {
    const Vec2 o = m.Apply(corner);
    b.minX = std::min(b.minX, o.x);
    b.maxX = std::max(b.maxX, o.x);
    b.minY = std::min(b.minY, o.y);
    b.maxY = std::max(b.maxY, o.y);
  }
  return b;
}

// Where a scroll bar's handle sits on its track, in the bar's units, and its size.
Affine HandlePlace(const platform::ScrollBar& bar, Vec2& size) {
  // The handle's middle travels only over what its length leaves free. On a track 200 wide with a
  // share of 0.25 the handle is 50 long, and its middle runs from -75 at value 0 to 75 at value 1.
  // Upright bars have value 0 at the bottom.
  const Vec2 track = bar.Owner().Size();
  const float share = std::clamp(bar.handleSize, 0.0f, 1.0f);
  if (bar.horizontal) {
    const float length = track.x * share;
    size = {length, track.y};
    return Affine::Of({-track.x / 2 + length / 2 + bar.Value() * (track.x - length), 0}, 0, {1, 1});
  }
  const float length = track.y * share;
  size = {track.x, length};
  return Affine::Of({0, -track.y / 2 + length / 2 + bar.Value() * (track.y - length)}, 0, {1, 1});
}

}  // namespace

bool SceneDrawer::Draw(platform::Scene& scene, const Viewport& viewport, const InputLook& input) {
  // The sizes and places read below depend on the layout, so it comes before both walks.
  platform::LayoutNow(scene);
  input_ = input;
  seconds_ = scene.Time().Seconds();
  caretBlinks_ = !scene.Motion().Reduced();
  sliderFills_.clear();
  barHandles_.clear();
  focusedLabel_ = nullptr;
  pictures_.BeginFrame();
  for (const auto& root : scene.Roots()) Prepare(*root);
  // SliderFillOf searches this list by halves, so it must be in address order. std::less orders
  // pointers to unrelated objects, which a plain < does not promise.
  std::sort(sliderFills_.begin(), sliderFills_.end(),
            [](const SliderFill& a, const SliderFill& b) { return std::less<>()(a.fill, b.fill); });

  State state;
  state.toOutput = viewport.WorldToOutput(scene.MainCamera());
  state.clip = viewport.DesignArea();
  list_.Begin(state.clip);
  for (const auto& root : scene.Roots()) Visit(*root, state);
  // Added after the whole scene, so that the cursor's ring lies on top of it.
  if (input_.cursor) {
    const platform::Vec3 world = scene.MainCamera().ScreenToWorld(*input_.cursor);
    State cursor = state;
    cursor.toOutput = state.toOutput.Then(Affine::Of({world.x, world.y}, 0, {1, 1}));
    DrawRing({kCursorSize / 2, kCursorSize / 2}, cursor);
  }
  // The commands point at textures held by the two caches, and EndFrame may let go of some, so the
  // list is submitted first.
  list_.Submit();
  texts_.EndFrame();
  pictures_.EndFrame();
  return list_.Changed();
}

void SceneDrawer::Prepare(const platform::SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    const platform::Component& c = *component;
    if (auto* slider = platform::ComponentAs<platform::Slider>(c); slider && slider->fill) {
      // The slider knows its fill but the image does not know its slider, so the share to show is
      // looked up by image when DrawImage reaches it.
      sliderFills_.push_back({slider->fill.get(), slider->Fraction(), slider->fillsFromRight});
    } else if (auto* bar = platform::ComponentAs<platform::ScrollBar>(c); bar && bar->handle) {
      // The place stays empty until Visit comes to the bar itself.
      barHandles_.push_back({&bar->handle->Owner(), bar, std::nullopt});
    } else if (auto* field = platform::ComponentAs<platform::InputField>(c); field && field->focused && field->ActiveAndEnabled()) {
      focusedLabel_ = field->textLabel.get();
    }
  }
  for (const auto& child : object.Children()) Prepare(*child);
}

const SceneDrawer::SliderFill* SceneDrawer::SliderFillOf(const platform::Image& image) const {
  // Finds the first entry not before the image; it is the image's own only if the addresses match,
  // and otherwise the image is no slider's fill and is drawn whole.
  const auto it = std::lower_bound(sliderFills_.begin(), sliderFills_.end(), &image,
                                   [](const SliderFill& f, const platform::Image* i) { return std::less<>()(f.fill, i); });
  return it != sliderFills_.end() && it->fill == &image ? &*it : nullptr;
}

// A scene has a few scroll bars: a look through all of them is the quickest.
SceneDrawer::BarHandle* SceneDrawer::BarHandleOf(const platform::SceneObject& object) {
  for (BarHandle& h : barHandles_)
    if (h.handle == &object) return &h;
  return nullptr;
}

void SceneDrawer::Visit(const platform::SceneObject& object, const State& parent) {
  State state = parent;
  if (!object.ActiveInHierarchy()) {
    // An inactive object ends the walk here unless it has DrawnAhead. Beneath such an object
    // everything is inactive in the hierarchy, so its descendants are judged by their own switch
    // instead.
    if (parent.ahead ? !object.ActiveSelf() : object.GetComponent<platform::DrawnAhead>() == nullptr) return;
    // From here down nothing is added to the list: images only ask for their pictures, and labels
    // and rings are left out.
    state.ahead = true;
  }
  const Parts p = PartsOf(object);
  Vec2 size = object.Size();
  const platform::Vec3 at = object.LocalPosition();
  const platform::Vec3 scale = object.LocalScale();
  Affine local = Affine::Of({at.x, at.y}, object.LocalRotation(), {scale.x, scale.y});
  // A handle is placed from its bar's transform instead of its parent's and its own position, once
  // the walk has passed the bar. HandlePlace also replaces the size, so the handle's image is
  // drawn at the length the bar gives it.
  if (const BarHandle* handle = BarHandleOf(object); handle && handle->barPlace) {
    state.toOutput = *handle->barPlace;
    local = HandlePlace(*handle->bar, size);
  }
  state.toOutput = state.toOutput.Then(local);
  if (p.bar)
    for (BarHandle& h : barHandles_)
      if (h.bar == p.bar) h.barPlace = state.toOutput;
  if (p.appear) {
    // Fading multiplies down the tree, so children fade with their parent.
    state.alpha *= p.appear->Alpha();
    state.toOutput = Scaled(state.toOutput, p.appear->Scale());
    // Kept beside the transform so that DrawImage and DrawLabel can divide it out again and find
    // the size at rest.
    state.animationScale *= p.appear->Scale();
  }
  if (p.turn) {
    // Narrows the object across its own x axis only, about its middle, which is why it is tracked
    // apart from animationScale.
    state.toOutput = state.toOutput.Then(Affine::Of({0, 0}, 0, {p.turn->width, 1}));
    state.turnWidth *= p.turn->width;
  }
  if (p.fade) {
    state.alpha *= p.fade->Alpha();
    // The rise is in the object's own units, and upwards, since y is up here.
    state.toOutput = state.toOutput.Then(Affine::Of({0, p.fade->Risen()}, 0, {1, 1}));
  }
  // An id of 0 stands for no pressed object, so it must not match.
  const bool pressed = input_.pressedObject != 0 && input_.pressedObject == object.Id() && (p.button || p.toggle);
  if (pressed) {
    state.toOutput = Scaled(state.toOutput, kPressedScale);
    state.animationScale *= kPressedScale;
  }
  // What cannot be seen ends here with its children, which also keeps the divisions by these
  // scales away from zero for whatever is drawn. Objects drawn ahead go on, since their pictures
  // are wanted however faint they are now.
  if (!state.ahead && (state.alpha <= 0.002f || state.animationScale <= 0 || state.turnWidth <= 0)) return;

  if (p.image && p.image->Enabled()) DrawImage(*p.image, size, state, LookOf(p, pressed, p.image->color));
  if (p.label && p.label->Enabled() && !state.ahead) DrawLabel(*p.label, p.shadow, p.outline, p.count, state);
  // The ring lies outside the object's edge, so it is drawn with the clip from before the object's
  // own, which would cut it off.
  const State around = state;
  if (p.clip) {
    const Bounds b = BoundsOf(state.toOutput, -size.x / 2, size.y / 2, size.x, size.y);
    // The clip is widened to whole pixels: 10.3 to 20.2 becomes 10 to 21, a width of 11. For a
    // turned object it is the upright box around it.
    const int left = static_cast<int>(std::floor(b.minX));
    const int top = static_cast<int>(std::floor(b.minY));
    const SDL_Rect own{left, top, static_cast<int>(std::ceil(b.maxX)) - left,
                       static_cast<int>(std::ceil(b.maxY)) - top};
    SDL_Rect inside{};
    if (!SDL_IntersectRect(&parent.clip, &own, &inside)) return;
    state.clip = inside;
  }
  // Children come after the object's own image and label and in their order, so later ones cover
  // earlier ones.
  for (const auto& child : object.Children()) Visit(*child, state);
  if (input_.ringedObject == object.Id() && !state.ahead) DrawRing({size.x / 2, size.y / 2}, around);
}

void SceneDrawer::DrawRing(Vec2 half, const State& state) {
  // A frame between `from` and `to` units outside the edge. The upper and lower strips take in the
  // corners and the side strips fit between them, so no spot is covered twice, which would show in
  // a see-through colour.
  const auto band = [&](float from, float to, Color color) {
    const float w = to - from;
    Fill({-half.x - to, half.y + to, 2 * (half.x + to), w}, state, color);
    Fill({-half.x - to, -half.y - from, 2 * (half.x + to), w}, state, color);
    Fill({-half.x - to, half.y + from, w, 2 * (half.y + from)}, state, color);
    Fill({half.x + from, half.y + from, w, 2 * (half.y + from)}, state, color);
  };
  band(0, kRingDark, kRingDarkColor);
  band(kRingDark, kRingDark + kRingBright, kRingBrightColor);
}

bool SceneDrawer::Visible(const LocalRect& r, const State& state) const {
  // Errs towards drawing: a turned rectangle is tested by the box around it. One that only touches
  // the clip's edge does not count as visible.
  const Bounds b = BoundsOf(state.toOutput, r.left, r.top, r.width, r.height);
  const SDL_Rect& clip = state.clip;
  return b.maxX > static_cast<float>(clip.x) && b.minX < static_cast<float>(clip.x + clip.w) &&
         b.maxY > static_cast<float>(clip.y) && b.minY < static_cast<float>(clip.y + clip.h);
}

void SceneDrawer::Quad(const Texture& texture, const LocalRect& r, const State& state, Color mod,
                       const SDL_Rect* source) {
  if (!texture.Shows()) return;  // a picture still being generated
  const Affine& m = state.toOutput;
  // One unit along each of the object's axes, in output pixels: the lengths give the scale and the
  // direction of ex gives the turn, clockwise since the output's y points down.
  const Vec2 ex = m.ApplyVector({1, 0});
  const Vec2 ey = m.ApplyVector({0, 1});
  const float width = Length(ex) * r.width;
  const float height = Length(ey) * r.height;
  if (width < 0.01f || height < 0.01f || mod.a <= 0) return;
  const Vec2 centre = m.Apply({r.left + r.width / 2, r.top - r.height / 2});
  double angle = platform::Degrees(std::atan2(ex.y, ex.x));
  // Rounding in the transforms may leave a trace of an angle, which would miss the whole-pixel
  // case below.
  if (std::fabs(angle) < 0.01) angle = 0;
  // The world's y is up and the screen's down, so an unmirrored object turns y the other way.
  const SDL_RendererFlip flip = ex.x * ey.y - ex.y * ey.x > 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
  SDL_FRect destination{centre.x - width / 2, centre.y - height / 2, width, height};
  // A texture drawn at its own size goes on whole pixels: no resampling, and the fast blit.
  const int sourceWidth = source ? source->w : texture.width;
  const int sourceHeight = source ? source->h : texture.height;
  if (angle == 0 && flip == SDL_FLIP_NONE && std::fabs(width - static_cast<float>(sourceWidth)) < 0.5f &&
      std::fabs(height - static_cast<float>(sourceHeight)) < 0.5f) {
    // The half pixel allows for DrawImage rounding its sizes: a picture 99.7 pixels wide is made
    // 100 wide, and at x 10.4 it goes to 10 with its full 100.
    destination = {std::round(destination.x), std::round(destination.y), static_cast<float>(sourceWidth),
                   static_cast<float>(sourceHeight)};
  }
  DrawCommand command;
  command.texture = &texture;
  command.textureSerial = texture.serial;
  command.opaque = texture.opaque;
  // These point into the texture, which must therefore stay in place until the list is submitted.
  // Left unset, the islands make RotatesInParts answer false.
  if (!texture.islands.empty()) command.islands = &texture.islands;
  if (!texture.pixels.premultiplied.empty()) command.pixels = &texture.pixels;
  command.opaqueFrom = texture.opaqueFrom;
  command.opaqueTo = texture.opaqueTo;
  command.hasSource = source != nullptr;
  if (source) command.source = *source;
  command.destination = destination;
  command.angle = angle;
  command.flip = flip;
  command.color = {Channel(mod.r), Channel(mod.g), Channel(mod.b), Channel(mod.a)};
  command.clip = state.clip;
  list_.Add(command);
}

void SceneDrawer::Fill(const LocalRect& r, const State& state, Color color) {
  const Affine& m = state.toOutput;
  const Vec2 ex = m.ApplyVector({1, 0});
  // Compares slopes, so the test does not depend on the scale. A quarter turn counts as turned,
  // since ex.x is then about 0; a half turn does not, and is handled below.
  if (std::fabs(ex.y) > 1e-4f * std::fabs(ex.x)) {  // turned: only a texture can turn
    Quad(pictures_.White(), r, state, color);
    return;
  }
  const Vec2 a = m.Apply({r.left, r.top});
  const Vec2 b = m.Apply({r.left + r.width, r.top - r.height});
  DrawCommand command;
  // Mirroring or a half turn can swap the corners, so the smaller coordinates and the absolute
  // differences are taken. No texture is set: the command is a plain rectangle of colour.
  command.destination = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  command.color = {Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a)};
  command.clip = state.clip;
  list_.Add(command);
}

void SceneDrawer::DrawImage(const platform::Image& image, Vec2 size, const State& state, Color color) {
  // An image drawn ahead may be fully transparent now and still needs its picture made.
  if (color.a * state.alpha <= 0 && !state.ahead) return;
  LocalRect rect{-size.x / 2, size.y / 2, size.x, size.y};
  // Pixel size on screen without the animations, so a pop-in does not draw the picture anew.
  const float unitX = Length(state.toOutput.ApplyVector({1, 0})) / (state.animationScale * state.turnWidth);
  const float unitY = Length(state.toOutput.ApplyVector({0, 1})) / state.animationScale;
  // An image 100 units wide at 2 pixels a unit, caught at half its size in a pop-in, measures 1
  // pixel a unit; divided by 0.5 that is 2 again, so the picture is 200 wide throughout. At least
  // 1 pixel keeps tiny images valid.
  const int pixelsX = std::max(1, static_cast<int>(std::lround(size.x * unitX)));
  const int pixelsY = std::max(1, static_cast<int>(std::lround(size.y * unitY)));
  SDL_Rect source{0, 0, pixelsX, pixelsY};
  const SliderFill* fill = SliderFillOf(image);
  const bool cut = fill != nullptr;
  if (cut) {
    // A wide fill grows from the left (or the right, when asked), a tall one from the bottom.
    const float fraction = std::clamp(fill->fraction, 0.0f, 1.0f);
    // The rectangle and the source are cut by the same share, so the picture is uncovered and not
    // squeezed. With a 200-pixel picture at 0.25 from the right, the source is 50 wide and starts
    // at 150.
    if (size.x >= size.y) {
      rect.width *= fraction;
      source.w = static_cast<int>(std::lround(static_cast<float>(pixelsX) * fraction));
      if (fill->fromRight) {
        rect.left = size.x / 2 - rect.width;
        source.x = pixelsX - source.w;
      }
    } else {
      // The bottom edge stays put: at height 100 and fraction 0.3 the top is at -20 and the height
      // is 30, ending at -50. Source rows run downwards, so the last rows are the ones taken.
      rect.top = -size.y / 2 + size.y * fraction;
      rect.height *= fraction;
      source.h = static_cast<int>(std::lround(static_cast<float>(pixelsY) * fraction));
      source.y = pixelsY - source.h;
    }
    // A fill that rounds to less than one pixel is not drawn.
    if (source.w <= 0 || source.h <= 0) return;
  }
  // Tested before the caches are asked, so that pictures outside the clip are not generated, ahead
  // or otherwise.
  if (!Visible(rect, state)) return;
  const Color fade{1, 1, 1, state.alpha};
  // The tint's opacity is drawn as a fading, so that a picture fading in is made once.
  const Color opaque{color.r, color.g, color.b, 1};
  if (state.ahead) {
    // Must ask with the same name, size and tint as the drawing below, or the picture made ahead
    // would not be the one shown.
    if (!image.picture.Empty()) pictures_.Ahead(image.picture.name, pixelsX, pixelsY, opaque);
    return;
  }
  if (!image.picture.Empty()) {
    Quad(pictures_.Picture(image.picture.name, pixelsX, pixelsY, opaque), rect, state, {1, 1, 1, state.alpha * color.a},
         cut ? &source : nullptr);
  } else if (image.cornerRadius > 0) {
    const int radius = static_cast<int>(std::lround(image.cornerRadius * unitY));
    // The rounded fill is made with the colour's opacity in it, so only the inherited fading is
    // applied here; with the picture above, the opacity is still to come.
    Quad(pictures_.RoundedRect(pixelsX, pixelsY, radius, color), rect, state, fade, cut ? &source : nullptr);
  } else {
    // The rectangle is already cut to the fill's share, and a plain colour needs no source.
    Fill(rect, state, {color.r, color.g, color.b, color.a * state.alpha});
  }
}

void SceneDrawer::DrawLabel(const platform::Label& label, const platform::TextShadow* shadow,
                            const platform::TextOutline* outline, const platform::CountUp* count,
                            const State& state) {
  const bool focused = &label == focusedLabel_;
  // An empty label that has the focus goes on, for its caret.
  if (label.Text().empty() && !focused) return;
  const Vec2 box = label.Owner().Size();
  // Texts are culled by a generous box: they may run over theirs a little.
  if (!Visible({-box.x * 1.5f, box.y * 1.5f, box.x * 3, box.y * 3}, state)) return;
  // Taken from the height, which a turn-over does not narrow, and without the animations, so the
  // text is painted at its size at rest and Quad stretches it.
  const float scale = Length(state.toOutput.ApplyVector({0, 1})) / state.animationScale;
  if (scale <= 0) return;

  // `text` may view this string, so it has to live until the request has been served.
  std::string composed;
  std::string_view text = label.Text();
  // A number counting to its new value is drawn as it stands in the count.
  if (count) {
    composed = count->Shown();
    text = composed;
  }
  if (focused && !input_.composition.empty()) {
    // Text still being composed is shown after the label's own, and takes the place of a running
    // count.
    composed = label.Text();
    composed += input_.composition;
    text = composed;
  }
  TextRequest request;
  request.text = text;
  request.lineStarts = label.LineStarts();
  request.font = label.GetFont();
  request.size = label.DrawnSize();
  request.bold = label.bold;
  // Right-to-left text set flush left is set flush right, as those who read it expect; centred
  // text stays centred.
  const platform::HorizontalAlign align =
      label.align == platform::HorizontalAlign::Left && platform::IsRightToLeft(text) ? platform::HorizontalAlign::Right
                                                                                     : label.align;
  request.align = align;
  if (shadow) request.shadow = ShadowStyle{shadow->color, shadow->distance};
  if (outline) request.outline = OutlineStyle{outline->color, outline->width};
  request.scale = scale;
  request.color = label.GetColor();

  const TextPicture& picture = texts_.Get(request);
  const PaintedText& layout = picture.layout;
  // The layout is in pixels and the rectangles are in the label's units: at scale 2, a block 300
  // pixels wide is 150 units.
  const float k = 1 / scale;
  const float blockWidth = static_cast<float>(layout.width) * k;
  const float blockHeight = static_cast<float>(layout.height) * k;
  // Centred unless the alignment says otherwise; the block is set against the label's box by its
  // own size, without the texture's padding.
  float left = -blockWidth / 2;
  if (align == platform::HorizontalAlign::Left) left = -box.x / 2;
  if (align == platform::HorizontalAlign::Right) left = box.x / 2 - blockWidth;
  float top = blockHeight / 2;
  if (label.verticalAlign == platform::VerticalAlign::Top) top = box.y / 2;
  if (label.verticalAlign == platform::VerticalAlign::Bottom) top = -box.y / 2 + blockHeight;

  if (picture.texture.Shows()) {
    // The texture starts before the text block by its padding, so it is moved left and up by as
    // much and the text itself stays in place.
    Quad(picture.texture,
         {left - static_cast<float>(layout.padLeft) * k, top + static_cast<float>(layout.padTop) * k,
          static_cast<float>(picture.texture.width) * k, static_cast<float>(picture.texture.height) * k},
         state, {1, 1, 1, state.alpha});
  }
  // The caret blinks at the end of the text, once a second; with motion turned down it stays.
  // Right-to-left text ends at its left.
  if (focused && (!caretBlinks_ || std::fmod(seconds_, 1.0) < 0.5) && !layout.lines.empty()) {
    const PaintedLine& line = layout.lines.back();
    // At least two output pixels, so that it still shows on small text: at scale 2 that is 1 unit,
    // while a size of 40 gives 2.8.
    const float caretWidth = std::max(2 * k, label.DrawnSize() * 0.07f);
    // Either way one caret's width is left free between the text and the caret; on the left, the
    // second width is the caret itself.
    const float caretLeft = platform::IsRightToLeft(label.Text())
                                ? left + static_cast<float>(line.x) * k - 2 * caretWidth
                                : left + static_cast<float>(line.x + line.width) * k + caretWidth;
    Fill({caretLeft, top - static_cast<float>(line.top) * k,
          caretWidth, static_cast<float>(line.height) * k},
         state, {request.color.r, request.color.g, request.color.b, request.color.a * state.alpha});
  }
}

}  // namespace frontend
