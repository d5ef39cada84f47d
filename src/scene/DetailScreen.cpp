// The scrapper detail screen over the pages, its new-skin panel, and the roster entries that
// open it.
#include "boxes/OpenScript.h"
#include "localisation/LanguageController.h"
#include "platform/input/Keys.h"
#include "platform/ui/PointsOutward.h"
#include "platform/ui/Switch.h"
#include "platform/ui/TextMirror.h"
#include "roster/DetailFlip.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperInfo.h"
#include "roster/ScrapperScript.h"
#include "roster/VoiceShow.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Hands back the label it was given, so a Text call can be wrapped and stored in one expression.
platform::Label& Bold(platform::Label& label) {
  label.bold = true;
  return label;
}

void BuildCurrencies(platform::SceneObject& screen, ScrapperInfo& info) {
  // Inside this function the local struct hides the Currency enum, which is why icons and colours
  // are spelled out here instead of coming from CurrencyIcon and CurrencyColor.
  struct Currency {
    const char* name;
    const char* icon;
    platform::Color color;
    ScrapperInfo::LabelRef ScrapperInfo::*label;
  };
  const Currency currencies[] = {{"Coins", "currency/coins", palette::kCoins, &ScrapperInfo::Coinstext},
                                 {"Gems", "currency/gems", palette::kGems, &ScrapperInfo::Gemstext},
                                 {"Stars", "currency/stars", palette::kStars, &ScrapperInfo::Starstext}};
  float x = -345;
  for (const Currency& c : currencies) {
    platform::SceneObject& pill =
        Panel(screen, std::string("Detail") + c.name + "Line", {x, 750}, {320, 80}, {0, 0, 0, 0.40f}, 40).Owner();
    Picture(pill, std::string("Detail") + c.name + "Icon", {-118, 0}, {66, 66}, {c.icon});
    // ScrapperInfo holds one label per currency, so this assignment replaces the reference, where
    // the pages' currency lines append to lists in GameManager.
    info.*c.label = &Bold(Text(pill, std::string("Detail") + c.name + "Text", {36, 0}, {220, 66}, "0", 44, c.color,
                               HorizontalAlign::Left));
    x += 345;
  }
}

// The name band and the skin on its shadow or platform.
void BuildPortrait(platform::SceneObject& screen, ScrapperInfo& info, OpenScript& os) {
  platform::Image& band = Picture(screen, "Line", {0, 630}, {kWidth, 150}, info.NemeBackground);
  band.preserveAspect = false;
  info.Line = &band;
  info.ScrapperName = &Outlined(Bold(Text(band.Owner(), "ScrapperName", {0, 0}, {940, 110}, "", 64)));
  info.Omber = &Panel(screen, "Omber", {0, -70}, {440, 80}, {0, 0, 0, 0.45f}, 40).Owner();
  info.Platform = &Node(screen, "Platform", {0, -80}, {560, 150});
  info.Platforimage = &Picture(*info.Platform, "Platforimage", {0, 0}, {560, 150}, info.SilverPlatf);
  info.Platforimage->preserveAspect = false;
  info.ScrapperImage = &Picture(screen, "ScrapperImage", {0, 150}, {560, 560}, {});
  // A tap on the scrapper makes it say something, and shows that it does.
  platform::Button& voice = Button(screen, "ScrapperVoice", {0, 150}, {500, 560}, {0, 0, 0, 0});
  voice.onPress.Add(os, [&info](OpenScript& o) { o.RandomScrapSound(info); });
  auto& show = screen.AddComponent<VoiceShow>();
  show.info = &info;
  show.body = &info.ScrapperImage->Owner();
  voice.onPress.Add(show, &VoiceShow::Play);
}

// Rarity and class, power and star badge.
void BuildBadges(platform::SceneObject& body, ScrapperInfo& info, LanguageController& language) {
  info.RarityText = &Bold(Text(body, "RarityText", {-260, 510}, {480, 70}, "", 46));
  info.ClassInfoText = &Bold(Text(body, "ClassInfoText", {260, 510}, {480, 70}, "", 46));
  info.Line2 = &Panel(body, "Line2", {260, 466}, {300, 10}, palette::kText, 5);

  platform::Image& power = Panel(body, "PowerBadge", {-330, 390}, {360, 90}, {0.55f, 0.20f, 0.85f, 1}, 45);
  // Drawn three times larger than authored, so that the number's own size in its text reads
  // larger than the caption.
  platform::Label& powerText = Bold(Text(power.Owner(), "PowerText", {0, 0}, {340.0f / 3, 80.0f / 3}, "", 14));
  powerText.Owner().SetLocalScale({3, 3, 1});
  info.PowerText = &powerText;
  info.StarPower = &Picture(body, "StarPower", {420, 400}, {100, 100}, info.StarLock);
  language.STAR_POWER = &Text(body, "STAR_POWER", {400, 330}, {240, 44}, "Star power", 28, palette::kTextDim);
}

