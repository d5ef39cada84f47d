#pragma once

#include <cstddef>
#include <span>
#include <string_view>

#include "platform/audio/Audio.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextMirror.h"
#include "state/Content.h"

namespace platform {
class AdvertisingLayer;
class RemoteConfig;
}  // namespace platform

namespace scrappers {

class BoxHistoryKeeper;
class GameManager;
class LanguageController;
class OpenMany;
class OpenScript;
class QuestManager;
class ScrapperScript;
class ShopManager;
class AdBoxOffer;
class AdMAnagerRemote;
class AdManager;
class SettingsController;
class swipe;

// The builders of the main scene's screens; each wires what it builds into the game manager and
// hands the language controller the labels it translates.
namespace screens {

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;
// The banner strip lies on the navigation bar, at the bottom of the screen.
constexpr float kBannerHeight = 120;
constexpr float kBannerCentre = -kHeight / 2 + 150 + kBannerHeight / 2;

// First, so that every screen can hand it its labels.
LanguageController& BuildLanguageController(platform::Scene& scene, GameManager& gm);
// Last, once every screen has handed over its labels: the font holders, the diagnostic labels,
// and the check that no label the controller writes is missing (it throws, naming them).
void FinishLanguage(platform::Scene& scene, GameManager& gm, LanguageController& language);
// The names of the controller's label fields on screens the scene does not build yet.
std::span<const std::string_view> LabelsNotShownYet();

// The three balances in a row centred at `at`; the game manager's currency lines write them.
void BuildCurrencyLines(platform::SceneObject& parent, GameManager& gm, platform::Vec2 at);
// The pages by their place in the scrolling view, as the navigation bar numbers them.
constexpr std::size_t kShopPage = 0;
constexpr std::size_t kHomePage = 1;
constexpr std::size_t kQuestsPage = 2;
constexpr std::size_t kScrappersPage = 3;
constexpr int kPageCount = 4;
// The four pages in their scrolling view, and the navigation bar under them, into `main`.
struct Pages {
  platform::SceneObject* shop = nullptr;
  platform::SceneObject* home = nullptr;
  platform::SceneObject* quests = nullptr;
  platform::SceneObject* scrappers = nullptr;
  // Where the shop's offers and the quest entries go; each page says it is empty until they do.
  platform::SceneObject* shopList = nullptr;
  platform::SceneObject* questsList = nullptr;
  platform::ScrollBar* bar = nullptr;
  swipe* pages = nullptr;
};
Pages BuildPages(platform::SceneObject& main, LanguageController& language);

// The advertising layer: its full-screen advert into `screenRoot`, drawn over everything, its
// banner into `bannerParent`; the remote configuration and the two advert managers.
struct Adverts {
  platform::AdvertisingLayer* layer = nullptr;
  platform::RemoteConfig* config = nullptr;
  AdMAnagerRemote* remote = nullptr;
  AdManager* manager = nullptr;
};
Adverts BuildAdverts(platform::Scene& scene, platform::SceneObject& screenRoot, platform::SceneObject& bannerParent,
                     GameManager& gm);

// Returns the mini-games button. The star-point box's button goes through the advert box offer.
platform::Button& BuildHomePage(platform::SceneObject& page, GameManager& gm, OpenScript& os, AdBoxOffer& adBox,
                                LanguageController& language, const Content& content);
// The panel goes into the canvas and `opener` shows it; returns the first entry's play button.
platform::Button& BuildMiniGamesPanel(platform::SceneObject& canvas, platform::Button& opener,
                                      LanguageController& language);
// The shop onto its page, the free rewards and then its offers into the page's list; the bonus
// menu goes into the canvas.
ShopManager& BuildShopPage(platform::SceneObject& page, platform::SceneObject& list, platform::SceneObject& canvas,
                           GameManager& gm, const Adverts& adverts, AdBoxOffer& adBox, LanguageController& language,
                           const Content& content);
// The free rewards into `section`, `FreeRewardsHeight()` tall; the bonus menu into the canvas.
float FreeRewardsHeight();
void BuildFreeRewards(platform::SceneObject& section, platform::SceneObject& canvas, GameManager& gm,
                      const Adverts& adverts, AdBoxOffer& adBox, LanguageController& language);
// The quests into their page's list; the quest manager goes onto `manager`, an object always shown.
void BuildQuestsPage(platform::SceneObject& list, platform::SceneObject& manager, GameManager& gm,
                     const Content& content);
// The catch game's panel goes into the canvas, and `play` starts it; returns the game's audio
// source, for the sound effects switch.
platform::AudioSource& BuildCatchGame(platform::SceneObject& canvas, platform::Button& play, GameManager& gm,
                                      LanguageController& language);
// The roster on its page; `pages` is the scrolling pages' bar, whose value says when it is in view.
void BuildRosterPage(platform::SceneObject& page, platform::ScrollBar& pages, GameManager& gm, const Content& content);
// The overlay goes into the canvas; its component onto `controller`, an object always shown, so
// that its routines outlive the overlay's closing.
OpenScript& BuildBoxOverlay(platform::SceneObject& canvas, platform::SceneObject& controller, GameManager& gm,
                            LanguageController& language, const Content& content);
void BindBoxButton(platform::Button& button, std::int32_t kind, OpenScript& os);
// The dots that say where something waits, once every page is built.
void BuildWaitingDots(platform::SceneObject& main, GameManager& gm);
// The recap of boxes opened at once goes into the canvas; `many` shows it and recounts the
// quests through `quests`.
void BuildRecapPanel(platform::SceneObject& canvas, OpenMany& many, QuestManager& quests, GameManager& gm,
                     LanguageController& language);
// The odds panel into the canvas, and the "i" that opens it onto each box button of `home`.
void BuildOddsPanel(platform::SceneObject& canvas, platform::SceneObject& home, GameManager& gm, OpenScript& os,
                    const Content& content);
// The history panel into the canvas, and the button that opens it onto `home`.
void BuildHistoryPanel(platform::SceneObject& canvas, platform::SceneObject& home, GameManager& gm,
                       BoxHistoryKeeper& history, const Content& content);
// Three offers of upgrade points in `row`, which places them, for scrappers whose roster entries
// are already built: each shows its scrapper's name as the entry does, and grows with the text.
void BuildPointOffers(platform::SceneObject& row, platform::Vec2 cardSize, GameManager& gm, ScrapperScript& roster);
void BuildIconPanel(platform::SceneObject& canvas, GameManager& gm, LanguageController& language,
                    const Content& content);
// The detail screen goes into the canvas over the pages; every entry of the roster on
// `rosterPage` opens it. After the icon panel, whose confirm caption it shares.
void BuildDetailScreen(platform::SceneObject& canvas, platform::SceneObject& rosterPage, GameManager& gm,
                       OpenScript& os, LanguageController& language, const Content& content);
// The panel goes into the canvas; its component onto `controller`, an object always shown, so
// that the audio sources follow the switches while the panel is closed too. `termsMirror` gets the
// mirror on its terms caption, which shows what the nickname panel's terms caption shows.
SettingsController& BuildSettingsPanel(platform::SceneObject& canvas, platform::SceneObject& controller,
                                       GameManager& gm, LanguageController& language, const Content& content,
                                       platform::Ref<platform::TextMirror>& termsMirror);
// The export and import buttons side by side at `y` on the settings' card, and the panels they
// open into the canvas.
void BuildProgressFileRow(platform::SceneObject& canvas, platform::SceneObject& card, float y,
                          SettingsController& settings, GameManager& gm, LanguageController& language);
// The controls panel into the canvas, opened by `opener`; its component goes on `controller`.
void BuildControlsPanel(platform::SceneObject& canvas, platform::SceneObject& controller, platform::Button& opener,
                        GameManager& gm, LanguageController& language);
void BuildNicknamePanel(platform::SceneObject& canvas, GameManager& gm, LanguageController& language);
void BuildTemplates(platform::SceneObject& holder, GameManager& gm);
// The seasonal layers' templates, in `world`, the layer behind the interface.
void BuildSeasonalLayers(platform::SceneObject& world, GameManager& gm);

}  // namespace screens
}  // namespace scrappers
