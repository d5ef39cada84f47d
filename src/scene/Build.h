#pragma once

#include <initializer_list>
#include <string>

#include "art/Palette.h"
#include "localisation/Language.h"
#include "platform/input/Keys.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Math.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "state/Content.h"
#include "state/Currency.h"

// Small pieces the scene is authored from. Positions are the centre of an object relative to
// its parent's centre, in design pixels (1080 x 1920 portrait), y up.
namespace scrappers::build {

namespace palette = art::palette;

// Each currency's icon and the colour its amounts are shown in.
platform::Picture CurrencyIcon(Currency currency);
platform::Color CurrencyColor(Currency currency);
// The icon of upgrade points wherever they show, unlike the star points' star.
platform::Picture UpgradePointsIcon();
// A pile of a currency, for what an offer pays.
platform::Picture CurrencyPile(Currency currency);

platform::SceneObject& Node(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size);

// A row that pairs a label with its control. Where the text reads right to left the row is laid
// out mirrored, label on the right; build every such row with it, or mark one made otherwise.
platform::SceneObject& Row(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size);
platform::SceneObject& MirrorsInRightToLeft(platform::SceneObject& row, platform::Label* lead = nullptr);

// A filled, rounded rectangle.
platform::Image& Panel(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                       platform::Color color, float radius = 28);

platform::Image& Picture(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                         platform::Picture picture);

platform::Label& Text(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                      std::string text, float fontSize, platform::Color color = palette::kText,
                      platform::HorizontalAlign align = platform::HorizontalAlign::Center);

// A label showing one text of the translation table, written again with each language.
platform::Label& TranslatedLabel(platform::SceneObject& parent, std::string name, platform::Vec2 at,
                                 platform::Vec2 size, const std::string Language::* text, float fontSize,
                                 platform::Color color = palette::kText,
                                 platform::HorizontalAlign align = platform::HorizontalAlign::Left);

// The colour a rarity's name is shown in: that of the first scrapper of the rarity.
platform::Color RarityTextColor(const Content& content, std::int32_t rarity);

// A button with a rounded face and, when given, a caption label child named name + "Text".
platform::Button& Button(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                         platform::Color face, std::string caption = {}, float fontSize = 44);

// The caption label of a button made with one.
platform::Label& CaptionOf(platform::Button& button);

// A bar: a track with a fill image the slider cuts to its value. Until the game first sets its
// range, the bar holds any amount, so that the first value set is shown whole.
platform::Slider& Bar(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                      platform::Color fill);

// Keys that press the button while a tap on it would reach it.
void Shortcut(platform::Button& button, std::initializer_list<platform::Key> keys);

// A view of `size` that clips and scrolls vertically a content `height` tall; returns the content,
// whose top shows first.
platform::SceneObject& ScrollingList(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                                     platform::Vec2 size, float height);

// Binds a button to showing or hiding a panel.
void Opens(platform::Button& button, platform::SceneObject& panel);
void Closes(platform::Button& button, platform::SceneObject& panel);

// A full-screen panel over the pages: a shade that catches presses, and a rounded card on it.
platform::SceneObject& Overlay(platform::SceneObject& canvas, std::string name, platform::Vec2 cardSize);

// Each time the object is shown it pops in from `startScale` over `seconds`.
platform::AppearAnimation& PopsIn(platform::SceneObject& object, float startScale, float seconds);
// Once shown for `stay` seconds, the object fades out over `fade` seconds, rising `rise`, and
// then removes itself.
platform::FadeOut& FadesAway(platform::SceneObject& object, float stay, float fade, float rise);
// A label for a long text, shown through ShowParagraph: in Arabic its wrapped lines are put in
// reading order.
platform::Label& Paragraph(platform::Label& label);
// A dark rim around the label's letters, so that they read on whatever lies behind them.
platform::Label& Outlined(platform::Label& label);

}  // namespace scrappers::build
