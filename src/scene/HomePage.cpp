// The Home page: the player's progress at the top, the profile scrapper in the middle and the
// box buttons below.
#include "boxes/BoxPrefabData.h"
#include "boxes/AdBoxOffer.h"
#include "boxes/BoxPrice.h"
#include "localisation/LanguageController.h"
#include "platform/ui/LargeTextPlaces.h"
#include "platform/ui/TextMirror.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

void BuildTopBar(platform::SceneObject& page, GameManager& gm) {
  platform::SceneObject& bar = Panel(page, "TopBar", {0, 842}, {1040, 210}, palette::kPanel).Owner();

  platform::Button& profile = Button(bar, "ProfileButton", {-440, 18}, {132, 132}, palette::kPanelLight);
  gm.CurrentIcon = &Picture(profile.Owner(), "CurrentIcon", {0, 0}, {116, 116}, {});

  gm.NickNameText = &Text(bar, "NickNameText", {-190, 52}, {340, 64}, "", 46, palette::kText, HorizontalAlign::Left);
  gm.NickNameText->bold = true;
  // A long name stays on its one line, smaller, rather than break inside a word.
  gm.NickNameText->wrap = false;
  gm.NickNameText->SetMinFontSize(18);

  platform::Image& levelBadge = Panel(bar, "LevelBadge", {-335, -38}, {70, 70}, palette::kButton, 35);
  gm.LevelText = &Text(levelBadge.Owner(), "LevelText", {0, 0}, {64, 60}, "1", 40);
  gm.LevelText->bold = true;
  gm.LevelSlider = &Bar(bar, "LevelSlider", {-150, -38}, {280, 40}, palette::kAcceptFace);
  gm.LevelSliderText = &Outlined(Text(gm.LevelSlider->Owner(), "LevelSliderText", {0, 0}, {270, 40}, "", 30));

  gm.LeagueIcon = &Picture(bar, "LeagueIcon", {60, 20}, {120, 120}, {});
  Picture(bar, "TrophyIcon", {150, 20}, {56, 56}, {"ui/trophy"});
  gm.CurrentTrophystext =
      &Text(bar, "CurrentTrophystext", {260, 20}, {150, 64}, "0", 46, palette::kCoins, HorizontalAlign::Left);
  gm.CurrentTrophystext->bold = true;

  platform::Button& settings = Button(bar, "SettingsButton", {450, 18}, {120, 120}, palette::kPanelLight);
  Picture(settings.Owner(), "SettingsIcon", {0, 0}, {84, 84}, {"ui/gear"});

  // Larger text fills the bar's height.
  auto& large = bar.AddComponent<platform::LargeTextPlaces>();
  large.Add(gm.NickNameText->Owner(), {-190, 50}, {340, 94});
  large.Add(levelBadge.Owner(), {-326, -50}, {92, 92});
  large.Add(gm.LevelText->Owner(), {0, 0}, {86, 88});
  large.Add(gm.LevelSlider->Owner(), {-140, -50}, {270, 60});
  large.Add(gm.LevelSlider->fill->Owner(), {0, 0}, {270, 60});
  large.Add(gm.LevelSliderText->Owner(), {0, 0}, {262, 60});
  large.Add(gm.CurrentTrophystext->Owner(), {260, 20}, {150, 94});
}

