// The box history, opened by the history button beside the mini-games button: the boxes opened,
// newest first, and per box kind what they gave against what their odds promised.
#include "history/BoxHistoryView.h"
#include "state/CurrencyName.h"
#include "localisation/TranslatedText.h"
#include "platform/ui/PointsOutward.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"
#include "state/RarityMark.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Shared by the rows, the luck lines and the headings. Children are placed from the centre, so the
// usable span is -450 to 450 and the fixed offsets below are worked out for it: a new width means
// moving them too.
constexpr float kRowWidth = 900;

// Takes a pointer to a member of Language, so a caller names which text is shown and not its
// present wording. The one-space caption is only there until the TranslatedText on the caption's
// object supplies the words.
platform::Button& TranslatedButton(platform::SceneObject& parent, std::string name, platform::Vec2 at,
                                   platform::Vec2 size, platform::Color face, const std::string Language::*text,
                                   float fontSize) {
  platform::Button& button = Button(parent, name, at, size, face, " ", fontSize);
  CaptionOf(button).Owner().AddComponent<TranslatedText>().text = text;
  return button;
}

// Only lays a row out: the box picture, the texts that vary and the mark start empty, and the
// returned HistoryRow hands them to the view. Rows step down by 140 and are 128 high, which leaves
// a gap of 12: row 0 sits at y 460, row 1 at 320.
HistoryRow BuildRow(platform::SceneObject& page, std::size_t i) {
  const std::string name = "HistoryRow" + std::to_string(i);
  HistoryRow row;
  // Not mirrored in Arabic: its first text is the time, in digits, and rows with and without a
  // new scrapper would otherwise be laid out differently.
  platform::SceneObject& object = Node(page, name, {0, 460 - 140 * static_cast<float>(i)}, {kRowWidth, 128});
  Panel(object, name + "Back", {0, 0}, {kRowWidth, 128}, {0, 0, 0, 0.25f}, 24).pressTarget = false;
  row.row = &object;
  row.box = &Picture(object, name + "Box", {-385, 0}, {104, 104}, {});
  row.time = &Text(object, name + "Time", {-130, 30}, {380, 50}, "", 30, palette::kTextDim, HorizontalAlign::Left);
  row.currency = &Picture(object, name + "CurrencyIcon", {-300, -30}, {46, 46}, {});
  row.amount = &Text(object, name + "Amount", {-210, -30}, {120, 54}, "", 36, palette::kText, HorizontalAlign::Left);
  row.amount->bold = true;
  // The trophy and points icons are the same in each row, so they are not kept in the HistoryRow;
  // the currency icon above is, as it depends on the box.
  Picture(object, name + "TrophyIcon", {-115, -30}, {42, 42}, {"ui/trophy"});
  row.trophies =
      &Text(object, name + "Trophies", {-40, -30}, {100, 54}, "", 34, palette::kCoins, HorizontalAlign::Left);
  Picture(object, name + "PointsIcon", {30, -30}, {42, 42}, UpgradePointsIcon());
  // In the colour the reveal and the recap give upgrade points, so as not to read as star points.
  row.points = &Text(object, name + "Points", {105, -30}, {100, 54}, "", 34, palette::kGems, HorizontalAlign::Left);
  row.got = &Text(object, name + "Got", {310, 28}, {260, 54}, "", 34, palette::kText, HorizontalAlign::Right);
  row.got->bold = true;
  // Ends at 290 + 110 = 400, just short of the mark, whose left edge is at 423 - 19 = 404.
  // Widening either one makes them overlap.
  row.gotDetail =
      &Text(object, name + "GotDetail", {290, -30}, {220, 50}, "", 30, palette::kTextDim, HorizontalAlign::Right);
  row.mark = &Picture(object, name + "Mark", {423, -30}, {38, 38}, {});
  return row;
}

// A caption, then what came and what was expected, in two columns.
LuckLine BuildLine(platform::SceneObject& page, const std::string& name, float y, platform::Label*& caption,
                   platform::Color color) {
  platform::SceneObject& row = Row(page, name, {0, y}, {kRowWidth, 58});
  // Handed back through the reference and not in the LuckLine, because callers treat it
  // differently: some attach a translation, the rarity rows give it to the view. It spans -450 to
  // 30, clear of the first figure column, which starts at 60.
  caption = &Text(row, name + "Caption", {-210, 0}, {480, 54}, "", 38, color, HorizontalAlign::Left);
  LuckLine line;
  line.got = &Text(row, name + "Got", {150, 0}, {180, 54}, "", 38, color, HorizontalAlign::Right);
  line.got->bold = true;
  line.expected = &Text(row, name + "Expected", {360, 0}, {180, 54}, "", 38, palette::kTextDim, HorizontalAlign::Right);
  return line;
}

