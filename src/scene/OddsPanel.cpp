// The odds panel, opened by the "i" on each box button: the exact chances and expected amounts
// of that box for the player's collection now, and each scrapper it can bring in a list.
#include "boxes/BoxOddsView.h"
#include "boxes/OpenScript.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/LargeTextPlaces.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"
#include "state/RarityMark.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

constexpr float kRowWidth = 880;
constexpr float kScrapperRow = 60;

// A figure stands in a box no wider than the longest figure needs, at the row's end: set flush
// right, it keeps to the outer edge when the row is mirrored too.
constexpr float kFigureWidth = 170;
constexpr float kFigureX = kRowWidth / 2 - kFigureWidth / 2;

// A caption on the left and its figure on the right, mirrored where the text reads right to left.
platform::Label& FigureRow(platform::SceneObject& card, const std::string& name, float y,
                           const std::string Language::*caption, float fontSize = 42,
                           platform::Color color = palette::kText) {
  platform::SceneObject& row = Row(card, name, {0, y}, {kRowWidth, 66});
  TranslatedLabel(row, name + "Caption", {-150, 0}, {580, 62}, caption, fontSize);
  platform::Label& value =
      Text(row, name + "Value", {kFigureX, 0}, {kFigureWidth, 62}, "", fontSize, color, HorizontalAlign::Right);
  value.bold = true;
  return value;
}

}  // namespace

