// The box overlay: the box, then one reveal panel per tap. Later panels lie above earlier ones,
// so that whichever the last step showed is the one on top.
#include "boxes/OpenMany.h"
#include "boxes/OpenScript.h"
#include "effects/RevealMotion.h"
#include "localisation/LanguageController.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Animations.h"
#include "platform/ui/CountUp.h"
#include "platform/ui/Image.h"
#include "platform/ui/ShownEvent.h"
#include "platform/ui/Switch.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::Color;

// The panel's own tap button: invisible, over the whole panel, drawn last so it takes every tap.
// Over it lies a second one, there only while the show runs and the tap guard holds the first:
// its tap ends the show at once, so that a fast player sees the end state without waiting.
platform::Button& TapButton(platform::SceneObject& panel, const std::string& name, RevealMotion& motion) {
  platform::Button& tap = Button(panel, name, {0, 0}, {kWidth, kHeight}, {0, 0, 0, 0});
  Shortcut(tap, {platform::Key::Advance, platform::Key::Press});
  platform::Button& skip = Button(panel, name + "Skip", {0, 0}, {kWidth, kHeight}, {0, 0, 0, 0});
  skip.onPress.Add(motion, &RevealMotion::Finish);
  skip.Owner().SetActive(false);
  motion.tap = &tap;
  motion.skip = &skip.Owner();
  return tap;
}

// A panel's show, and the flash over all of it (drawn over the panel, never taking a tap).
RevealMotion& Show(platform::SceneObject& panel, float seconds) {
  auto& motion = panel.AddComponent<RevealMotion>();
  motion.duration = seconds;
  return motion;
}
void Flash(RevealMotion& motion, platform::SceneObject& panel) {
  platform::Image& flash = Panel(panel, panel.Name() + "Flash", {0, 0}, {kWidth, kHeight}, {1, 1, 1, 0}, 0);
  flash.pressTarget = false;
  motion.flash = &flash;
}
// Rays that turn behind what the panel reveals; built before it, so drawn under it.
void Rays(RevealMotion& motion, platform::SceneObject& panel, platform::Vec2 at) {
  platform::Image& rays = Picture(panel, panel.Name() + "Rays", at, {1500, 1500}, {"seasonal/ray"});
  rays.color = {1, 1, 1, 0};
  rays.pressTarget = false;
  motion.rays = &rays;
}
// An amount that counts up from nothing each time its panel shows it.
void CountsUp(RevealMotion& motion, platform::Label& amount) {
  auto& count = amount.Owner().AddComponent<platform::CountUp>();
  count.fromZeroWhenShown = true;
  count.duration = motion.duration;
  motion.counts.push_back(&count);
}

platform::Label& Caption(platform::SceneObject& parent, std::string name, platform::Vec2 at, std::string text,
                         float size, Color color = palette::kText) {
  // Captions lie on the reveal's rays, whose colour is the rarity's or the box's.
  platform::Label& label = Outlined(Text(parent, std::move(name), at, {980, size * 1.6f}, std::move(text), size, color));
  label.bold = true;
  return label;
}

}  // namespace