// An icon at the start of a line, its caption moved up beside it.
void LeadWithIcon(platform::Label& caption, std::string name, float size, platform::Picture icon) {
  // The icon becomes the caption's sibling, so its x is measured in the line and not in the
  // caption. At size 44 it covers -442 to -398. The caption then starts at -390 and still ends at
  // 30, so the figure columns need no change.
  Picture(*caption.Owner().Parent(), std::move(name), {-420, 0}, {size, size}, std::move(icon));
  caption.Owner().SetLocalPosition({-180, 0, 0});
  caption.Owner().SetSize({420, 54});
}

// `title` tells which way the panel reads: the pager's own texts are an arrow and figures.
void BuildListPage(platform::SceneObject& page, BoxHistoryView& view, platform::Label& title) {
  // Added from the top down, so an index into Rows is also the place on the screen.
  for (std::size_t i = 0; i < BoxHistoryView::kRowsPerPage; ++i) view.Rows.push_back(BuildRow(page, i));
  view.EmptyNote = &TranslatedLabel(page, "HISTORY_EMPTY", {0, 300}, {kRowWidth, 100}, &Language::HISTORY_EMPTY, 42,
                                    palette::kTextDim, HorizontalAlign::Center)
                        .Owner();
  view.FaultNote = &TranslatedLabel(page, "HISTORY_UNREADABLE", {0, -770}, {kRowWidth, 90},
                                    &Language::HISTORY_UNREADABLE, 32, palette::kWarn, HorizontalAlign::Center)
                        .Owner();
  platform::SceneObject& paging =
      MirrorsInRightToLeft(Node(page, "HistoryPaging", {0, -870}, {kRowWidth, 110}), &title);
  // Both arrows are given the same sign; which way each one points is left to the PointsOutward
  // added below.
  view.Newer = &Button(paging, "HistoryNewer", {-330, 0}, {180, 100}, palette::kButton, ">", 52);
  view.Older = &Button(paging, "HistoryOlder", {330, 0}, {180, 100}, palette::kButton, ">", 52);
  for (platform::Button* arrow : {view.Newer.get(), view.Older.get()})
    arrow->Owner().AddComponent<platform::PointsOutward>();
  view.Newer->onPress.Add(view, &BoxHistoryView::NewerPage);
  view.Older->onPress.Add(view, &BoxHistoryView::OlderPage);
  view.PageText = &Text(paging, "HistoryPageText", {0, 0}, {420, 80}, "", 40);
}

// The box kinds in the home page's order, first from the side `title` reads from.
void BuildLuckPage(platform::SceneObject& page, BoxHistoryView& view, const Content& content, platform::Label& title) {
  platform::SceneObject& kinds = MirrorsInRightToLeft(Node(page, "LuckKinds", {0, 470}, {kRowWidth, 160}), &title);
  // Stops at the shorter of the two limits, so k is a valid index into the content and below
  // kBoxKinds. Button k in KindButtons stands for kind k, an order the view can rely on.
  for (std::size_t k = 0; k < content.Boxes.size() && k < kBoxKinds; ++k) {
    // Centres are 180 apart from -360, so five buttons of 160 fill the row: the fifth is at 360
    // and ends at 440. A sixth would fall outside the row's width.
    platform::Button& button = Button(kinds, "LuckKind" + std::to_string(k), {-360 + 180 * static_cast<float>(k), 0},
                                      {160, 150}, palette::kPanelLight);
    Picture(button.Owner(), "LuckKindPicture" + std::to_string(k), {0, 0}, {124, 124}, content.Boxes[k].MainSprite);
    // k is captured by value, since the press comes long after the loop has ended.
    button.onPress.Add(view, [k](BoxHistoryView& v) { v.SelectKind(static_cast<std::int32_t>(k)); });
    view.KindButtons.push_back(&button);
  }
  platform::SceneObject& opened = Row(page, "LuckOpened", {0, 340}, {kRowWidth, 64});
  TranslatedLabel(opened, "LUCK_OPENED", {-210, 0}, {480, 60}, &Language::LUCK_OPENED, 42);
  view.Opened = &Text(opened, "LuckOpenedValue", {360, 0}, {180, 60}, "", 42, palette::kText, HorizontalAlign::Right);
  view.Opened->bold = true;

  platform::SceneObject& heads = Row(page, "LuckHeads", {0, 270}, {kRowWidth, 54});
  TranslatedLabel(heads, "LUCK_GOT", {150, 0}, {180, 50}, &Language::LUCK_GOT, 32, palette::kTextDim,
                  HorizontalAlign::Right);
  TranslatedLabel(heads, "LUCK_EXPECTED", {360, 0}, {220, 50}, &Language::LUCK_EXPECTED, 32, palette::kTextDim,
                  HorizontalAlign::Right);

  // One pointer serves all the lines below: BuildLine points it at the newest caption, so each
  // caption must be dealt with before the next call.
  platform::Label* caption = nullptr;
  view.NewScrappers = BuildLine(page, "LuckNew", 210, caption, palette::kText);
  caption->Owner().AddComponent<TranslatedText>().text = &Language::LUCK_NEW_SCRAPPERS;
  // Rarities and RarityNames grow together, so index r means the same rarity in both. The names
  // get no TranslatedText here, unlike the currencies; their empty labels go to the view. The
  // seven lines run from y 150 down to -186.
  for (std::int32_t r = 0; r < 7; ++r) {
    const platform::Color color = RarityTextColor(content, r);
    const std::string name = "LuckRarity" + std::to_string(r);
    view.Rarities.push_back(BuildLine(page, name, 150 - 56 * static_cast<float>(r), caption, color));
    view.RarityNames.push_back(caption);
    LeadWithIcon(*caption, name + "Mark", 44, RarityMark(r));
  }
  // Named beside their icons, so that these rows read, and are mirrored, as the others are.
  for (int c = 0; c < 3; ++c) {
    // The cast relies on the first three Currency values being 0, 1 and 2. The panel fills
    // CurrencyIcons by the same count, so both lists share one order.
    const auto currency = static_cast<Currency>(c);
    const std::string name = "LuckCurrency" + std::to_string(c);
    view.Currencies.push_back(
        BuildLine(page, name, -270 - 62 * static_cast<float>(c), caption, CurrencyColor(currency)));
    LeadWithIcon(*caption, name + "Icon", 50, CurrencyIcon(currency));
    caption->Owner().AddComponent<TranslatedText>().text = CurrencyName(currency);
  }
  view.Luck = &Text(page, "LuckLuckier", {0, -560}, {kRowWidth, 150}, "", 50, palette::kCoins);
  view.Luck->bold = true;
  view.Kept = &Text(page, "LuckKept", {0, -690}, {kRowWidth, 90}, "", 34, palette::kTextDim);
}

}  // namespace

