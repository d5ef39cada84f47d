// The catch game: a header with the way back, the time and the total; the field the targets
// show up on, over its plated floor, with the count before a game; the end panel; and the target
// and the floating "+N" every catch copies.
#include <string>

#include "localisation/LanguageController.h"
#include "minigame/CatchScrapper.h"
#include "minigame/GetScrapPoints.h"
#include "platform/audio/Audio.h"
#include "platform/ui/CursorField.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "scene/Build.h"
#include "scene/Screens.h"

namespace scrappers::screens {

namespace {

using namespace build;

constexpr platform::Vec2 kTargetSize{230, 230};

platform::Button& CloseButton(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                              platform::SceneObject& panel) {
  platform::Button& close = Button(parent, name, at, size, palette::kWarn);
  Picture(close.Owner(), name + "Icon", {0, 0}, {size.y * 0.5f, size.y * 0.5f}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});
  return close;
}

// One target: the scrapper's picture, its value, and the digit that catches it from the keyboard.
platform::SceneObject& BuildTarget(platform::SceneObject& holder) {
  platform::SceneObject& target = Node(holder, "CatchTarget", {0, 0}, kTargetSize);
  auto& picture = target.AddComponent<platform::Image>();
  picture.preserveAspect = true;
  auto& button = target.AddComponent<platform::Button>();
  auto& reporter = target.AddComponent<GetScrapPoints>();
  button.onPress.Add(reporter, &GetScrapPoints::GetReward);
  target.AddComponent<platform::KeyShortcut>();
  // It lands with a bounce: past its size and back.
  PopsIn(target, 0.3f, 0.35f);
  // Switched on when the target is caught: it fades away rising a little, then removes itself.
  FadesAway(target, 0, 0.15f, 30).SetEnabled(false);

  // The value first: the game writes the first label it finds on the target.
  platform::Label& points = Text(target, "CatchTargetPoints", {62, -92}, {150, 84}, "+1", 64, palette::kStars);
  points.bold = true;
  points.Owner().AddComponent<platform::TextOutline>().width = 5;
  platform::Image& chip = Panel(target, "CatchTargetKey", {-88, 88}, {56, 56}, {0, 0, 0, 0.55f}, 14);
  Text(chip.Owner(), "CatchTargetKeyText", {0, 0}, {50, 50}, "", 32, palette::kTextDim);
  return target;
}

// What a catch leaves behind: its points rising from where the target stood, fading as they go.
platform::Label& BuildFloat(platform::SceneObject& holder) {
  platform::Label& points = Outlined(Text(holder, "CatchFloat", {0, 0}, {360, 130}, "+1", 96, palette::kStars));
  points.bold = true;
  FadesAway(points.Owner(), 0.45f, 0.45f, 170);
  return points;
}

// The field's floor: nine plates, one for each cell a number key catches in.
void BuildFloor(platform::SceneObject& ground, platform::Vec2 size) {
  const platform::Vec2 cell{size.x / 3, size.y / 3};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      const float shade = (row + column) % 2 == 0 ? 0.07f : 0.04f;
      Panel(ground, "CatchPlate" + std::to_string(row * 3 + column), {(column - 1) * cell.x, (row - 1) * cell.y},
            {cell.x - 16, cell.y - 16}, {0.75f, 0.85f, 1, shade}, 28)
          .pressTarget = false;
    }
}

// The scrapper the game paid most, and the best total so far.
void BuildResult(platform::SceneObject& card, CatchScrapper& game) {
  platform::SceneObject& row = Row(card, "CatchRaised", {0, -20}, {720, 150});
  game.RaisedRow = &row;
  game.RaisedImage = &Picture(row, "CatchRaisedImage", {-285, 0}, {150, 150}, {});
  game.RaisedImage->preserveAspect = true;
  game.RaisedText = &Text(row, "CatchRaisedText", {80, 0}, {560, 140}, "", 44, palette::kText,
                          platform::HorizontalAlign::Left);
  game.BestText = &Text(card, "CatchBest", {0, -150}, {720, 80}, "", 48, palette::kTextDim);
  platform::Label& fresh = Outlined(TranslatedLabel(card, "CatchNewBest", {0, 420}, {720, 80}, &Language::CATCH_NEW_BEST,
                                                    52, palette::kCoins, platform::HorizontalAlign::Center));
  fresh.bold = true;
  game.NewBest = &fresh.Owner();
  PopsIn(fresh.Owner(), 0.3f, 0.35f);
}