void BuildProgress(platform::SceneObject& screen, ScrapperInfo& info) {
  // The rank leads the trophy bar, and the trophy its filled end, from the side the text reads from.
  platform::SceneObject& trophies =
      MirrorsInRightToLeft(Node(screen, "TrphLevelSliderObj", {0, -190}, {940, 90}), info.RarityText.get());
  info.TrphLevelSliderObj = &trophies;
  info.Rank = &Picture(trophies, "Rank", {-410, 0}, {96, 96}, {});
  info.TrphLevelSlider = &Bar(trophies, "TrphLevelSlider", {50, 0}, {800, 46}, palette::kCoins);
  MirrorsInRightToLeft(info.TrphLevelSlider->Owner(), info.RarityText.get());
  Picture(info.TrphLevelSlider->Owner(), "TrophyIcon", {-370, 0}, {50, 50}, {"ui/trophy"});
  info.TrphLevelSlText = &Outlined(Bold(Text(info.TrphLevelSlider->Owner(), "TrphLevelSlText", {0, 0}, {600, 46}, "", 32)));

  info.LevelSlider = &Bar(screen, "LevelSlider", {0, -280}, {940, 56}, platform::Color::Magenta());
  info.FillPart = info.LevelSlider->fill;
  info.SliderText = &Outlined(Bold(Text(info.LevelSlider->Owner(), "SliderText", {0, 0}, {900, 52}, "", 36)));

  ScrapperInfo::ImageRef* slots[promotion::kAbilitySlots] = {&info.Gadget1, &info.Gadget2, &info.StarPower1,
                                                             &info.StarPower2};
  const char* names[promotion::kAbilitySlots] = {"Gadget1", "Gadget2", "StarPower1", "StarPower2"};
  for (std::size_t k = 0; k < promotion::kAbilitySlots; ++k) {
    const float x = -270 + 180 * static_cast<float>(k);
    Panel(screen, std::string("Slot") + names[k], {x, -410}, {150, 150}, {0, 0, 0, 0.35f}, 75);
    *slots[k] = &Picture(screen, names[k], {x, -410}, {126, 126}, {});
    // On the ability's own corner, which its picture's lock marks, in either reading direction.
    info.Locked[k] = &Picture((*slots[k])->Owner(), std::string("Locked") + names[k], {48, -46}, {54, 54}, {"ui/lock"})
                          .Owner();
  }
  info.StarPowerText = &Text(screen, "StarPowerText", {0, -540}, {980, 90}, "", 36, palette::kTextDim);
}

void BuildStats(platform::SceneObject& screen, ScrapperInfo& info) {
  ScrapperInfo::ImageRef* stats[] = {&info.ATTACK, &info.HEALTH, &info.ADVANTGE};
  const char* names[] = {"ATTACK", "HEALTH", "ADVANTGE"};
  for (int k = 0; k < 3; ++k)
    *stats[k] = &Picture(screen, names[k], {-460 + 100 * static_cast<float>(k), -665}, {90, 90}, {});
  info.SUPERATTACK = &Paragraph(Text(screen, "SUPERATTACK", {140, -665}, {700, 130}, "", 32));
}