void BuildProfileBlock(platform::SceneObject& page, GameManager& gm) {
  platform::SceneObject& block = Node(page, "Scrappers", {0, 170}, {1000, 900});
  gm.Scrappers = &block;
  gm.CurrentScrapper = &Picture(block, "CurrentScrapper", {0, 60}, {600, 600}, {});

  platform::Image& power = Panel(block, "PowerBadge", {-360, 390}, {190, 80}, {0.55f, 0.20f, 0.85f, 1}, 40);
  Picture(power.Owner(), "PowerIcon", {-42, 0}, {56, 56}, {"ui/star"});
  gm.PWLVL = &Text(power.Owner(), "PWLVL", {44, 0}, {80, 64}, "1", 46);
  gm.PWLVL->bold = true;

  platform::SceneObject& trophies = Node(block, "TrphIconSLiderObject", {0, -300}, {640, 110});
  gm.TrphIconSLiderObject = &trophies;
  gm.RankIcon = &Picture(trophies, "RankIcon", {-260, 0}, {110, 110}, {});
  gm.TrphIconSLider = &Bar(trophies, "TrphIconSLider", {60, 0}, {480, 46}, palette::kCoins);
  gm.TrphIconSLiderText = &Outlined(Text(gm.TrphIconSLider->Owner(), "TrphIconSLiderText", {0, 0}, {470, 46}, "", 32));
  // Larger text takes the room around the badge and the bar.
  auto& large = block.AddComponent<platform::LargeTextPlaces>();
  large.Add(power.Owner(), {-360, 390}, {200, 100});
  large.Add(gm.PWLVL->Owner(), {46, 0}, {92, 96});
  large.Add(gm.TrphIconSLider->Owner(), {60, 0}, {480, 66});
  large.Add(gm.TrphIconSLider->fill->Owner(), {0, 0}, {480, 66});
  large.Add(gm.TrphIconSLiderText->Owner(), {0, 0}, {470, 66});

  platform::Ref<platform::Image>* slots[] = {&gm.a, &gm.b, &gm.c, &gm.d};
  const char* names[] = {"a", "b", "c", "d"};
  platform::SceneObject& abilities = Node(block, "Abilities", {0, -420}, {680, 140});
  for (int i = 0; i < 4; ++i) {
    const float x = -255 + 170 * static_cast<float>(i);
    Panel(abilities, std::string("Slot") + names[i], {x, 0}, {140, 140}, {0, 0, 0, 0.35f}, 70);
    *slots[i] = &Picture(abilities, names[i], {x, 0}, {120, 120}, i < 2 ? gm.Gadget : gm.PowerStar);
  }
}

// The offer's label across the top of a free box, beside the odds' "i": on a light plate, so
// that it reads both as "FREE" in green and as "Claimed" in black. Longer words shrink to fit.
void OfferLabel(platform::Button& button, const BoxesSO& box, OpenScript& os, LanguageController& language) {
  platform::Image& plate = Panel(button.Owner(), "OfferPlate", {24, 114}, {140, 54}, {0.93f, 0.95f, 1, 1}, 27);
  plate.pressTarget = false;
  platform::Label& text = Text(plate.Owner(), "OfferText", {0, 0}, {130, 50}, "", 38);
  text.bold = true;
  text.wrap = false;
  text.SetMinFontSize(18);
  auto& offer = plate.Owner().AddComponent<BoxPrefabData>();
  offer.BoxImage = button.Owner().FindDescendant("BoxPicture")->GetComponent<platform::Image>();
  offer.OS = &os;
  offer.GetText = &text;
  offer.GetTextShadow = &text.Owner().AddComponent<platform::TextShadow>();
  offer.GetTextOutline = &text.Owner().AddComponent<platform::TextOutline>();
  offer.GetTextOutline->color = {0.05f, 0.25f, 0.05f, 1};
  offer.CurrentBox = box;
  language.onChanged.Add(offer, &BoxPrefabData::Write);
}

// On the star-point box's button while an advert opens it: the sign of a video.
void AdBoxBadge(platform::Button& button, AdBoxOffer& adBox) {
  platform::Image& badge = Panel(button.Owner(), "AdBoxBadge", {62, 106}, {76, 76}, palette::kAcceptFace, 38);
  Picture(badge.Owner(), "AdBoxBadgeIcon", {0, 0}, {52, 52}, {"ui/video"});
  badge.pressTarget = false;
  badge.Owner().SetActive(false);
  adBox.badge = &badge.Owner();
  button.onPress.Add(adBox, &AdBoxOffer::Press);
}

