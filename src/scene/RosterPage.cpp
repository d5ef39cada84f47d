// The Scrappers page: the header line, the sort and filter, and one entry per scrapper in a
// scrolling grid.
#include "localisation/TranslatedText.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/PointsOutward.h"
#include "platform/ui/Image.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/ScrollView.h"
#include "roster/RosterRefresh.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Three a row at the usual text size; the cards grow with larger text, and fewer fit a row.
constexpr platform::Vec2 kEntry{336, 470};
// Used between the cards and as the margin. Three cards take 3 * 336 + 4 * 14 = 1064 of the view's
// 1080, while a fourth would need 1414.
constexpr float kGap = 14;
// Shared by the offers' strip and the cards in it, so that both stay equally tall.
constexpr float kOffersHeight = 250;

// Adds one element to each of the roster's lists it touches, so that index i means the same
// scrapper in all of them. Call it in order from 0 and leave out no push: one missing element
// would shift every later scrapper in that list.
void BuildEntry(platform::SceneObject& grid, ScrapperScript& roster, std::size_t i) {
  const std::string n = std::to_string(i);
  platform::Button& button = Button(grid, "Entry" + n, {0, 0}, kEntry, palette::kPanelLight);
  button.Owner().AddComponent<platform::GrowsWithText>();
  platform::SceneObject& entry = MirrorsInRightToLeft(button.Owner());
  roster.ScrapperButton.push_back(&button);

  // Ten units smaller each way than the entry, which leaves a rim of 5 of the button's own face
  // around it.
  roster.AblePanel.push_back(&Panel(entry, "AblePanel", {0, 0}, {kEntry.x - 10, kEntry.y - 10}, {0.22f, 0.30f, 0.55f, 1}, 30).Owner());
  roster.MainImage.push_back(&Picture(entry, "MainImage", {0, 82}, {226, 226}, {}));
  roster.Name.push_back(&Text(entry, "Name", {0, -60}, {310, 52}, "", 38));
  roster.Name.back()->bold = true;
  platform::Image& badge = Panel(entry, "LevelBadge", {-100, 200}, {120, 52}, {0.55f, 0.20f, 0.85f, 1}, 26);
  roster.Level.push_back(&Outlined(Text(badge.Owner(), "Level", {0, 0}, {114, 48}, "", 30)));

  platform::Slider& points = Bar(entry, "LevelProgress", {-10, -110}, {270, 34}, platform::Color::Magenta());
  roster.LevelProgress.push_back(&points);
  // This is the fill of the slider just listed, not a second picture, so the two lists must grow
  // together.
  roster.Progress.push_back(points.fill);
  roster.SliderText.push_back(&Outlined(Text(points.Owner(), "SliderText", {0, 0}, {260, 36}, "", 26)));
  platform::SceneObject& ready = Picture(entry, "UpGrade", {145, -110}, {42, 42}, {"ui/arrow"}).Owner();
  ready.AddComponent<platform::PointsOutward>();
  roster.UpGrade.push_back(&ready);

  // Its own text is a figure: the name tells which way the card reads.
  platform::SceneObject& trophies =
      MirrorsInRightToLeft(Node(entry, "TrophySLider", {0, -153}, {310, 44}), roster.Name.back().get());
  roster.TrophySLider.push_back(&trophies);
  // From here the offsets run from the centre of the trophies' node, not from that of the card.
  roster.Rank.push_back(&Picture(trophies, "Rank", {-130, 0}, {52, 52}, {}));
  platform::Slider& trophyBar = Bar(trophies, "LevelTrophy", {30, 0}, {230, 30}, palette::kCoins);
  roster.LevelTrophy.push_back(&trophyBar);
  roster.TrophyText.push_back(&Outlined(Text(trophyBar.Owner(), "TrophyText", {0, 0}, {220, 30}, "", 24,
                                             palette::kText, HorizontalAlign::Left)));

  // One index picks both the list and the object's name. The four pictures are centred at x =
  // -105, -35, 35 and 105, which leaves 22 between pictures 48 wide.
  ScrapperScript::Refs<platform::Image>* slots[] = {&roster.A, &roster.B, &roster.C, &roster.D};
  const char* names[] = {"A", "B", "C", "D"};
  for (int k = 0; k < 4; ++k)
    slots[k]->push_back(&Picture(entry, names[k], {-105 + 70 * static_cast<float>(k), -200}, {48, 48}, {}));
  roster.RarityMark.push_back(&Picture(entry, "RarityMark", {30, 200}, {54, 54}, {}));
  // This picture and the next lie on the same spot, so what the player sees there depends on which
  // is active. The lists hold the objects rather than the images for that reason.
  roster.PassiveEmpty.push_back(&Picture(entry, "PassiveEmpty", {130, 200}, {56, 56}, {"ability/locked-star-power"}).Owner());
  roster.PassiveIs.push_back(&Picture(entry, "PassiveIs", {130, 200}, {56, 56}, {"ui/star"}).Owner());

  // Built last, opaque and as large as the whole entry, so that it covers everything above while
  // it is active.
  platform::SceneObject& missing = Panel(entry, "UnAblePanel", {0, 0}, kEntry, {0.07f, 0.08f, 0.17f, 1}, 30).Owner();
  // The panel lies over the entry's button. As a press target it would take the presses meant for
  // that button.
  missing.GetComponent<platform::Image>()->pressTarget = false;
  Picture(missing, "Lock", {0, 120}, {110, 110}, {"ui/lock"});
  roster.UnAblePanel.push_back(&missing);
  roster.UnAblePanelText.push_back(&Text(missing, "UnAblePanelText", {0, -40}, {310, 150}, "", 34));
}