void BuildOddsPanel(platform::SceneObject& canvas, platform::SceneObject& home, GameManager& gm, OpenScript& os,
                    const Content& content) {
  platform::SceneObject& panel = Overlay(canvas, "BoxOddsPanel", {980, 1720});
  platform::SceneObject& card = *panel.FindDescendant("BoxOddsPanelCard");
  auto& view = panel.AddComponent<BoxOddsView>();
  view.GM = &gm;
  view.OS = &os;

  platform::SceneObject& top = Node(card, "OddsTop", {0, 770}, {kRowWidth, 120});
  view.BoxImage = &Picture(top, "OddsBoxPicture", {-380, 0}, {116, 116}, {});
  TranslatedLabel(top, "ODDS_TITLE", {20, 0}, {600, 100}, &Language::ODDS_TITLE, 54).bold = true;
  platform::Button& close = Button(top, "OddsClose", {390, 0}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "OddsCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});

  view.NewScrapperValue = &FigureRow(card, "OddsNew", 640, &Language::ODDS_NEW_SCRAPPER, 46, palette::kAccept);
  view.StarPowerValue = &FigureRow(card, "OddsStarPower", 570, &Language::STAR_POWER, 42, palette::kCoins);

  TranslatedLabel(card, "ODDS_EXPECTED", {0, 495}, {kRowWidth, 60}, &Language::ODDS_EXPECTED, 36, palette::kTextDim);
  // In the currency lines' order whichever way the text reads, as on the main screen and the recap.
  platform::SceneObject& currencies = Node(card, "OddsCurrencies", {0, 430}, {kRowWidth, 70});
  for (int c = 0; c < 3; ++c) {
    const auto currency = static_cast<Currency>(c);
    const float x = -300 + 300 * static_cast<float>(c);
    // Centred beside its icon, so that the pair reads as one.
    Picture(currencies, "OddsCurrencyIcon" + std::to_string(c), {x - 70, 0}, {56, 56}, CurrencyIcon(currency));
    platform::Label& value =
        Text(currencies, "OddsCurrency" + std::to_string(c), {x + 30, 0}, {130, 62}, "", 42, CurrencyColor(currency));
    value.bold = true;
    view.CurrencyValues.push_back(&value);
  }
  view.PointsValue = &FigureRow(card, "OddsPoints", 360, &Language::ODDS_UPGRADE_POINTS, 40);
  view.TrophiesValue = &FigureRow(card, "OddsTrophies", 295, &Language::ODDS_TROPHIES, 40, palette::kCoins);
  view.ItemsValue = &FigureRow(card, "OddsItems", 230, &Language::ODDS_ITEMS, 40);

  // The rarities, each in its colour: that of the first scrapper of the rarity.
  for (std::int32_t r = 0; r < 7; ++r) {
    const platform::Color color = RarityTextColor(content, r);
    const std::string name = "OddsRarity" + std::to_string(r);
    platform::SceneObject& row = Row(card, name, {0, 150 - 58 * static_cast<float>(r)}, {kRowWidth, 56});
    Picture(row, name + "Mark", {-415, 0}, {46, 46}, RarityMark(r));
    platform::Label& rarity = Text(row, name + "Name", {-120, 0}, {520, 54}, "", 38, color, HorizontalAlign::Left);
    rarity.bold = true;
    view.RarityNames.push_back(&rarity);
    view.RarityValues.push_back(
        &Text(row, name + "Value", {kFigureX, 0}, {kFigureWidth, 54}, "", 38, color, HorizontalAlign::Right));
  }

  TranslatedLabel(card, "ODDS_EACH_SCRAPPER", {0, -275}, {kRowWidth, 60}, &Language::ODDS_EACH_SCRAPPER, 36,
                  palette::kTextDim);
  Panel(card, "OddsListBack", {0, -565}, {kRowWidth + 40, 500}, {0, 0, 0, 0.25f}, 24);
  platform::SceneObject& list = ScrollingList(card, "OddsList", {0, -565}, {kRowWidth, 480},
                                              kScrapperRow * static_cast<float>(content.Scrappers.size()));
  // As long as the rows shown, from its top down, so that it scrolls no further than the last.
  platform::FlowLayout& rows = list.AddComponent<platform::FlowLayout>();
  rows.gap = 0;
  rows.margin = 0;
  view.List = &list;
  for (std::size_t i = 0; i < content.Scrappers.size(); ++i) {
    const std::string name = "OddsScrapper" + std::to_string(i);
    platform::SceneObject& row = Row(list, name, {0, 0}, {kRowWidth, kScrapperRow});
    row.AddComponent<platform::GrowsWithText>().widens = false;
    view.Rows.push_back(&row);
    view.RowMarks.push_back(&Picture(row, name + "Mark", {-415, 0}, {44, 44}, {}));
    view.RowNames.push_back(
        &Text(row, name + "Name", {-125, 0}, {510, 54}, "", 36, palette::kText, HorizontalAlign::Left));
    // As far in from the row's end as the names are from its start.
    view.RowValues.push_back(&Text(row, name + "Value", {kFigureX - 10, 0}, {kFigureWidth, 54}, "", 36,
                                   palette::kText, HorizontalAlign::Right));
  }
  platform::Label& noneLeft = TranslatedLabel(card, "ODDS_NONE_LEFT", {0, -565}, {kRowWidth - 40, 200},
                                              &Language::ODDS_NONE_LEFT, 38, palette::kTextDim);
  noneLeft.align = HorizontalAlign::Center;
  view.NoneLeft = &noneLeft;

  // The "i" in the top left corner of each box button, clear of the advert box's badge on the right.
  for (std::size_t kind = 0; kind < content.Boxes.size() && kind < kBoxKinds; ++kind) {
    platform::SceneObject* box = home.FindDescendant("Box" + std::to_string(kind));
    if (!box) continue;
    platform::Button& info =
        Button(*box, "Odds" + std::to_string(kind), {-78, 118}, {60, 60}, palette::kButton, "i", 40);
    info.onPress.Add(view, [kind](BoxOddsView& v) { v.Show(static_cast<std::int32_t>(kind)); });
    auto& large = info.Owner().AddComponent<platform::LargeTextPlaces>();
    large.Add(info.Owner(), {-70, 110}, {80, 80});
    large.Add(CaptionOf(info).Owner(), {0, 0}, {72, 78});
  }
}

}  // namespace scrappers::screens