void BuildBoxButtons(platform::SceneObject& page, OpenScript& os, AdBoxOffer& adBox, LanguageController& language,
                     const Content& content) {
  platform::SceneObject& row = Node(page, "BoxButtons", {0, -500}, {1060, 300});
  platform::Label* freeCaption = nullptr;
  for (std::size_t kind = 0; kind < content.Boxes.size() && kind < kBoxKinds; ++kind) {
    const float x = -424 + 212 * static_cast<float>(kind);
    platform::Button& button =
        Button(row, "Box" + std::to_string(kind), {x, 0}, {196, 280}, palette::kPanelLight);
    Picture(button.Owner(), "BoxPicture", {0, 36}, {170, 170}, content.Boxes[kind].MainSprite);
    const BoxPrice price = PriceOf(content.Boxes[kind]);
    // The free boxes' caption is the translated one, written into the first and shown by all.
    if (price.free) {
      platform::Label& caption = Text(button.Owner(), freeCaption ? "Price" : "FreeBox", {0, -98}, {184, 84},
                                      "Free box", 40, palette::kAccept);
      caption.bold = true;
      if (freeCaption) caption.Owner().AddComponent<platform::TextMirror>().source = freeCaption;
      else freeCaption = language.FreeBox = &caption;
      OfferLabel(button, content.Boxes[kind], os, language);
    } else {
      Text(button.Owner(), "Price", {22, -98}, {120, 84}, std::to_string(price.amount), 40).bold = true;
      Picture(button.Owner(), "PriceIcon", {-52, -96}, {50, 50}, CurrencyIcon(price.currency));
    }
    if (kind == AdBoxOffer::kKind) AdBoxBadge(button, adBox);
    else BindBoxButton(button, static_cast<std::int32_t>(kind), os);
  }
}

// Between the box buttons and the navigation bar.
platform::Button& BuildMiniGamesButton(platform::SceneObject& page) {
  // Gets no handler here: the button is passed back through BuildHomePage, so that the caller can
  // bind what it opens.
  platform::Button& button = Button(page, "MiniGamesButton", {0, -722}, {620, 120}, palette::kButton);
  Picture(button.Owner(), "MiniGamesIcon", {-250, 0}, {84, 84}, {"ui/star"});
  platform::Label& caption = Text(button.Owner(), "MiniGamesButtonText", {40, 0}, {480, 100}, "Mini-games", 48);
  caption.bold = true;
  return button;
}

}  // namespace

platform::Button& BuildHomePage(platform::SceneObject& page, GameManager& gm, OpenScript& os, AdBoxOffer& adBox,
                                LanguageController& language, const Content& content) {
  BuildTopBar(page, gm);
  BuildCurrencyLines(page, gm, {0, 690});
  BuildProfileBlock(page, gm);
  BuildBoxButtons(page, os, adBox, language, content);
  platform::Button& miniGames = BuildMiniGamesButton(page);

  platform::Image& notice = Panel(page, "Disconnection", {110, 575}, {680, 70}, palette::kWarn, 35);
  language.CONNEXION = &Text(notice.Owner(), "CONNEXION", {0, 0}, {640, 60}, "No connection", 38);
  auto& large = notice.Owner().AddComponent<platform::LargeTextPlaces>();
  large.Add(notice.Owner(), {110, 575}, {680, 88});
  large.Add(language.CONNEXION->Owner(), {0, 0}, {640, 84});
  notice.Owner().SetActive(false);
  gm.Disconnection = &notice.Owner();
  // The scrapper's trophy row and its abilities read as on its detail screen. The notice's text
  // is always in the player's language, which the nickname need not be.
  MirrorsInRightToLeft(*gm.TrphIconSLiderObject, language.CONNEXION.get());
  MirrorsInRightToLeft(*gm.Scrappers->FindDescendant("Abilities"), language.CONNEXION.get());
  // The boxes too, first from the right, as the luck page lists them.
  MirrorsInRightToLeft(*page.FindDescendant("BoxButtons"), language.CONNEXION.get());
  return miniGames;
}

}  // namespace scrappers::screens