void BuildButtons(platform::SceneObject& screen, ScrapperInfo& info, LanguageController& language) {
  platform::Button& upgrade = Button(screen, "UpgradeButton", {-170, -830}, {640, 170}, platform::Color::White());
  info.UpgradeImage = upgrade.Owner().GetComponent<platform::Image>();
  info.UpgradeImage->picture = info.BlueBtn;
  info.UpgradeText = &Bold(Text(upgrade.Owner(), "UpgradeText", {0, 32}, {600, 70}, "", 42));
  // Its green word and the gold price must read on the green face too.
  info.UpgradeText->Owner().AddComponent<platform::TextOutline>().color = {0.05f, 0.10f, 0.25f, 1};
  Picture(upgrade.Owner(), "PriceIcon", {-60, -38}, {54, 54}, {"currency/coins"});
  info.PriceText = &Bold(Text(upgrade.Owner(), "PriceText", {40, -38}, {140, 60}, "", 44, palette::kCoins,
                              HorizontalAlign::Left));
  info.PriceText->Owner().AddComponent<platform::TextOutline>().color = {0.05f, 0.10f, 0.25f, 1};
  upgrade.onPress.Add(info, &ScrapperInfo::UpgradeScrapper);

  platform::Button& select = Button(screen, "SelectIconInfo", {340, -830}, {340, 170}, palette::kAcceptFace);
  Picture(select.Owner(), "SelectIconInfoIcon", {0, 30}, {70, 70}, {"ui/check"});
  platform::Label& caption = Bold(Text(select.Owner(), "SelectIconInfoText", {0, -40}, {310, 60}, "Select", 40));
  // The same word as the icon panel's confirm button, in the player's language.
  caption.Owner().AddComponent<platform::TextMirror>().source = language.Select;
  select.onPress.Add(info, &ScrapperInfo::SelectIconInfo);
}

// The arrows to the scrappers before and after this one in the roster's order, either side of
// the picture; they change sides where the texts read right to left.
DetailFlip& BuildFlip(platform::SceneObject& screen, ScrapperInfo& info, platform::SceneObject& rosterPage) {
  platform::SceneObject& row = MirrorsInRightToLeft(Node(screen, "DetailFlipRow", {0, 150}, {kWidth, 220}),
                                                    info.RarityText.get());
  auto& flip = screen.AddComponent<DetailFlip>();
  flip.info = &info;
  flip.shelf = rosterPage.GetComponent<RosterShelf>();
  const auto arrow = [&](const char* name, float x, platform::Key key) -> platform::Button& {
    platform::Button& button = Button(row, name, {x, 0}, {130, 220}, palette::kPanelLight);
    button.Owner().GetComponent<platform::Image>()->cornerRadius = 40;
    Picture(button.Owner(), std::string(name) + "Arrow", {0, 0}, {84, 84}, {"ui/arrow"});
    button.Owner().AddComponent<platform::PointsOutward>();
    Shortcut(button, {key});
    return button;
  };
  flip.Previous = &arrow("DetailPrevious", -460, platform::Key::PreviousPage);
  flip.Next = &arrow("DetailNext", 460, platform::Key::NextPage);
  flip.Previous->onPress.Add(flip, &DetailFlip::ShowPrevious);
  flip.Next->onPress.Add(flip, &DetailFlip::ShowNext);
  return flip;
}

void BuildNewSkinPanel(platform::SceneObject& screen, ScrapperInfo& info, OpenScript& os, LanguageController& language) {
  platform::SceneObject& panel = Node(screen, "NewSkinPanel", {0, 0}, {kWidth, kHeight});
  panel.SetActive(false);
  info.NewSkinPanel = &panel;
  info.NewScrapSkinBg = &Picture(panel, "NewScrapSkinBg", {0, 0}, {kWidth, kHeight}, info.Mask);
  info.NewScrapSkinBg->preserveAspect = false;
  // Dark shades under the texts: they take the scrapper's colours, which the backdrop takes too.
  Panel(panel, "NewSkinTitleShade", {0, 800}, {620, 130}, palette::kShade, 65).pressTarget = false;
  info.NewSkinText = &Bold(Text(panel, "NEWSKIN", {0, 800}, {580, 110}, "New skin!", 70));
  language.NEWSKIN = info.NewSkinText;
  info.FullScrapperSkinBl = &Picture(panel, "FullScrapperSkinBl", {0, 300}, {820, 820}, {});
  info.FullScrapperSkinCl = &Picture(panel, "FullScrapperSkinCl", {0, 300}, {720, 720}, {});
  platform::Image& band = Picture(panel, "NewSkinLine", {0, -160}, {kWidth, 190}, info.NemeBackground);
  band.preserveAspect = false;
  info.NewSkinLine = &band;
  info.GetedScrapperName = &Bold(Text(band.Owner(), "SkinName", {0, 0}, {980, 130}, "", 72));
  Panel(panel, "NewSkinInfoShade", {0, -500}, {1000, 480}, palette::kShade, 40).pressTarget = false;
  info.RaritySkinText = &Bold(Text(panel, "RaritySkinText", {0, -330}, {940, 80}, "", 50));
  info.ClassText = &Bold(Text(panel, "ClassText", {0, -420}, {980, 70}, "", 44));
  info.GetedScrapperDescription = &Outlined(Paragraph(Text(panel, "SkinDescription", {0, -610}, {940, 240}, "", 40)));

  // Its button covers the panel; a tap after the guard closes it, the scrapper saying so.
  platform::Button& tap = Button(panel, "NewSkinTap", {0, 0}, {kWidth, kHeight}, {0, 0, 0, 0});
  info.ButtonPanelSkin = &tap;
  tap.onPress.Add(os, [&info](OpenScript& o) { o.ScrapperAudiopanel1(info); });
  Closes(tap, panel);
  Shortcut(tap, {platform::Key::Back, platform::Key::Press, platform::Key::Advance});
}

}  // namespace

