/*
 * Builds a fixed demonstration screen, with text in several scripts, buttons, a slider, a toggle,
 * an input field and a scrolling list. Small helpers each add a child object, attach a component
 * and return a reference, so callers can set further properties or hang more children on its
 * owner. Everything goes under one canvas of 1080 by 1920 units, and widgets made of several parts
 * are joined by pointers between their components. The result carries pointers to the canvas and
 * the list, which the scene's objects own.
 */
#include "support/SampleScene.h"

#include <string>

#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"

namespace frontend {

namespace {

using platform::Color;
using platform::Vec2;

constexpr Color kNavy{0.06f, 0.09f, 0.20f, 1};
constexpr Color kPanel{0.13f, 0.18f, 0.36f, 0.96f};
constexpr Color kTrack{0.05f, 0.07f, 0.15f, 1};
constexpr Color kGold{1.0f, 0.80f, 0.22f, 1};
constexpr Color kGreen{0.24f, 0.78f, 0.36f, 1};
constexpr Color kBlue{0.22f, 0.47f, 0.95f, 1};
constexpr Color kDim{0.72f, 0.77f, 0.90f, 1};

// Positions are offsets from the parent, with y growing upwards; the layout below counts them from
// the parent's centre.
platform::SceneObject& Node(platform::SceneObject& parent, std::string name, Vec2 at, Vec2 size) {
  platform::SceneObject& o = parent.AddChild(std::move(name));
  o.SetLocalPosition({at.x, at.y, 0});
  o.SetSize(size);
  return o;
}

platform::Image& Fill(platform::SceneObject& parent, std::string name, Vec2 at, Vec2 size, Color color, float radius) {
  auto& image = Node(parent, std::move(name), at, size).AddComponent<platform::Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

platform::Image& Picture(platform::SceneObject& parent, std::string name, Vec2 at, Vec2 size, std::string picture) {
  auto& image = Node(parent, std::move(name), at, size).AddComponent<platform::Image>();
  image.picture = {std::move(picture)};
  return image;
}

// The smallest font size is set to 60% of the requested one, so a title of 120 may go down to 72.
// A caller that needs another limit sets it on the returned label.
platform::Label& Text(platform::SceneObject& parent, std::string name, Vec2 at, Vec2 size, std::string text,
                      std::string font, float fontSize, Color color = Color::White()) {
  auto& label = Node(parent, std::move(name), at, size).AddComponent<platform::Label>();
  label.SetText(std::move(text));
  label.SetFont({std::move(font)});
  label.SetFontSize(fontSize);
  label.SetMinFontSize(fontSize * 0.6f);
  label.SetColor(color);
  return label;
}

// The offsets keep icon and caption apart. At width 440 the icon is centred at -150 and covers
// -192 to -108, while the caption is 260 wide around 40 and covers -90 to 170. The name is copied
// into Fill rather than moved because both children derive their names from it.
platform::Button& Button(platform::SceneObject& parent, std::string name, Vec2 at, Vec2 size, Color face,
                         std::string caption) {
  platform::Image& image = Fill(parent, name, at, size, face, 32);
  platform::SceneObject& object = image.Owner();
  auto& button = object.AddComponent<platform::Button>();
  Picture(object, name + "Icon", {-size.x / 2 + 70, 0}, {84, 84}, "currency/coins");
  platform::Label& label =
      Text(object, name + "Text", {40, 0}, {size.x - 180, size.y - 20}, std::move(caption), "font/latin", 56);
  label.bold = true;
  label.Owner().AddComponent<platform::TextShadow>();
  return button;
}

// Lines sit 100 apart in boxes 96 high, so neighbours keep a gap of 4. Each line needs a font that
// covers its script, and two of them also carry inline markup.
void Scripts(platform::SceneObject& panel) {
  const Vec2 line{820, 96};
  Text(panel, "Latin", {0, 250}, line, "Open the <color=red>red</color> box for <b>200</b> coins",
                    "font/latin", 46);
  Text(panel, "Cyrillic", {0, 150}, line, "Новая коробка: <color=#6CF08A>редкий</color> скраппер", "font/cyrillic", 46);
  // Arabic arrives in display form: joined letter forms, in the order they are drawn.
  Text(panel, "Arabic", {0, 50}, line, "\uFEAA\uFEF3\uFEAA\uFE9F \uFED5\uFEED\uFEAA\uFEE8\uFEBB", "font/arabic", 50);
  Text(panel, "Devanagari", {0, -50}, line, "नया डिब्बा खोलें", "font/devanagari", 48);
  Text(panel, "Chinese", {0, -150}, line, "打开新的箱子", "font/chinese", 48);
  platform::Label& wrapped =
      Text(panel, "Wrapped", {0, -255}, {820, 110},
           "A long line that the text layout breaks in two, where the fonts say it must.", "font/latin", 36, kDim);
  // Replaces the limit of 21.6 that Text derived from the size of 36.
  wrapped.SetMinFontSize(0);
}

// Rows are laid out from the top of a content object that may be taller than the 440 unit view;
// the clip rectangle belongs to the view, so it stays put while the content scrolls.
void List(platform::SceneObject& canvas, SampleScene& out, int entries) {
  platform::SceneObject& view = Node(canvas, "List", {0, -720}, {900, 440});
  view.AddComponent<platform::Image>().color = kTrack;
  view.AddComponent<platform::ClipRect>();
  const float row = 116;
  // Each row takes 116 units, and 16 more leave a margin of 8 at both ends. With 12 entries the
  // height is 1408, the first row is centred at 704 - 8 - 58 = 638 and the last at -638.
  const float height = row * static_cast<float>(entries) + 16;
  platform::SceneObject& content = Node(view, "Content", {0, 0}, {860, height});
  for (int i = 0; i < entries; ++i) {
    const float y = height / 2 - 8 - row / 2 - row * static_cast<float>(i);
    platform::Image& entry = Fill(content, "Entry" + std::to_string(i), {-10, y}, {840, row - 12}, kPanel, 18);
    // Picture numbers wrap after 67, so entry 68 shows the same icon as entry 0.
    Picture(entry.Owner(), "Icon", {-350, 0}, {92, 92}, "scrapper/" + std::to_string(i % 68) + "/icon");
    platform::Label& label =
        Text(entry.Owner(), "Name", {60, 0}, {640, 80}, "Scrapper " + std::to_string(i + 1), "font/latin", 40);
    label.align = platform::HorizontalAlign::Left;
  }
  auto& scroll = view.AddComponent<platform::ScrollView>();
  scroll.content = &content;
  platform::Image& track = Fill(view, "ScrollBar", {436, 0}, {14, 420}, {1, 1, 1, 0.12f}, 7);
  auto& bar = track.Owner().AddComponent<platform::ScrollBar>();
  bar.horizontal = false;
  // The handle's share is view height over content height: 440 / 1408 = 0.3125 for 12 entries. Up
  // to three entries fit in the view, and the cap keeps the share at 1.
  bar.handleSize = std::min(1.0f, 440 / height);
  bar.SetValue(1);
  bar.handle = &Fill(track.Owner(), "Handle", {0, 0}, {14, 100}, {1, 1, 1, 0.6f}, 7);
  scroll.verticalBar = &bar;
  out.list = &scroll;
}

}  // namespace

SampleScene BuildSampleScene(platform::Scene& scene, int listEntries) {
  SampleScene out;
  platform::SceneObject& canvas = scene.CreateObject("Canvas");
  // Layout units become scene units here: 1080 by 1920 turns into 11.25 by 20.
  canvas.SetLocalScale({1.0f / 96, 1.0f / 96, 1});
  canvas.SetSize({1080, 1920});
  out.canvas = &canvas;
  Picture(canvas, "Backdrop", {0, 0}, {1080, 1920}, "background/main").color = {0.55f, 0.6f, 0.75f, 1};

  platform::Label& title = Text(canvas, "Title", {0, 830}, {1000, 150}, "Scrappers", "font/latin", 120, kGold);
  title.bold = true;
  title.Owner().AddComponent<platform::TextOutline>().width = 5;
  title.Owner().AddComponent<platform::TextShadow>().distance = {0, -8};

  platform::Image& panel = Fill(canvas, "Panel", {0, 400}, {940, 680}, kPanel, 36);
  panel.Owner().AddComponent<platform::AppearAnimation>();
  Scripts(panel.Owner());

  Button(canvas, "Buy", {-235, -50}, {440, 140}, kGreen, "Buy");
  // Same layout as the button beside it but not interactable, so both states can be compared.
  Button(canvas, "Locked", {235, -50}, {440, 140}, kBlue, "Locked").SetInteractable(false);

  platform::Image& track = Fill(canvas, "Progress", {0, -190}, {860, 44}, kTrack, 22);
  auto& progress = track.Owner().AddComponent<platform::Slider>();
  progress.fill = &Fill(track.Owner(), "Fill", {0, 0}, {860, 44}, kGold, 22);
  progress.SetValue(0.65f);

  platform::Image& box = Fill(canvas, "Terms", {-380, -290}, {90, 90}, Color::White(), 16);
  auto& terms = box.Owner().AddComponent<platform::Toggle>();
  terms.checkmark = &Picture(box.Owner(), "Check", {0, 0}, {70, 70}, "ui/check").Owner();
  terms.SetIsOnQuietly(true);
  Text(canvas, "TermsText", {70, -290}, {720, 90}, "I accept the terms", "font/latin", 44).align =
      platform::HorizontalAlign::Left;

  // The typed text and the hint share one position and size, so the hint stands where typing will
  // appear. The name is not unique in the scene, as each list entry has a child called Name too.
  platform::Image& field = Fill(canvas, "Name", {0, -410}, {860, 110}, Color::White(), 24);
  auto& name = field.Owner().AddComponent<platform::InputField>();
  platform::Label& typed = Text(field.Owner(), "Text", {0, 0}, {800, 90}, "", "font/latin", 48, kNavy);
  typed.align = platform::HorizontalAlign::Left;
  platform::Label& hint =
      Text(field.Owner(), "Placeholder", {0, 0}, {800, 90}, "Your nickname", "font/latin", 48, {0.45f, 0.5f, 0.6f, 1});
  hint.align = platform::HorizontalAlign::Left;
  name.textLabel = &typed;
  name.placeholder = &hint.Owner();
  name.characterLimit = 16;

  List(canvas, out, listEntries);
  return out;
}

}  // namespace frontend
