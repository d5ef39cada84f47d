/*
 * Builds pieces of the scene by adding a named child to a parent, placing it and attaching the
 * components that draw it or answer presses. Panel, Picture and Text each put one component on a
 * new Node, and Button, Bar and Overlay are composed from those. Children of composed pieces are
 * named after the piece plus a suffix, and later lookups such as CaptionOf rely on that. The
 * functions that take an existing object or label only attach behaviour to it, and each call
 * attaches another component. What comes back is a reference to a part in the scene, so callers go
 * on adjusting it in place.
 */
#include "scene/Build.h"

#include <algorithm>
#include <stdexcept>

#include "effects/Destroy.h"
#include "effects/TextTint.h"
#include "localisation/TextFixer.h"
#include "platform/ui/KeyShortcut.h"
#include "localisation/TranslatedText.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/ScrollView.h"
#include "scene/Screens.h"
#include "platform/ui/Switch.h"

namespace scrappers::build {

namespace {
constexpr float kUnboundedBar = 1e9f;
}  // namespace

// Tables by currency, in the order of its values.
platform::Picture CurrencyIcon(Currency currency) {
  // The currency's numeric value is the index, with no range check. A new currency needs an entry
  // at the same place in this table, the piles and the colours.
  static const char* const kIcons[] = {"currency/coins", "currency/gems", "currency/stars"};
  return {kIcons[static_cast<std::size_t>(currency)]};
}

platform::Picture UpgradePointsIcon() { return {"ui/points"}; }

platform::Picture CurrencyPile(Currency currency) {
  static const char* const kPiles[] = {"currency/coins/pile", "currency/gems/pile", "currency/stars/pile"};
  return {kPiles[static_cast<std::size_t>(currency)]};
}

platform::Color CurrencyColor(Currency currency) {
  static constexpr platform::Color kColors[] = {palette::kCoins, palette::kGems, palette::kStars};
  return kColors[static_cast<std::size_t>(currency)];
}

platform::SceneObject& Node(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size) {
  platform::SceneObject& node = parent.AddChild(std::move(name));
  node.SetLocalPosition({at.x, at.y, 0});
  node.SetSize(size);
  return node;
}

platform::SceneObject& Row(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size) {
  return MirrorsInRightToLeft(Node(parent, std::move(name), at, size));
}

// Only attaches the component; the row's children may be added afterwards, as they are with Row.
// Without a lead given, null is stored.
platform::SceneObject& MirrorsInRightToLeft(platform::SceneObject& row, platform::Label* lead) {
  row.AddComponent<platform::MirroredRow>().lead = lead;
  return row;
}

platform::Image& Panel(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                       platform::Color color, float radius) {
  auto& image = Node(parent, std::move(name), at, size).AddComponent<platform::Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

platform::Image& Picture(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                         platform::Picture picture) {
  auto& image = Node(parent, std::move(name), at, size).AddComponent<platform::Image>();
  image.picture = std::move(picture);
  image.preserveAspect = true;
  // An icon laid over a button, such as the close cross, must leave the tap to the button beneath.
  // Panel keeps the default instead, as its faces and shades are there to be pressed.
  image.pressTarget = false;
  return image;
}

platform::Label& Text(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                      std::string text, float fontSize, platform::Color color, platform::HorizontalAlign align) {
  auto& label = Node(parent, std::move(name), at, size).AddComponent<platform::Label>();
  label.SetText(std::move(text));
  label.SetFontSize(fontSize);
  // Text may shrink to 55% of its size to fit its box: a caption of 42 goes down to 23.1. Longer
  // translations rely on this.
  label.SetMinFontSize(fontSize * 0.55f);
  label.SetColor(color);
  label.SetFont({"font/latin"});
  label.align = align;
  return label;
}

platform::Label& TranslatedLabel(platform::SceneObject& parent, std::string name, platform::Vec2 at,
                                 platform::Vec2 size, const std::string Language::* text, float fontSize,
                                 platform::Color color, platform::HorizontalAlign align) {
  platform::Label& label = Text(parent, std::move(name), at, size, "", fontSize, color, align);
  // The component holds a pointer to a member of Language, not a string, so the same label can
  // read its text from whichever language object is current. The label itself starts empty.
  label.Owner().AddComponent<scrappers::TranslatedText>().text = text;
  return label;
}

// Searches in the order of the content, so when scrappers of one rarity differ in colour the
// earliest decides. A rarity that no scrapper has gets the plain text colour.
platform::Color RarityTextColor(const Content& content, std::int32_t rarity) {
  for (const ScrapperSO& s : content.Scrappers)
    if (s.Rarity == rarity) return s.RarityTextColor;
  return palette::kText;
}

platform::Button& Button(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                         platform::Color face, std::string caption, float fontSize) {
  // Corners are half the height, capped at 36: a button 60 tall gets 30 and so round ends, one 100
  // tall gets 36. The name is copied here, not moved, because the caption's name is made from it
  // below.
  platform::Image& image = Panel(parent, name, at, size, face, std::min(size.y / 2, 36.0f));
  platform::SceneObject& object = image.Owner();
  auto& button = object.AddComponent<platform::Button>();
  if (!caption.empty()) {
    // The caption's box leaves 12 free at each side and 6 above and below. A button made without a
    // caption gets neither label nor TextTint.
    auto& label = Text(object, name + "Text", {0, 0}, {size.x - 24, size.y - 12}, std::move(caption), fontSize);
    label.bold = true;
    object.AddComponent<TextTint>();
  }
  return button;
}

// Finds the caption by the button's present name, so renaming the object after it was made breaks
// the lookup. Throws std::logic_error when there is no such child or it carries no label, as with
// buttons that show only a picture.
platform::Label& CaptionOf(platform::Button& button) {
  platform::SceneObject& object = button.Owner();
  platform::SceneObject* caption = object.FindDescendant(object.Name() + "Text");
  platform::Label* label = caption ? caption->GetComponent<platform::Label>() : nullptr;
  if (!label) throw std::logic_error("the button " + object.Name() + " has no caption");
  return *label;
}

platform::Slider& Bar(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                      platform::Color fill) {
  platform::Image& track = Panel(parent, name, at, size, {0, 0, 0, 0.45f}, size.y / 2);
  // Track and fill both let presses through, so a bar lying on a button doesn't block it.
  track.pressTarget = false;
  platform::SceneObject& object = track.Owner();
  platform::Image& fillImage = Panel(object, name + "Fill", {0, 0}, size, fill, size.y / 2);
  fillImage.pressTarget = false;
  auto& slider = object.AddComponent<platform::Slider>();
  slider.fill = &fillImage;
  slider.SetMax(kUnboundedBar);
  return slider;
}

void Shortcut(platform::Button& button, std::initializer_list<platform::Key> keys) {
  button.Owner().AddComponent<platform::KeyShortcut>().keys = keys;
}

// The content is a child of the clipped viewport, and it is the content that is returned. Rows
// belong in it, but to move or hide the whole list a caller needs the viewport, found under the
// plain name.
platform::SceneObject& ScrollingList(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                                     platform::Vec2 size, float height) {
  platform::SceneObject& viewport = Node(parent, name, at, size);
  viewport.AddComponent<platform::ClipRect>();
  platform::SceneObject& content = Node(viewport, name + "Content", {0, 0}, {size.x, height});
  auto& scroll = viewport.AddComponent<platform::ScrollView>();
  scroll.content = &content;
  scroll.vertical = true;
  scroll.horizontal = false;
  return content;
}

// Each binding gets its own Switch with its own target, so one button can open one panel and close
// another. The Switch lives on the button's object and points at the panel.
void Opens(platform::Button& button, platform::SceneObject& panel) {
  auto& opener = button.Owner().AddComponent<platform::Switch>();
  opener.target = &panel;
  button.onPress.Add(opener, &platform::Switch::Show);
}

void Closes(platform::Button& button, platform::SceneObject& panel) {
  auto& closer = button.Owner().AddComponent<platform::Switch>();
  closer.target = &panel;
  button.onPress.Add(closer, &platform::Switch::Hide);
}

// The card is a child of the shade, so switching the returned shade on or off takes the card
// along. It starts hidden and needs something like Opens to show it.
platform::SceneObject& Overlay(platform::SceneObject& canvas, std::string name, platform::Vec2 cardSize) {
  platform::SceneObject& overlay =
      Panel(canvas, name, {0, 0}, {screens::kWidth, screens::kHeight}, palette::kShade, 0).Owner();
  Panel(overlay, name + "Card", {0, 0}, cardSize, palette::kPanel, 40);
  overlay.SetActive(false);
  return overlay;
}

platform::AppearAnimation& PopsIn(platform::SceneObject& object, float startScale, float seconds) {
  auto& appear = object.AddComponent<platform::AppearAnimation>();
  appear.startScale = startScale;
  appear.duration = seconds;
  return appear;
}

// The Destroy that ends the object sits on the object itself, so references to it or to the
// returned component must not be used once the fade has finished.
platform::FadeOut& FadesAway(platform::SceneObject& object, float stay, float fade, float rise) {
  auto& fadeOut = object.AddComponent<platform::FadeOut>();
  fadeOut.stay = stay;
  fadeOut.fadeDuration = fade;
  fadeOut.rise = rise;
  fadeOut.onFinished.Add(object.AddComponent<Destroy>(), &Destroy::Delete);
  return fadeOut;
}

// Returns the label it was given, so it can wrap a call to Text. Call it once for a label, since a
// second call would add a second outline.
platform::Label& Outlined(platform::Label& label) {
  auto& outline = label.Owner().AddComponent<platform::TextOutline>();
  outline.color = palette::kOutline;
  outline.width = 3;
  return label;
}

platform::Label& Paragraph(platform::Label& label) {
  // It rests until an Arabic text is given it.
  label.Owner().AddComponent<TextFixer>().SetEnabled(false);
  return label;
}

}  // namespace scrappers::build