void BuildDetailScreen(platform::SceneObject& canvas, platform::SceneObject& rosterPage, GameManager& gm,
                       OpenScript& os, LanguageController& language, const Content& content) {
  platform::SceneObject& screen = Panel(canvas, "ScrapperInfo", {0, 0}, {kWidth, kHeight}, palette::kNavy, 0).Owner();
  screen.SetActive(false);
  auto& info = screen.AddComponent<ScrapperInfo>();
  info.GM = &gm;
  info.maxScrapValue = content.Progress.maxScrapValue;
  info.ScrappersPanel = &rosterPage;
  os.scrappers = &rosterPage;
  info.GreenBtn = {"ui/button-wide"};
  info.BlueBtn = {"ui/button-blue"};
  info.StarLock = {"ui/star-locked"};
  info.StarEmpty = {"ui/star-empty"};
  info.StarFull = {"ui/star"};
  info.Chromatic = {"reveal/chromatic"};
  info.Newchrom = {"reveal/chromatic-band"};
  info.NemeBackground = {"reveal/band"};
  info.Mask = {"reveal/mask"};
  info.SilverPlatf = {"ui/platform-silver"};
  info.GoldPlatf = {"ui/platform-gold"};

  platform::Button& close = Button(screen, "DetailClose", {-455, 870}, {120, 120}, palette::kPanelLight);
  Picture(close.Owner(), "DetailCloseIcon", {0, 0}, {84, 84}, {"ui/close"});
  Shortcut(close, {platform::Key::Back});
  info.Line4 = &Bold(Text(screen, "SCRAPPER_INFO", {60, 870}, {820, 100}, "Scrapper info", 60));
  language.SCRAPPER_INFO = info.Line4;
  BuildCurrencies(screen, info);
  BuildPortrait(screen, info, os);
  // What the screen tells of the scrapper, laid out from the side its texts read from; the
  // picture in the middle stays as drawn.
  platform::SceneObject& body = Node(screen, "DetailBody", {0, 0}, {kWidth, kHeight});
  BuildBadges(body, info, language);
  MirrorsInRightToLeft(body, info.RarityText.get());
  // The speech mark stands by the scrapper's head on the side away from the power badge, so it
  // changes sides with the badge.
  VoiceShow& show = *screen.GetComponent<VoiceShow>();
  show.mark = &Picture(body, "SpeechMark", {235, 370}, {150, 150}, {"ui/speech"}).Owner();
  show.mark->SetActive(false);
  BuildProgress(body, info);
  BuildStats(body, info);
  BuildButtons(body, info, language);
  DetailFlip& flip = BuildFlip(screen, info, rosterPage);
  BuildNewSkinPanel(screen, info, os, language);
  flip.cover = info.NewSkinPanel;

  // Closing goes back to the roster and shows the main screen again, which refreshes what the
  // upgrade or the new profile scrapper changed.
  Closes(close, *info.NewSkinPanel);
  Closes(close, screen);
  Opens(close, rosterPage);
  close.onPress.Add(gm, &GameManager::MainPanelElements_ON);

  auto* roster = rosterPage.GetComponent<ScrapperScript>();
  for (std::size_t i = 0; i < roster->ScrapperButton.size(); ++i) {
    const auto index = static_cast<std::int32_t>(i);
    platform::Button& entry = *roster->ScrapperButton[i];
    entry.onPress.Add(info, [index](ScrapperInfo& s) { s.ChangeCurrentBSO(index); });
    entry.onPress.Add(os, [&info](OpenScript& o) { o.ScrapperAudioPanel2(info); });
  }
}

}  // namespace scrappers::screens