// A button that names what it chooses above the choice now: "Sort by" over "Power level". Its
// boxes leave the texts room to grow with the text size.
platform::Label& ChoiceButton(platform::SceneObject& row, const std::string& name, float x,
                              const std::string Language::* caption, RosterShelf& shelf, void (RosterShelf::*next)()) {
  platform::Button& button = Button(row, name, {x, 0}, {510, 150}, palette::kPanelLight);
  TranslatedLabel(button.Owner(), name + "Caption", {0, 42}, {480, 58}, caption, 28, palette::kTextDim,
                  HorizontalAlign::Center);
  // Starts empty and is returned, so that the caller can hand it to the shelf, which knows the
  // current choice.
  platform::Label& choice = Text(button.Owner(), name + "Text", {0, -22}, {480, 88}, "", 40);
  choice.bold = true;
  // Each press calls the given method on the shelf, so one builder serves both the sort and the
  // filter.
  button.onPress.Add(shelf, next);
  return choice;
}

}  // namespace

// Three components share the page: the roster holds the widgets of each card, the shelf holds the
// cards as whole objects with the flow and the scroll view, and the refresh links these two with
// the pages' bar.
void BuildRosterPage(platform::SceneObject& page, platform::ScrollBar& pages, GameManager& gm, const Content& content) {
  auto& roster = page.AddComponent<ScrapperScript>();
  auto& shelf = page.AddComponent<RosterShelf>();
  auto& refresh = page.AddComponent<RosterRefresh>();
  refresh.roster = &roster;
  refresh.shelf = &shelf;
  refresh.pages = &pages;
  // The page must already hang under its parent, as the row is looked up there at once.
  refresh.order = page.Parent()->GetComponent<platform::MirroredRow>();
  roster.GM = &gm;
  // Read from the game manager now, so both must be set there before this page is built.
  roster.Gadget = gm.Gadget;
  roster.PowerStar = gm.PowerStar;
  platform::SceneObject& header = Panel(page, "RosterHeader", {0, 860}, {1040, 130}, palette::kPanel).Owner();
  roster.ScrappersCountText = &Text(header, "ScrappersCountText", {0, 0}, {980, 100}, "", 56);
  roster.ScrappersCountText->bold = true;

  // The sort and the filter side by side, the sort leading in the direction the texts read.
  platform::SceneObject& choices = Row(page, "RosterChoices", {0, 712}, {1040, 150});
  shelf.GM = &gm;
  // The two buttons, 510 wide at -265 and 265, reach from -520 to 520 with 20 between them, which
  // fills the row's 1040 exactly.
  shelf.SortText = &ChoiceButton(choices, "RosterSort", -265, &Language::ROSTER_SORT, shelf, &RosterShelf::SortButton);
  shelf.FilterText =
      &ChoiceButton(choices, "RosterFilter", 265, &Language::ROSTER_FILTER, shelf, &RosterShelf::FilterButton);

  // Centred at -60, the view reaches from 620 down to -740. The choices end at 637, so 17 units
  // stay free between them.
  const platform::Vec2 view{1080, 1360};
  platform::SceneObject& viewport = Node(page, "RosterView", {0, -60}, view);
  // Without the clipping, cards scrolled past the edge would be drawn over the choices and the
  // header.
  viewport.AddComponent<platform::ClipRect>();
  // The points offers lead the grid and scroll away with it; the flow sizes the grid to what the
  // shelf lists.
  platform::SceneObject& grid = Node(viewport, "RosterGrid", {0, 0}, {view.x, view.y});
  platform::FlowLayout& flow = grid.AddComponent<platform::FlowLayout>();
  flow.gap = kGap;
  flow.margin = kGap;
  auto& scroll = viewport.AddComponent<platform::ScrollView>();
  scroll.content = &grid;
  scroll.vertical = true;
  scroll.horizontal = false;
  shelf.Flow = &flow;
  shelf.View = &scroll;
  // The index is the scrapper's place in the content. The shelf takes the owner of the button that
  // BuildEntry has just pushed, so its entries keep the same order as the roster's lists.
  for (std::size_t i = 0; i < content.Scrappers.size(); ++i) {
    BuildEntry(grid, roster, i);
    shelf.Entries.push_back(&roster.ScrapperButton.back()->Owner());
  }
  // A child of the grid and as tall as one card, so it takes its place in the flow and scrolls
  // with it.
  shelf.EmptyText = &Paragraph(Text(grid, "RosterEmpty", {0, 0}, {940, kEntry.y}, "", 44, palette::kTextDim));
  // As wide as the view, so it leaves no room for a card beside it. The three offers need 3 * 336
  // + 2 * 14 = 1036 of its 1080 units, and centring them leaves 22 on either side.
  platform::SceneObject& offers = Node(grid, "PointsOffers", {0, 0}, {view.x, kOffersHeight});
  platform::FlowLayout& offersFlow = offers.AddComponent<platform::FlowLayout>();
  offersFlow.gap = kGap;
  offersFlow.margin = 0;
  offersFlow.centresShortRows = true;
  shelf.Offers = &offers;
  // Must follow the loop above, since the offers draw on roster entries that are already built.
  BuildPointOffers(offers, {kEntry.x, kOffersHeight}, gm, roster);
}

}  // namespace scrappers::screens
