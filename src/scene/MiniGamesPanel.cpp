// The mini-games panel, opened from the home page: one entry per game, each with its name and a
// play button; a game still being made shows that it is coming.
#include "localisation/LanguageController.h"
#include "platform/ui/TextMirror.h"
#include "scene/Build.h"
#include "scene/Screens.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

struct Game {
  const char* picture;
  bool ready;
};

// The catch game is the first entry; its builder makes the play button start it.
constexpr Game kGames[] = {{"scrapper/9/icon", true}, {"ui/trophy", false}, {"ui/gear", false}};

platform::Button& Entry(platform::SceneObject& card, std::size_t i, const Game& game, LanguageController& language) {
  const std::string n = std::to_string(i);
  const float y = 300 - 330 * static_cast<float>(i);
  platform::SceneObject& entry =
      MirrorsInRightToLeft(Panel(card, "MiniGame" + n, {0, y}, {860, 300}, palette::kPanelLight, 32).Owner());
  platform::Image& picture = Picture(entry, "MiniGamePicture" + n, {-320, 0}, {190, 190}, {game.picture});
  if (!game.ready) {
    picture.color = {0.55f, 0.58f, 0.68f, 1};
    Picture(entry, "MiniGameLock" + n, {-250, -70}, {70, 70}, {"ui/lock"});
  }
  platform::Label& name = Text(entry, "MiniGameName" + n, {-20, 60}, {340, 80}, "", 48, palette::kText, HorizontalAlign::Left);
  name.bold = true;
  language.MiniGamesNames.push_back(&name);
  language.MINIGAME.push_back(
      &Text(entry, "MiniGameKind" + n, {-20, -6}, {340, 56}, "", 34, palette::kTextDim, HorizontalAlign::Left));
  if (!game.ready) {
    platform::Label& coming =
        Text(entry, "ComingSoon" + n, {-20, -76}, {340, 60}, "", 36, palette::kCoins, HorizontalAlign::Left);
    coming.bold = true;
    language.COMING_SOON.push_back(&coming);
  }
  platform::Button& play = Button(entry, "PlayGame" + n, {290, 0}, {230, 130}, palette::kAcceptFace, "Play", 46);
  play.SetInteractable(game.ready);
  language.PLAY_GAME.push_back(&CaptionOf(play));
  return play;
}

}  // namespace

platform::Button& BuildMiniGamesPanel(platform::SceneObject& canvas, platform::Button& opener,
                                      LanguageController& language) {
  platform::SceneObject& panel = Overlay(canvas, "MiniGamesPanel", {940, 1300});
  platform::SceneObject& card = *panel.FindDescendant("MiniGamesPanelCard");
  language.MINIGAME_TITLE = &Text(card, "MINIGAME_TITLE", {-40, 540}, {700, 100}, "Mini-games", 60);
  language.MINIGAME_TITLE->bold = true;
  // The home page's button says what the panel it opens is called.
  opener.Owner().GetComponentInChildren<platform::Label>()->Owner().AddComponent<platform::TextMirror>().source =
      language.MINIGAME_TITLE;
  platform::Button& close = Button(card, "MiniGamesClose", {400, 560}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "MiniGamesCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});
  Opens(opener, panel);

  platform::Button* first = nullptr;
  for (std::size_t i = 0; i < std::size(kGames); ++i) {
    platform::Button& play = Entry(card, i, kGames[i], language);
    if (i == 0) first = &play;
  }
  return *first;
}

}  // namespace scrappers::screens
