// The recap of boxes opened at once: a card over the pages with the count, the currencies won
// and a scrolling list of what each scrapper and quest got.
#include "boxes/OpenMany.h"
#include "boxes/RecapPanel.h"
#include "localisation/LanguageController.h"
#include "platform/ui/GrowsWithText.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Shared by the list view, its content, the headers and the row models, so that their columns line
// up. Positions count from the centre, so a row reaches from -470 to 470.
constexpr float kListWidth = 940;

// Adds a section header to the list's content and leaves it inactive, so a section shows no title
// until it is switched on. The caption goes into the caller's reference, here a field of the
// language controller, while the returned object is what the recap keeps for switching.
platform::SceneObject& Header(platform::SceneObject& content, const std::string& name, float height,
                              platform::Ref<platform::Label>& caption, const std::string& text, platform::Vec2 at,
                              float width, HorizontalAlign align) {
  platform::SceneObject& header = Node(content, name, {0, 0}, {kListWidth, height});
  header.AddComponent<platform::GrowsWithText>().widens = false;
  caption = &Text(header, name + "Caption", at, {width, 70}, text, 42, palette::kTextDim, align);
  caption->bold = true;
  header.SetActive(false);
  return header;
}

}  // namespace

// Builds the whole panel once and hands its parts to the recap, the opener and the language
// controller by pointer. Texts passed as empty, and the "+0" amounts, are only starting values.
void BuildRecapPanel(platform::SceneObject& canvas, OpenMany& many, QuestManager& quests, GameManager& gm,
                     LanguageController& language) {
  platform::SceneObject& panel = Overlay(canvas, "RecapPanel", {1000, 1780});
  // Overlay returns the shade, so the card has to be found by name: the panel's name plus "Card".
  // The result is dereferenced at once, so the two names must change together.
  platform::SceneObject& card = *panel.FindDescendant("RecapPanelCard");
  auto& recap = panel.AddComponent<RecapPanel>();
  recap.GM = &gm;
  recap.Panel = &panel;
  recap.Card = &card;
  many.Recap = &recap;
  many.Quests = &quests;

  // Set 50 left of the centre to make room for the close button: the title spans -450 to 350, the
  // button 380 to 480.
  language.RECAP_TITLE = &Text(card, "RECAP_TITLE", {-50, 810}, {800, 90}, "Your boxes gave", 58);
  language.RECAP_TITLE->bold = true;
  platform::Button& close = Button(card, "RecapClose", {430, 810}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "RecapCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});
  recap.Boxes = &Text(card, "RecapBoxes", {0, 715}, {900, 70}, "", 44, palette::kTextDim);

  const Currency currencies[] = {Currency::Coins, Currency::Gems, Currency::Stars};
  // The columns stand at x = -300, 0 and 300. In the middle one the icon ends at -50 and the
  // amount starts at -45. Won is filled in the order of the array above, so an index into it means
  // the same currency, and the bound must match the array's length.
  for (std::size_t i = 0; i < 3; ++i) {
    const float x = -300 + 300 * static_cast<float>(i);
    Picture(card, "RecapWonIcon" + std::to_string(i), {x - 90, 615}, {80, 80}, CurrencyIcon(currencies[i]));
    platform::Label& amount = Text(card, "RecapWon" + std::to_string(i), {x + 40, 615}, {170, 80}, "+0", 46,
                                   CurrencyColor(currencies[i]), HorizontalAlign::Left);
    amount.bold = true;
    recap.Won.push_back(&amount);
  }
  recap.Stopped = &Text(card, "RecapStopped", {0, 530}, {900, 60}, "", 38, palette::kWarn);
  recap.Stopped->Owner().SetActive(false);

  // The view spans y from -810 to 490, just under the line above it, which ends at 500. The
  // content starts exactly as tall as the view.
  platform::SceneObject& content = ScrollingList(card, "RecapList", {0, -160}, {kListWidth, 1300}, 1300);
  recap.Content = &content;
  recap.NewHeader = &Header(content, "RecapNew", 80, language.RECAP_NEW, "New", {0, 0}, 900, HorizontalAlign::Center);
  // The caption ends at x = 190, and the two icons sit at 250 and 390, the same x as Points and
  // Trophies in the gain row below. Move them together.
  platform::SceneObject& gains = Header(content, "RecapGains", 90, language.RECAP_POINTS,
                                        "Upgrade points and trophies", {-130, 0}, 640, HorizontalAlign::Left);
  Picture(gains, "RecapPointsIcon", {250, 0}, {56, 56}, UpgradePointsIcon());
  Picture(gains, "RecapTrophiesIcon", {390, 0}, {56, 56}, {"ui/trophy"});
  recap.GainsHeader = &gains;
  recap.QuestsHeader =
      &Header(content, "RecapQuests", 80, language.RECAP_QUESTS, "Quests that moved", {0, 0}, 900, HorizontalAlign::Center);

  // The rows' models, never shown themselves. Rows and headers grow taller with the text.
  platform::SceneObject& models = Node(panel, "RecapRows", {0, 0}, {kListWidth, 0});
  // Only the parent is switched off; the rows under it are left as Node made them.
  models.SetActive(false);
  platform::SceneObject& fresh = Node(models, "RecapNewRow", {0, 0}, {kListWidth, 70});
  Picture(fresh, "Mark", {-435, 0}, {52, 52}, {});
  Text(fresh, "Name", {-170, 0}, {460, 64}, "", 42, palette::kText, HorizontalAlign::Left).bold = true;
  Text(fresh, "Rarity", {250, 0}, {400, 60}, "", 36, palette::kText, HorizontalAlign::Right);
  fresh.AddComponent<platform::GrowsWithText>().widens = false;
  recap.NewRow = &fresh;
  // Name ends at 95, Points spans 175 to 325 and Trophies 325 to 455, so neither number can be
  // widened without moving its neighbour.
  platform::SceneObject& gain = Node(models, "RecapGainRow", {0, 0}, {kListWidth, 80});
  Picture(gain, "Icon", {-420, 0}, {70, 70}, {});
  Text(gain, "Name", {-140, 0}, {470, 64}, "", 40, palette::kText, HorizontalAlign::Left);
  Text(gain, "Points", {250, 0}, {150, 64}, "", 40, palette::kGems).bold = true;
  Text(gain, "Trophies", {390, 0}, {130, 64}, "", 40, palette::kCoins).bold = true;
  gain.AddComponent<platform::GrowsWithText>().widens = false;
  recap.GainRow = &gain;
  // Condition gets nearly the full height of the row for wrapped text; it ends at 190, with
  // Progress starting at 200 and Gain at 360.
  platform::SceneObject& quest = Node(models, "RecapQuestRow", {0, 0}, {kListWidth, 110});
  Text(quest, "Condition", {-130, 0}, {640, 100}, "", 34, palette::kText, HorizontalAlign::Left);
  Text(quest, "Progress", {280, 0}, {160, 64}, "", 38).bold = true;
  Text(quest, "Gain", {410, 0}, {100, 64}, "", 36, palette::kAccept);
  quest.AddComponent<platform::GrowsWithText>().widens = false;
  recap.QuestRow = &quest;
}

}  // namespace scrappers::screens
