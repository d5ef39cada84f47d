#include "scene/MainScene.h"

#include "boxes/AdBoxOffer.h"
#include "boxes/OpenMany.h"
#include "boxes/OpenScript.h"
#include "economy/AdMAnagerRemote.h"
#include "economy/BannerOnPage.h"
#include "economy/ShopManager.h"
#include "history/BoxHistoryKeeper.h"
#include "localisation/LanguageController.h"
#include "localisation/ScriptAlphabets.h"
#include "navigation/swipe.h"
#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Switch.h"
#include "platform/ui/ColumnStack.h"
#include "platform/ui/Slider.h"
#include "profile/PageFailureAlert.h"
#include "profile/Delete.h"
#include "profile/SettingsController.h"
#include "progress/QuestManager.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

using namespace build;
using screens::kHeight;
using screens::kWidth;

constexpr float kPixelsPerUnit = 96;  // the camera shows 20 world units over the screen's height

platform::SceneObject& CanvasRoot(platform::Scene& scene, std::string name) {
  platform::SceneObject& canvas = scene.CreateObject(std::move(name));
  // Children are laid out in pixels and this scale turns them into world units: 960 pixels become
  // 10 units.
  canvas.SetLocalScale({1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1});
  canvas.SetSize({kWidth, kHeight});
  return canvas;
}

// The live state a first start begins with, in arrays of the content's sizes.
void ApplyStartingState(GameManager& gm, const Content& content) {
  const std::size_t scrappers = content.Scrappers.size();
  const std::size_t quests = PlayerData::kQuests;
  gm.BSO = content.Scrappers;
  gm.Quests = content.Quests;
  gm.MaxLevelXp = content.Progress.MaxLevelXp;
  gm.MaxLevelTrph = content.Progress.MaxLevelTrph;
  gm.MaxLevelLeague = content.Progress.MaxLevelLeague;
  gm.TimeSkullValue = content.Progress.TimeSkullValue;
  gm.TimeCandyValue = content.Progress.TimeCandyValue;
  for (std::size_t rank = 1; rank <= gm.MaxLevelTrph.size(); ++rank)
    gm.Rank.push_back({"badge/rank/" + std::to_string(rank)});
  for (std::size_t league = 0; league <= gm.MaxLevelLeague.size(); ++league)
    gm.League.push_back({"badge/league/" + std::to_string(league)});

  gm.Ad.assign(PlayerData::kAdFlags, false);
  gm.qCurrentValue.assign(quests, 0);
  gm.qDone.assign(quests, false);
  gm.qRewardGiven.assign(quests, false);
  gm.ScrapperHave.assign(scrappers, false);
  gm.ScrapperStarPower.assign(scrappers, false);
  gm.ScrapperLevel.assign(scrappers, 1);
  gm.ScrapperLevelRank.assign(scrappers, 1);
  gm.ScrapperPoints.assign(scrappers, 0);
  gm.ScrapperTrophys.assign(scrappers, 0);

  TakeStartingState(gm, content.Start);
}

}  // namespace