OpenScript& BuildBoxOverlay(platform::SceneObject& canvas, platform::SceneObject& controller, GameManager& gm,
                            LanguageController& language, const Content& content) {
  auto& os = controller.AddComponent<OpenScript>();
  controller.AddComponent<platform::AudioSource>();
  os.GM = &gm;
  gm.OS = &os;
  os.Boxes = content.Boxes;
  os.maxScrapValue = content.Progress.maxScrapValue;
  os.AdBoxSprite = {"box/advert"};
  for (int i = 0; i <= 6; ++i) os.BGSprites.push_back({"background/overlay/" + std::to_string(i)});
  const Color iconTints[8] = {{1, 1, 1, 0.35f},       {1.0f, 0.85f, 0.3f, 0.5f}, {1.0f, 0.5f, 1.0f, 0.5f},
                              {1.0f, 1.0f, 0.75f, 0.5f}, {1, 1, 1, 0.35f},       {1, 1, 1, 0.35f},
                              {0.7f, 0.9f, 1.0f, 0.5f}, {0.6f, 0.7f, 1.0f, 0.4f}};
  const Color frameTints[8] = {{0.2f, 0.3f, 0.6f, 0.25f}, {0.9f, 0.65f, 0.1f, 0.22f}, {0.8f, 0.2f, 0.8f, 0.22f},
                               {0.9f, 0.9f, 0.5f, 0.22f}, {0.2f, 0.3f, 0.6f, 0.25f}, {0.2f, 0.3f, 0.6f, 0.25f},
                               {0.3f, 0.6f, 1.0f, 0.22f}, {0.2f, 0.3f, 0.6f, 0.25f}};
  for (int i = 0; i <= 7; ++i) {
    os.BGImages.push_back({"background/icon/" + std::to_string(i)});
    os.BgImagesColor.push_back(iconTints[i]);
    os.BGColor.push_back(frameTints[i]);
  }
  os.MoneyTypeSprites = {{"currency/coins/pile"}, {"currency/gems/pile"}, {"currency/stars/pile"}};
  os.MoneyIconSprites = {{"currency/coins"}, {"currency/gems"}, {"currency/stars"}};
  os.givenMoneyClip = {{"sound/coins"}, {"sound/gems"}, {"sound/stars"}};
  for (int rarity = 0; rarity <= 6; ++rarity) os.NewScrapClip.push_back({"sound/jingle/" + std::to_string(rarity)});
  os.PointsClip = {"sound/points"};
  os.StarPowerClip = {"sound/star-power"};
  os.Chromatic = {"reveal/chromatic"};
  os.Newchrom = {"reveal/chromatic-band"};
  os.Mask = {"reveal/mask"};
  os.NemeBackground = {"reveal/band"};

  platform::SceneObject& overlay = Node(canvas, "OpenPanel", {0, 0}, {kWidth, kHeight});
  overlay.SetActive(false);
  os.OpenPanel = &overlay;
  os.BG = &Picture(overlay, "BG", {0, 0}, {kWidth, kHeight}, os.BGSprites[6]);
  os.BG->preserveAspect = false;
  platform::Image& frame = Panel(overlay, "BgIconsParant", {0, 0}, {kWidth, kHeight}, os.BGColor[6], 0);
  frame.pressTarget = false;
  os.BgIconsParant = &frame.Owner();
  const platform::Vec2 spots[3][4] = {{{-400, 700}, {380, 560}, {-330, -620}, {420, -780}},
                                      {{-180, 820}, {250, 820}, {-450, 80}, {460, -120}},
                                      {{-60, -860}, {200, -520}, {-250, 420}, {330, 250}}};
  for (int g = 0; g < 3; ++g) {
    platform::SceneObject& group = Node(frame.Owner(), "IconGroup" + std::to_string(g), {0, 0}, {kWidth, kHeight});
    for (int k = 0; k < 4; ++k)
      Picture(group, "Icon" + std::to_string(k), spots[g][k], {110.0f + 30.0f * static_cast<float>(k % 2), 110}, {});
  }

  platform::SceneObject& items =
      Panel(overlay, "ItemsPanel", {360, 850}, {300, 120}, {0.05f, 0.06f, 0.14f, 0.85f}, 30).Owner();
  // The caption says what the number counts from the box's first panel on; the first points
  // item writes it again.
  os.ItemsRemainText = language.ITEMS_REMAIN =
      &Text(items, "ItemsRemainText", {-40, 0}, {190, 100}, "items left", 34, palette::kTextDim);
  os.ItemsRemain = &Text(items, "ItemsRemain", {95, 0}, {90, 100}, "0", 60);
  os.ItemsRemain->bold = true;

  platform::SceneObject& box = Node(overlay, "BoxPanel", {0, 0}, {kWidth, kHeight});
  RevealMotion& boxShow = Show(box, 1.6f);
  os.BoxImage = &Picture(box, "BoxImage", {0, 80}, {640, 640}, {});
  boxShow.shake = &os.BoxImage->Owner();
  boxShow.shakeDegrees = 7;
  language.CLIC = &Caption(box, "CLIC", {0, -420}, "Tap to open", 52, palette::kTextDim);
  platform::Button& boxTap = TapButton(box, "BoxTap", boxShow);
  // Over the tap button, so that a press on them opens many rather than one.
  auto& many = controller.AddComponent<OpenMany>();
  many.GM = &gm;
  many.OS = &os;
  platform::Button& ten = Button(box, "OpenTen", {0, -600}, {640, 120}, palette::kButton, "Open 10", 46);
  language.OPEN_TEN = &CaptionOf(ten);
  ten.onPress.Add(many, &OpenMany::OpenTen);
  platform::Button& all = Button(box, "OpenAll", {0, -750}, {640, 120}, palette::kAcceptFace, "Open all I can pay for", 42);
  language.OPEN_ALL = &CaptionOf(all);
  all.onPress.Add(many, &OpenMany::OpenAll);
  many.OpenAllButton = &all.Owner();

  platform::SceneObject& money = Node(overlay, "MoneyPanel", {0, 0}, {kWidth, kHeight});
  money.SetActive(false);
  // Each reveal's pictures are made while the box shows, so that it appears whole at once.
  money.AddComponent<platform::DrawnAhead>();
  RevealMotion& moneyShow = Show(money, 0.5f);
  Rays(moneyShow, money, {0, 160});
  os.MoneyTypeImage = &Picture(money, "MoneyTypeImage", {0, 160}, {560, 560}, {});
  // The caption and the amount stand on a dark card: the currency's own backdrop is as bright
  // as its colour.
  Panel(money, "MoneyCard", {0, -310}, {760, 340}, {0.05f, 0.06f, 0.14f, 0.9f}, 48).pressTarget = false;
  os.MoneyTypeText = &Caption(money, "MoneyTypeText", {0, -215}, "", 56);
  os.MoneyTypeIcon = &Picture(money, "MoneyTypeIcon", {-190, -380}, {110, 110}, {});
  os.GivenMoneyCount = &Text(money, "GivenMoneyCount", {70, -380}, {340, 140}, "0", 110, palette::kCoins);
  os.GivenMoneyCount->bold = true;
  os.MoneyTextColors = {palette::kCoins, palette::kGems, palette::kStars};
  CountsUp(moneyShow, *os.GivenMoneyCount);
  moneyShow.card = &os.MoneyTypeImage->Owner().AddComponent<platform::TurnOver>();
  platform::Button& moneyTap = TapButton(money, "MoneyTap", moneyShow);
  Flash(moneyShow, money);
  // The box bursts in the colour of the currency it gave.
  money.AddComponent<platform::ShownEvent>().onShown.Add(
      moneyShow, [&os](RevealMotion& m) { m.Emphasise(os.GivenMoneyCount->GetColor(), false); });

  platform::SceneObject& fresh = Node(overlay, "NewScrapperPanel", {0, 0}, {kWidth, kHeight});
  fresh.SetActive(false);
  fresh.AddComponent<platform::DrawnAhead>();
  os.NewScrapperPanel = &fresh;
  os.NewScrapBg = &Picture(fresh, "NewScrapBg", {0, 0}, {kWidth, kHeight}, os.Mask);
  os.NewScrapBg->preserveAspect = false;
  RevealMotion& freshShow = Show(fresh, 0.6f);
  Rays(freshShow, fresh, {0, 300});
  os.NewScrapText = language.NEWSCRAPPER = &Caption(fresh, "NEWSCRAPPER", {0, 800}, "New scrapper!", 70);
  os.FullScrapperImageBL = &Picture(fresh, "FullScrapperImageBL", {0, 300}, {820, 820}, {});
  os.FullScrapperImageBL->color = {1, 1, 1, 0.35f};
  os.FullScrapperImageCL = &Picture(fresh, "FullScrapperImageCL", {0, 300}, {720, 720}, {});
  os.RarityScrapMark = &Picture(fresh, "RarityScrapMark", {360, 620}, {130, 130}, {});
  platform::Image& band = Picture(fresh, "NewScrapLine", {0, -160}, {kWidth, 190}, os.NemeBackground);
  band.preserveAspect = false;
  os.NewScrapLine = &band;
  os.GetedScrapperName = &Caption(band.Owner(), "GetedScrapperName", {0, 0}, "", 80);
  os.RarityScrapText = &Caption(fresh, "RarityScrapText", {0, -330}, "", 50);
  os.ClassScrapText = &Caption(fresh, "ClassScrapText", {0, -420}, "", 44);
  os.GetedScrapperDescription =
      &Outlined(Paragraph(Text(fresh, "GetedScrapperDescription", {0, -610}, {940, 240}, "", 40)));
  freshShow.card = &os.FullScrapperImageCL->Owner().AddComponent<platform::TurnOver>();
  platform::Button& freshTap = TapButton(fresh, "NewScrapperTap", freshShow);
  Flash(freshShow, fresh);
  // A rare or better find has a longer, brighter moment in its rarity's colour.
  fresh.AddComponent<platform::ShownEvent>().onShown.Add(freshShow, [&os](RevealMotion& m) {
    if (os.CurrentScrapper) m.Emphasise(os.CurrentScrapper->RarityColor, os.CurrentScrapper->Rarity > 0);
  });
  // The new scrapper arrives with its rarity's jingle.
  fresh.AddComponent<platform::ShownEvent>().onShown.Add(os, &OpenScript::GetNewScrapClip);
  fresh.AddComponent<platform::ShownEvent>().onShown.Add(os, &OpenScript::RumbleNewScrap);

  platform::SceneObject& star = Node(overlay, "StarPowerPanel", {0, 0}, {kWidth, kHeight});
  star.SetActive(false);
  star.AddComponent<platform::DrawnAhead>();
  os.StarPowerPanel = &star;
  RevealMotion& starShow = Show(star, 1.2f);
  Rays(starShow, star, {0, 280});
  Panel(star, "StarPowerGlow", {0, 280}, {620, 620}, {1.0f, 0.85f, 0.3f, 0.25f}, 310).pressTarget = false;
  os.StarPowerScrapperImage = &Picture(star, "StarPowerScrapperImage", {0, 280}, {420, 420}, {});
  os.StarPowerScrapperName = &Outlined(Text(star, "StarPowerScrapperName", {0, -170}, {980, 330}, "", 56, palette::kCoins));
  os.StarPowerScrapperName->bold = true;
  os.StarPowerScrapperDesc =
      &Outlined(Paragraph(Text(star, "StarPowerScrapperDesc", {0, -500}, {940, 260}, "", 42)));
  starShow.card = &os.StarPowerScrapperImage->Owner().AddComponent<platform::TurnOver>();
  platform::Button& starTap = TapButton(star, "StarPowerTap", starShow);
  Flash(starShow, star);
  starShow.flashColor = palette::kCoins;
  star.AddComponent<platform::ShownEvent>().onShown.Add(os, &OpenScript::GetStarPowerClip);
  star.AddComponent<platform::ShownEvent>().onShown.Add(os, &OpenScript::RumbleStarPower);

  platform::SceneObject& points = Node(overlay, "ScrapperPointsPanel", {0, 0}, {kWidth, kHeight});
  points.SetActive(false);
  points.AddComponent<platform::DrawnAhead>();
  os.ScrapperPointsPanel = &points;
  RevealMotion& pointsShow = Show(points, 0.45f);
  Panel(points, "PointsCard", {0, 60}, {900, 1180}, palette::kPanel, 48).pressTarget = false;
  os.IconScrapperImage = &Picture(points, "IconScrapperImage", {0, 380}, {400, 400}, {});
  os.GivenScrapperName = &Caption(points, "GivenScrapperName", {0, 100}, "", 64);
  os.PowerPointsText = &Caption(points, "PowerPointsText", {0, -40}, "", 46, palette::kTextDim);
  Picture(points, "PointsIcon", {-120, -180}, {100, 100}, UpgradePointsIcon());
  os.GivenScrapperPoints = &Text(points, "GivenScrapperPoints", {60, -180}, {260, 120}, "", 80, palette::kGems,
                                 platform::HorizontalAlign::Left);
  Picture(points, "TrophiesIcon", {-120, -330}, {90, 90}, {"ui/trophy"});
  os.GivenScrapperTrophys = &Text(points, "GivenScrapperTrophys", {60, -330}, {260, 110}, "", 70, palette::kCoins,
                                  platform::HorizontalAlign::Left);
  pointsShow.card = &os.IconScrapperImage->Owner().AddComponent<platform::TurnOver>();
  platform::Button& pointsTap = TapButton(points, "ScrapperPointsTap", pointsShow);
  // Every points item shows the panel afresh, so each one is heard.
  points.AddComponent<platform::ShownEvent>().onShown.Add(os, &OpenScript::GetPointsClip);

  // The buttons go in the order of the steps they hold back.
  os.ButtonPanels = {&boxTap, &moneyTap, &pointsTap, &freshTap, &starTap};

  // Whichever panel a step shows covers the one before it.
  auto& reveals = overlay.AddComponent<platform::PanelSet>();
  reveals.panels = {&box, &money, &fresh, &star, &points};
  for (auto& panel : reveals.panels) panel->AddComponent<platform::ExclusivePanel>().set = &reveals;

  // The taps, in the order the steps are built for.
  os.ButtonPanels[0]->onPress.Add(many, &OpenMany::TapBox);
  os.ButtonPanels[0]->onPress.Add(reveals, [](platform::PanelSet& set) { set.panels[1]->SetActive(true); });
  os.ButtonPanels[1]->onPress.Add(os, &OpenScript::ScrapperPage);
  for (std::size_t i = 2; i < 5; ++i) os.ButtonPanels[i]->onPress.Add(os, &OpenScript::GetScrapperPoint);
  return os;
}

void BindBoxButton(platform::Button& button, std::int32_t kind, OpenScript& os) {
  // A new box starts on its own panel, whatever the last box left shown.
  auto* reveals = os.OpenPanel->GetComponent<platform::PanelSet>();
  button.onPress.Add(*reveals, [](platform::PanelSet& set) { set.ShowOnly(0); });
  button.onPress.Add(os, [kind](OpenScript& o) { o.BuyBox(kind); });
}

}  // namespace scrappers::screens
