// The icon selection panel: a grid with every scrapper's icon, the confirm button and the
// background colours.
#include "localisation/LanguageController.h"
#include "platform/ui/ScrollView.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {
using namespace build;
// Six cells of 150 take 900 of the 960 wide view, leaving 30 at each side.
constexpr int kColumns = 6;
constexpr float kCell = 150;
}  // namespace

// Needs gm.Colors filled beforehand, as one swatch is made for each entry present now, and the
// home page built, as its profile button is looked up by name at the end.
void BuildIconPanel(platform::SceneObject& canvas, GameManager& gm, LanguageController& language,
                    const Content& content) {
  platform::SceneObject& panel = Overlay(canvas, "SelectIconPanel", {1000, 1700});
  platform::SceneObject& card = *panel.FindDescendant("SelectIconPanelCard");
  gm.SelectIcon = {&panel};
  language.SELECTICON_TITLE = &Text(card, "SELECTICON_TITLE", {0, 770}, {800, 100}, "Choose your icon", 60);
  language.SELECTICON_TITLE->bold = true;
  platform::Button& close = Button(card, "SelectIconClose", {430, 770}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "SelectIconCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});

  const std::size_t count = content.Scrappers.size();
  // Rounds up, so a part-filled last row still counts: 13 icons give 18 / 6 = 3 rows, 12 give 17 /
  // 6 = 2, and none give 0.
  const std::size_t rows = (count + kColumns - 1) / kColumns;
  platform::SceneObject& viewport = Node(card, "IconView", {0, 90}, {960, 1200});
  viewport.AddComponent<platform::ClipRect>();
  const float height = static_cast<float>(rows) * kCell;
  // In Arabic the icons run from the right, as the title reads.
  platform::SceneObject& grid = MirrorsInRightToLeft(Node(viewport, "IconGrid", {0, 0}, {960, height}), language.SELECTICON_TITLE);
  auto& scroll = viewport.AddComponent<platform::ScrollView>();
  scroll.content = &grid;
  for (std::size_t i = 0; i < count; ++i) {
    const auto column = static_cast<float>(i % kColumns);
    const auto row = static_cast<float>(i / kColumns);
    // Measured from the grid's centre. Columns run from -375 to 375; with three rows the height is
    // 450, and the rows lie at 150, 0 and -150.
    const platform::Vec2 at{(column - (kColumns - 1) / 2.0f) * kCell, height / 2 - kCell / 2 - row * kCell};
    platform::Button& cell = Button(grid, "Icon" + std::to_string(i), at, {kCell - 12, kCell - 12}, palette::kPanelLight);
    // IconCells and Icons are filled in step with content.Scrappers, so one index names the
    // scrapper, its cell and its picture. ChangeIcon is given that same index.
    gm.IconCells.push_back(cell.Owner().GetComponent<platform::Image>());
    gm.Icons.push_back(&Picture(cell.Owner(), "IconImage", {0, 0}, {kCell - 24, kCell - 24}, {}));
    const auto index = static_cast<std::int32_t>(i);
    cell.onPress.Add(gm, [index](GameManager& g) { g.ChangeIcon(index); });
  }

  platform::Button& select = Button(card, "IconSelect", {0, -600}, {560, 130}, palette::kAcceptFace, "Select", 50);
  select.onPress.Add(gm, &GameManager::IconSelect);
  language.Select = &CaptionOf(select);
  for (std::size_t i = 0; i < gm.Colors.size(); ++i) {
    // Spaced for four colours, at -270, -90, 90 and 270; with another number the row is no longer
    // centred.
    const float x = -270 + 180 * static_cast<float>(i);
    // Each button shows the look it gives: the navy of the background under its tint.
    const platform::Color tint = gm.Colors[i];
    // Multiplied channel by channel: a tint with 0.70 green keeps 70% of the navy's green, and
    // white leaves it unchanged.
    const platform::Color look{palette::kPanelLight.r * tint.r, palette::kPanelLight.g * tint.g,
                               palette::kPanelLight.b * tint.b, 1};
    platform::Button& swatch = Button(card, "Colour" + std::to_string(i), {x, -760}, {140, 100}, look);
    const auto index = static_cast<std::int32_t>(i);
    swatch.onPress.Add(gm, [index](GameManager& g) { g.Change(index); });
  }

  // The profile scrapper's cell in the accept colour, the tapped one in the coins' gold.
  gm.IconCellFace = palette::kPanelLight;
  gm.IconCurrentFace = palette::kAccept;
  gm.IconTappedFace = palette::kCoins;
  // Without a profile button the panel is still built, but nothing here opens it. An object found
  // under that name must carry a Button, as the component is used unchecked.
  if (platform::SceneObject* profile = canvas.FindDescendant("ProfileButton")) {
    auto& opens = *profile->GetComponent<platform::Button>();
    Opens(opens, panel);
    opens.onPress.Add(gm, &GameManager::OpenIconChoice);
  }
}

}  // namespace scrappers::screens