MainScene BuildMainScene(platform::Scene& scene, const Content& content) {
  MainScene out;
  scene.MainCamera().screenSize = {kWidth, kHeight};
  scene.MainCamera().halfHeight = kHeight / 2 / kPixelsPerUnit;

  platform::SceneObject& backdrop = CanvasRoot(scene, "Backdrop");
  platform::Image& background = Picture(backdrop, "Background", {0, 0}, {kWidth, kHeight}, {"background/main"});
  background.preserveAspect = false;

  // The seasonal layers live in world units, between the backdrop and the interface.
  platform::SceneObject& world = scene.CreateObject("World");
  platform::SceneObject& skullParent = world.AddChild("SkullParent");
  platform::SceneObject& backgroundPanel = world.AddChild("BackgroundPanel");
  platform::SceneObject& candy = world.AddChild("Candy");
  platform::SceneObject& candyPanels = candy.AddChild("CandyBackgroudPanel");

  platform::SceneObject& canvas = CanvasRoot(scene, "Canvas");
  out.canvas = &canvas;
  // Over everything: a full-screen advert covers even the alerts.
  platform::SceneObject& advertCanvas = CanvasRoot(scene, "AdvertCanvas");
  platform::SceneObject& gmObject = scene.CreateObject("GameManager");
  auto& gm = gmObject.AddComponent<GameManager>();
  auto& voice = gmObject.AddComponent<platform::AudioSource>();
  gmObject.AddComponent<PageFailureAlert>().GM = &gm;
  out.gm = &gm;
  // Before the screens, which hand it their labels; after the game manager, whose creation step
  // runs first.
  LanguageController& language = screens::BuildLanguageController(scene, gm);
  out.language = &language;
  ApplyStartingState(gm, content);
  gm.Background = &background;
  gm.SkullParent = &skullParent;
  gm.BackgroundPanel = &backgroundPanel;
  gm.Candy = &candy;
  gm.CandyBackgroudPanel = &candyPanels;
  screens::BuildSeasonalLayers(world, gm);
  gm.Fonts.AR = {"font/arabic"};
  gm.Fonts.RU = {"font/cyrillic"};
  gm.Fonts.EN = {"font/latin"};
  gm.Fonts.ZH = {"font/chinese"};
  gm.Fonts.HI = {"font/devanagari"};
  gm.Fonts.AlphabetAR = kAlphabetAR;
  gm.Fonts.AlphabetRU = kAlphabetRU;
  gm.Fonts.AlphabetZH = kAlphabetZH;
  gm.Fonts.AlphabetCN = kAlphabetCN;
  gm.Fonts.AlphabetHI = kAlphabetHI;
  gm.Gadget = {"ability/locked-gadget"};
  gm.PowerStar = {"ability/locked-star-power"};
  gm.SfxSound = {{"sound/refuse"}};
  // Tints of the background picture: the first leaves it as drawn, the others shift its navy
  // towards plum, teal and amber without darkening it.
  gm.Colors = {platform::Color::White(), {1, 0.70f, 1, 1}, {0.60f, 1, 0.90f, 1}, {1, 0.85f, 0.55f, 1}};

  platform::Image& blue = Panel(canvas, "Blue", {0, 0}, {kWidth, kHeight}, palette::kNavy, 0);
  blue.Owner().SetActive(false);
  gm.Blue = &blue.Owner();

  // The main screen: the pages side by side in one scrolling view.
  platform::SceneObject& main = Node(canvas, "MainPanel", {0, 0}, {kWidth, kHeight});
  gm.MainPanelElements = {&main};
  const screens::Pages pages = screens::BuildPages(main, language);
  const screens::Adverts adverts = screens::BuildAdverts(scene, advertCanvas, main, gm);
  out.config = adverts.config;
  out.adManager = adverts.manager;
  auto& banner = main.AddComponent<BannerOnPage>();
  banner.adverts = adverts.remote;
  banner.ads = adverts.layer;
  banner.pages = pages.bar;
  banner.pageValue = 0;  // the Shop page
  banner.order = pages.pages->row;
  platform::SceneObject& boxes = scene.CreateObject("BoxController");
  OpenScript& os = screens::BuildBoxOverlay(canvas, boxes, gm, language, content);
  // The counted interstitial comes, when the advert configuration asks for it, as a box closes.
  os.onClosed.Add(*adverts.remote, &AdMAnagerRemote::showInterstitialCounter);
  out.os = &os;
  out.history = os.History = &boxes.AddComponent<BoxHistoryKeeper>();
  gm.JoinSave(out.history->ForSave());
  gm.FinishBeforeQuit = [&os] { os.FinishOpenBox(); };
  auto& adBox = boxes.AddComponent<AdBoxOffer>();
  adBox.GM = &gm;
  adBox.OS = &os;
  adBox.ads = adverts.layer;
  adBox.reveals = os.OpenPanel->GetComponent<platform::PanelSet>();
  platform::Button& miniGames = screens::BuildHomePage(*pages.home, gm, os, adBox, language, content);
  screens::BuildOddsPanel(canvas, *pages.home, gm, os, content);
  screens::BuildHistoryPanel(canvas, *pages.home, gm, *out.history, content);
  // The overlay covers the whole screen; what must not be pressed while it is open are the box
  // buttons under it.
  os.OtherElements = {pages.home->FindDescendant("BoxButtons")};
  ShopManager& shop =
      screens::BuildShopPage(*pages.shop, *pages.shopList, canvas, gm, adverts, adBox, language, content);
  platform::SceneObject& questManager = scene.CreateObject("QuestManager");
  screens::BuildQuestsPage(*pages.questsList, questManager, gm, content);
  screens::BuildRosterPage(*pages.scrappers, *pages.bar, gm, content);
  platform::Button& catchEntry = screens::BuildMiniGamesPanel(canvas, miniGames, language);
  platform::AudioSource& catchSounds = screens::BuildCatchGame(canvas, catchEntry, gm, language);
  screens::BuildIconPanel(canvas, gm, language, content);
  screens::BuildDetailScreen(canvas, *pages.scrappers, gm, os, language, content);
  screens::BuildWaitingDots(main, gm);
  screens::BuildRecapPanel(canvas, *boxes.GetComponent<OpenMany>(), *questManager.GetComponent<QuestManager>(), gm,
                           language);

  platform::Ref<platform::TextMirror> settingsTerms;
  out.settings =
      &screens::BuildSettingsPanel(canvas, scene.CreateObject("Settings"), gm, language, content, settingsTerms);
  gm.Settings = out.settings;
  out.settings->Sfx.push_back(&voice);
  out.settings->Sfx.push_back(boxes.GetComponent<platform::AudioSource>());
  out.settings->Sfx.push_back(&catchSounds);
  out.settings->Sfx.push_back(shop.Owner().GetComponent<platform::AudioSource>());
  screens::BuildNicknamePanel(canvas, gm, language);
  // The settings' terms button says what the nickname panel's does.
  settingsTerms->source = language.TERMS;

  platform::SceneObject& alerts = Node(canvas, "Alerts", {0, 0}, {kWidth, kHeight});
  // Alerts shown together stand one above the other, the newest in the middle of the screen.
  alerts.AddComponent<platform::ColumnStack>();
  gm.CanvasTransform = &alerts;

  platform::SceneObject& templates = CanvasRoot(scene, "Templates");
  templates.SetActive(false);
  screens::BuildTemplates(templates, gm);

  platform::SceneObject& audio = scene.CreateObject("Music");
  auto& music = audio.AddComponent<platform::AudioSource>();
  music.clip = {"music/main"};
  music.loop = true;
  music.music = true;
  music.playOnStart = true;
  out.settings->Music.push_back(&music);

  out.wipe = canvas.FindDescendant("DeleteConfirm")->GetComponent<Delete>();
  screens::FinishLanguage(scene, gm, language);
  return out;
}

}  // namespace scrappers