// The view and its shared data are set up first, then the title and tabs, then the two pages,
// which add their parts to that view. The title has to exist before the pages, as both take their
// reading direction from it.
void BuildHistoryPanel(platform::SceneObject& canvas, platform::SceneObject& home, GameManager& gm,
                       BoxHistoryKeeper& history, const Content& content) {
  platform::SceneObject& panel = Overlay(canvas, "BoxHistoryPanel", {980, 1760});
  // Dereferenced unchecked, so the name must stay the overlay's own name followed by "Card".
  platform::SceneObject& card = *panel.FindDescendant("BoxHistoryPanelCard");
  auto& view = panel.AddComponent<BoxHistoryView>();
  view.History = &history;
  view.GM = &gm;
  for (const BoxesSO& box : content.Boxes) view.BoxPictures.push_back(box.MainSprite);
  // The same two faces the tabs are built with below, so the list tab already looks chosen before
  // anything is pressed.
  view.Chosen = palette::kButton;
  view.Other = palette::kPanelLight;
  for (int c = 0; c < 3; ++c) view.CurrencyIcons.push_back(CurrencyIcon(static_cast<Currency>(c)));

  platform::SceneObject& top = Node(card, "HistoryTop", {0, 790}, {kRowWidth, 120});
  platform::Label& title = TranslatedLabel(top, "HISTORY_TITLE", {-60, 0}, {700, 100}, &Language::HISTORY_TITLE, 56);
  title.bold = true;
  platform::Button& close = Button(top, "HistoryClose", {400, 0}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "HistoryCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});

  platform::SceneObject& tabs = Row(card, "HistoryTabs", {0, 670}, {kRowWidth, 110});
  platform::Button& listTab =
      TranslatedButton(tabs, "HistoryTab", {-225, 0}, {430, 100}, palette::kButton, &Language::HISTORY_TAB, 44);
  platform::Button& luckTab =
      TranslatedButton(tabs, "LuckTab", {225, 0}, {430, 100}, palette::kPanelLight, &Language::LUCK_TAB, 44);
  listTab.onPress.Add(view, &BoxHistoryView::ShowList);
  luckTab.onPress.Add(view, &BoxHistoryView::ShowLuck);
  // The list comes first and the luck page second; code that picks a tab by index depends on this
  // order.
  view.Tabs = {&listTab, &luckTab};

  // Both pages take the same place on the card, so only one may be active at a time. The luck page
  // is switched off once built, which leaves the list as the first one seen.
  platform::SceneObject& listPage = Node(card, "HistoryList", {0, 50}, {kRowWidth, 1500});
  view.ListPage = &listPage;
  BuildListPage(listPage, view, title);
  platform::SceneObject& luckPage = Node(card, "HistoryLuck", {0, 50}, {kRowWidth, 1500});
  view.LuckPage = &luckPage;
  BuildLuckPage(luckPage, view, content, title);
  luckPage.SetActive(false);

  // Beside the mini-games button, on the box row's side of the page.
  platform::Button& open = TranslatedButton(home, "HistoryButton", {425, -722}, {210, 120}, palette::kPanelLight,
                                            &Language::HISTORY_BUTTON, 38);
  // The button belongs to the home page and the panel to the canvas, so this call is what ties
  // them. The button's left edge is at 425 - 105 = 320, ten units clear of the mini-games button,
  // which ends at 310.
  Opens(open, panel);
}

}  // namespace scrappers::screens