platform::SceneObject& BuildEndPanel(platform::SceneObject& panel, CatchScrapper& game, LanguageController& language) {
  platform::SceneObject& end = Panel(panel, "CatchEndPanel", {0, 0}, {kWidth, kHeight}, palette::kShade, 0).Owner();
  end.SetActive(false);
  platform::SceneObject& card = Panel(end, "CatchEndCard", {0, 0}, {820, 1240}, palette::kPanel, 40).Owner();
  platform::Label& title = Text(card, "CATCH_SCRAPPER_END", {0, 520}, {760, 110}, "Time's up!", 72);
  title.bold = true;
  language.CATCH_SCRAPPER_END = &title;
  language.TOTAL = &Text(card, "TOTAL", {0, 330}, {700, 80}, "Total", 48, palette::kTextDim);
  platform::Label& count = Text(card, "CatchCount", {0, 180}, {700, 180}, "0", 150, palette::kStars);
  count.bold = true;
  game.Count = &count;
  BuildResult(card, game);

  platform::Button& again = Button(card, "CatchAgain", {0, -320}, {560, 140}, palette::kAcceptFace, "Go!", 56);
  again.onPress.Add(game, &CatchScrapper::Replay);
  Shortcut(again, {platform::Key::Advance, platform::Key::Press});
  language.GO = &CaptionOf(again);
  CloseButton(card, "CatchEndBack", {0, -500}, {560, 120}, panel);
  return end;
}

}  // namespace

platform::AudioSource& BuildCatchGame(platform::SceneObject& canvas, platform::Button& play, GameManager& gm,
                                      LanguageController& language) {
  platform::SceneObject& panel = Panel(canvas, "CatchGamePanel", {0, 0}, {kWidth, kHeight}, palette::kNavy, 0).Owner();
  panel.SetActive(false);
  panel.SetTag(CatchScrapper::kTag);
  auto& game = panel.AddComponent<CatchScrapper>();
  auto& audio = panel.AddComponent<platform::AudioSource>();
  game.GM = &gm;
  game.Audio = &audio;
  game.CatchClip = {"sound/catch"};
  game.TickClip = {"sound/tick"};
  game.TimerColor = palette::kText;
  game.WarningColor = palette::kWarn;
  play.onPress.Add(game, &CatchScrapper::Play);

  // The field first, so that the header and the end panel lie above its targets.
  constexpr platform::Vec2 kFieldSize{1020, 1560};
  platform::Image& ground = Panel(panel, "CatchGround", {0, -110}, kFieldSize, {0.02f, 0.03f, 0.1f, 0.55f}, 40);
  ground.pressTarget = false;
  BuildFloor(ground.Owner(), kFieldSize);
  game.Parent = &Node(panel, "CatchField", {0, -110}, kFieldSize);
  game.Parent->AddComponent<platform::CursorField>();  // a pad points at the targets
  game.Floats = &Node(panel, "CatchFloats", {0, -110}, kFieldSize);
  platform::Label& count = Outlined(Text(panel, "CatchCountdown", {0, -110}, {600, 420}, "3", 340, palette::kStars));
  count.bold = true;
  count.Owner().SetActive(false);
  PopsIn(count.Owner(), 0.3f, 0.4f);
  game.CountdownText = &count;

  platform::SceneObject& header = Panel(panel, "CatchHeader", {0, 820}, {1040, 220}, palette::kPanel, 36).Owner();
  CloseButton(header, "CatchBack", {-435, 20}, {130, 130}, panel);
  platform::Label& timerText = Text(header, "CatchTimerText", {-200, 30}, {250, 110}, "0:20", 72);
  timerText.bold = true;
  game.TimerText = &timerText;
  platform::Label& total = Text(header, "CatchTotalText", {235, 30}, {520, 100}, "", 52, palette::kStars);
  total.bold = true;
  MirrorsInRightToLeft(header, &total);
  game.TotalText = &total;
  platform::Slider& timer = Bar(header, "CatchTimer", {65, -70}, {850, 34}, palette::kText);
  timer.SetMax(CatchScrapper::kGameSeconds);
  game.Timer = &timer;

  game.EndPanel = &BuildEndPanel(panel, game, language);

  platform::SceneObject& templates = Node(panel, "CatchTemplates", {0, 0}, {kWidth, kHeight});
  templates.SetActive(false);
  game.TargetTemplate = &BuildTarget(templates);
  game.FloatTemplate = &BuildFloat(templates);
  return audio;
}

}  // namespace scrappers::screens
