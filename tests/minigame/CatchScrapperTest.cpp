// The catch game played through the main scene: taps land where the player's finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "localisation/ShapeForDisplay.h"
#include "minigame/CatchBest.h"
#include "minigame/CatchScrapper.h"
#include "platform/log/Log.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;

class CatchGameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    gm().NicknamePanel->SetActive(false);
    // Just the two texts the tests compare are filled in; the rest of the table stays at its
    // defaults.
    Language table;
    table.TOTAL = "Total";
    table.CATCH_NEEDS_SCRAPPER = "Need a scrapper";
    ReplaceLang(table);
    testing::OwnOnly(gm(), {3, 20});
  }

  GameManager& gm() { return game.gm(); }
  CatchScrapper& catcher() { return *game.Object("CatchGamePanel").GetComponent<CatchScrapper>(); }
  platform::ScriptedRandom& random() { return game.services.random; }

  // From the home screen through the mini-games panel into a game, past its count.
  void OpenGame() {
    ASSERT_TRUE(game.runner().Press("MiniGamesButton"));
    game.runner().RunFrames(1);
    ASSERT_TRUE(game.runner().Press("PlayGame0"));
    game.runner().RunFrames(1);
    PastTheCount();
  }
  // The frames of the 3, 2, 1 before a game; the number of them.
  int PastTheCount() {
    int frames = 0;
    for (; frames < 400 && catcher().Counting(); ++frames) game.runner().RunFrames(1);
    return frames;
  }
  // The targets on the field that are not leaving it.
  std::vector<platform::SceneObject*> Targets() {
    std::vector<platform::SceneObject*> live;
    for (const auto& child : catcher().Parent->Children())
      if (!child->BeingDestroyed() && child->GetComponent<platform::Button>()->Interactable()) live.push_back(child.get());
    return live;
  }
  platform::SceneObject& Target() {
    const auto live = Targets();
    EXPECT_EQ(live.size(), 1u);
    return *live.back();
  }
  bool TapAt(const platform::SceneObject& object) {
    const platform::Vec3 at = object.Position();
    return game.runner().Tap(game.scene().MainCamera().WorldToScreen({at.x, at.y}));
  }
  // The draws of the next target: which able scrapper, its value, and where in the spawn area
  // (-1 to 1 across each side).
  void ScriptTarget(int scrapper, int value, int across, int up) {
    const platform::Vec3 area = catcher().ScreenSize;
    random().Then(scrapper).Then(value).Then(0.5f * area.x * static_cast<float>(across)).Then(
        0.5f * area.y * static_cast<float>(up));
  }
  long Ticks() const {
    const auto& played = game.services.audio.played;
    return std::count_if(played.begin(), played.end(), [](const auto& p) { return p.clip == "sound/tick"; });
  }
  std::string LastAlert() {
    platform::SceneObject& alerts = *gm().CanvasTransform;
    if (alerts.ChildCount() == 0) return "";
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }

  Game game;
};

TEST_F(CatchGameTest, AGameOfTapsPaysWhatTheEndPanelShows) {
  OpenGame();
  std::int32_t expected = 0;
  for (int catchNo = 0; catchNo < 12; ++catchNo) {
    // Read before the tap, because the catch brings out the next target and GivenPoints then
    // belongs to that one.
    const std::int32_t value = catcher().GivenPoints;
    ASSERT_GE(value, CatchScrapper::kMinPoints);
    ASSERT_LE(value, CatchScrapper::kMaxPoints);
    ASSERT_TRUE(TapAt(Target()));
    expected += value;
    game.runner().RunFrames(20);
  }
  // A full game length on top of the time already played, so the game is over however long the
  // catches took.
  game.runner().RunSeconds(CatchScrapper::kGameSeconds);
  EXPECT_TRUE(catcher().EndPanel->ActiveInHierarchy());
  EXPECT_EQ(catcher().Count->Text(), std::to_string(expected));
  EXPECT_EQ(catcher().TotalText->Text(), "Total : " + std::to_string(expected));
  EXPECT_EQ(gm().ScrapperPoints[3] + gm().ScrapperPoints[20], expected);
  // The balances are read back after a restart, so they must have come from the saved record.
  game.Restart();
  EXPECT_EQ(gm().ScrapperPoints[3] + gm().ScrapperPoints[20], expected) << "every catch is saved at once";
}

TEST_F(CatchGameTest, ACatchPaysTheScrapperItShowsAndOnlyOnce) {
  OpenGame();
  platform::SceneObject& first = Target();
  const std::int32_t value = catcher().GivenPoints;
  const std::int32_t before = gm().ScrapperPoints[3] + gm().ScrapperPoints[20];
  // The next target: the second owned scrapper (id 20), worth 7, in a corner of the field.
  ScriptTarget(1, 7, 1, 1);
  ASSERT_TRUE(TapAt(first));
  // The same finger again before the frame ends: the caught target is leaving and pays nothing.
  EXPECT_FALSE(TapAt(first));
  // Calling the reward directly bypasses the hit test, so the refusal must also hold inside
  // GetReward.
  catcher().GetReward(first);
  EXPECT_EQ(catcher().TotalPoints, value);
  EXPECT_EQ(gm().ScrapperPoints[3] + gm().ScrapperPoints[20], before + value);

  game.runner().RunFrames(30);
  EXPECT_EQ(catcher().Parent->ChildCount(), 1u) << "the caught target has faded away";
  const std::int32_t twenty = gm().ScrapperPoints[20];
  ASSERT_TRUE(TapAt(Target()));
  // Draw 1 picked the second owned scrapper, id 20, so the seven points must land there and not on
  // id 3.
  EXPECT_EQ(gm().ScrapperPoints[20], twenty + 7);
  EXPECT_EQ(catcher().TotalPoints, value + 7);
}

TEST_F(CatchGameTest, NothingPaysOnceTheTimeIsUp) {
  OpenGame();
  // Stops 0.05 seconds before the end to get hold of a live target; the 0.1 seconds that follow
  // carry the game past its end.
  game.runner().RunSeconds(CatchScrapper::kGameSeconds - 0.05);
  platform::SceneObject& last = Target();
  game.runner().RunSeconds(0.1);
  ASSERT_FALSE(catcher().Playing());
  const std::int32_t points = gm().ScrapperPoints[3] + gm().ScrapperPoints[20];
  // Even a tap that reaches the target before the end panel shows.
  catcher().GetReward(last);
  game.runner().RunFrames(2);
  EXPECT_TRUE(catcher().EndPanel->ActiveInHierarchy());
  TapAt(last);
  EXPECT_EQ(gm().ScrapperPoints[3] + gm().ScrapperPoints[20], points);
  // Nothing was caught during play, so the late reward and the late tap must both leave the count
  // at zero.
  EXPECT_EQ(catcher().Count->Text(), "0");
}

TEST_F(CatchGameTest, TheTimerCountsDownInWholeSecondsAndMarksTheLastThree) {
  OpenGame();
  EXPECT_EQ(catcher().TimerText->Text(), "0:20");
  EXPECT_FLOAT_EQ(catcher().Timer->Value(), 20);
  const platform::Color normal = catcher().TimerText->GetColor();
  game.runner().RunSeconds(10.5);
  EXPECT_EQ(catcher().TimerText->Text(), "0:09");
  game.runner().RunSeconds(CatchScrapper::kGameSeconds - 2.5 - 10.5);
  EXPECT_EQ(catcher().TimerText->Text(), "0:02");
  EXPECT_NE(catcher().TimerText->GetColor(), normal);
  EXPECT_EQ(Ticks(), 1);
  game.runner().RunSeconds(2.1);
  EXPECT_EQ(catcher().TimerText->Text(), "0:00");
  EXPECT_EQ(Ticks(), 3) << "one for each of the last three seconds";
}

TEST_F(CatchGameTest, InArabicTheEndPanelWritesTheTotalInTheDigitsOfTheRunningTotal) {
  game.services.store.SetString("Language", "AR");
  Language table = Lang();
  table.TOTAL = "المجموع";
  ReplaceLang(table);
  OpenGame();
  ScriptTarget(0, 7, 0, 0);
  ASSERT_TRUE(TapAt(Target()));
  game.runner().RunSeconds(CatchScrapper::kGameSeconds + 0.5);
  ASSERT_TRUE(catcher().EndPanel->ActiveInHierarchy());
  const std::string shown = NumberForDisplay(game.services.store, catcher().TotalPoints);
  ASSERT_NE(shown, std::to_string(catcher().TotalPoints));
  EXPECT_EQ(catcher().Count->Text(), shown);
  EXPECT_NE(catcher().TotalText->Text().find(shown), std::string::npos) << catcher().TotalText->Text();
}

TEST_F(CatchGameTest, TargetsStayInsideTheFieldWhereverTheDrawsFall) {
  OpenGame();
  const platform::SceneObject& field = *catcher().Parent;
  const platform::Vec3 centre = field.Position();
  // The length in the world of one local unit. It turns sizes into world units for both axes, so
  // that they can be compared with positions.
  const float scale = field.LocalToWorld().ApplyVector({1, 0}).x;
  const platform::Vec2 half{field.Size().x * scale / 2, field.Size().y * scale / 2};
  // Half the target's size. Its centre must keep this far from the border: with a half field of
  // 300 and a reach of 50, it may be at most 250 from the middle.
  const platform::Vec2 reach{Target().Size().x * scale / 2, Target().Size().y * scale / 2};
  const int corners[][2] = {{-1, -1}, {1, 1}, {-1, 1}, {1, -1}, {0, 0}};
  for (const auto& corner : corners) {
    // Scripted before the tap, because catching the current target is what makes the game draw the
    // next one.
    ScriptTarget(0, 3, corner[0], corner[1]);
    ASSERT_TRUE(TapAt(Target()));
    const platform::Vec3 at = Target().Position();
    SCOPED_TRACE(::testing::Message() << at.x << ", " << at.y);
    EXPECT_LE(std::abs(at.x - centre.x) + reach.x, half.x + 1e-3f);
    EXPECT_LE(std::abs(at.y - centre.y) + reach.y, half.y + 1e-3f);
  }
}

TEST_F(CatchGameTest, WithNobodyToCatchTheGameSaysWhyAndStaysShut) {
  testing::OwnAll(gm(), 11);
  OpenGame();
  EXPECT_FALSE(catcher().Owner().ActiveInHierarchy());
  EXPECT_EQ(LastAlert(), "Need a scrapper");
}

TEST_F(CatchGameTest, PlayAgainStartsAFreshGameAndBackLeadsHome) {
  OpenGame();
  // One catch makes the total greater than zero, so the zero checked after playing again proves a
  // reset.
  ASSERT_TRUE(TapAt(Target()));
  game.runner().RunSeconds(CatchScrapper::kGameSeconds + 0.5);
  ASSERT_TRUE(game.runner().Press("CatchAgain"));
  game.runner().RunFrames(1);
  EXPECT_FALSE(catcher().EndPanel->ActiveInHierarchy());
  EXPECT_EQ(catcher().TotalPoints, 0);
  EXPECT_EQ(catcher().TimerText->Text(), "0:20");
  EXPECT_EQ(Targets().size(), 1u);

  ASSERT_TRUE(game.runner().Press("CatchBack"));
  game.runner().RunFrames(1);
  EXPECT_FALSE(catcher().Owner().ActiveInHierarchy());
  // Back from the game leads to the mini-games panel, which has to be closed as well before the
  // home button can be pressed.
  ASSERT_TRUE(game.runner().Press("MiniGamesClose"));
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.runner().Press("MiniGamesButton")) << "back on the home screen";
}

// The 3, 2, 1 hides the field: no tap, key or late call catches anything, the clock stands at
// twenty, and the frame that ends the count plays as the first frame after a start without a
// count always has (20 s of frames from the field showing to the end panel), so that the count
// neither shortens nor lengthens play.
TEST_F(CatchGameTest, TheCountBeforeAGameCatchesNothingAndLeavesItsTwentySecondsWhole) {
  ASSERT_TRUE(game.runner().Press("MiniGamesButton"));
  game.runner().RunFrames(1);
  ASSERT_TRUE(game.runner().Press("PlayGame0"));
  game.runner().RunFrames(1);
  ASSERT_TRUE(catcher().Counting());
  EXPECT_TRUE(catcher().CountdownText->Owner().ActiveInHierarchy());
  EXPECT_EQ(catcher().CountdownText->Text(), "3");
  const std::int32_t points = gm().ScrapperPoints[3] + gm().ScrapperPoints[20];
  platform::SceneObject& waiting = *catcher().Parent->Children().back();
  const std::uint64_t first = waiting.Id();
  for (int frame = 0; frame < 150; frame += 30) {
    SCOPED_TRACE(frame);
    EXPECT_FALSE(TapAt(waiting));
    for (int digit = 1; digit <= 9; ++digit) EXPECT_FALSE(platform::PressShortcut(game.scene(), platform::DigitKey(digit)));
    catcher().GetReward(waiting);
    game.runner().RunFrames(30);
  }
  EXPECT_EQ(catcher().CountdownText->Text(), "1");
  EXPECT_EQ(catcher().TotalPoints, 0);
  EXPECT_EQ(gm().ScrapperPoints[3] + gm().ScrapperPoints[20], points);
  EXPECT_EQ(catcher().timeLeft, CatchScrapper::kGameSeconds);
  EXPECT_EQ(catcher().TimerText->Text(), "0:20");

  PastTheCount();
  EXPECT_FALSE(catcher().CountdownText->Owner().ActiveInHierarchy());
  EXPECT_EQ(Target().Id(), first) << "the target drawn at the start is the one that shows";
  EXPECT_TRUE(Target().ActiveInHierarchy());
  int frames = 1;  // the frame that ended the count
  for (; frames < 2000 && !catcher().EndPanel->ActiveInHierarchy(); ++frames) game.runner().RunFrames(1);
  EXPECT_EQ(frames, 1201) << "twenty seconds of frames at 1/60 s, and the frame that shows the end";
}

// The end panel names the scrapper the game paid most, with what it paid, and the best total so
// far, which a lower total leaves alone and which outlives a restart.
TEST_F(CatchGameTest, TheEndPanelNamesTheScrapperItPaidMostAndKeepsTheBestTotal) {
  Language table = Lang();
  table.ScrappersNames.at(3) = "Rivet";
  table.ScrappersNames.at(20) = "Sprocket";
  table.CATCH_POINTS_FOR = "Points for {0}";
  table.CATCH_BEST = "Best: {0}";
  ReplaceLang(table);
  // Each catch draws the next target: (able scrapper, value). Sprocket (20) gets 7 + 2, Rivet (3)
  // gets 5.
  const auto play = [&](std::vector<std::pair<int, int>> next) {
    for (const auto& [scrapper, value] : next) {
      ScriptTarget(scrapper, value, 0, 0);
      ASSERT_TRUE(TapAt(Target()));
    }
    game.runner().RunSeconds(CatchScrapper::kGameSeconds + 0.5);
    ASSERT_TRUE(catcher().EndPanel->ActiveInHierarchy());
  };
  random().Then(1).Then(7).Then(0.0f).Then(0.0f);  // the first target, drawn as the game starts
  OpenGame();
  play({{1, 2}, {0, 5}, {0, 1}});
  const std::int32_t total = catcher().TotalPoints;
  EXPECT_EQ(total, 14);
  EXPECT_EQ(catcher().RaisedText->Text(), "Points for Sprocket +9");
  EXPECT_EQ(catcher().RaisedImage->picture, gm().BSO[20].MainSprite);
  EXPECT_EQ(catcher().BestText->Text(), "Best: " + std::to_string(total));
  EXPECT_TRUE(catcher().NewBest->ActiveInHierarchy());
  EXPECT_EQ(game.services.store.GetInt(kCatchBestKey), total) << "kept at once";

  // A lower total: the best stays, and nobody is named for a game that caught nothing.
  ASSERT_TRUE(game.runner().Press("CatchAgain"));
  game.runner().RunFrames(1);
  PastTheCount();
  game.runner().RunSeconds(CatchScrapper::kGameSeconds + 0.5);
  EXPECT_EQ(catcher().TotalPoints, 0);
  EXPECT_FALSE(catcher().RaisedRow->ActiveInHierarchy());
  EXPECT_FALSE(catcher().NewBest->ActiveInHierarchy());
  EXPECT_EQ(catcher().BestText->Text(), "Best: " + std::to_string(total));

  game.Restart();
  gm().NicknamePanel->SetActive(false);
  ReplaceLang(table);
  testing::OwnOnly(gm(), {3, 20});
  OpenGame();
  play({{0, 1}});
  ASSERT_LT(catcher().TotalPoints, total);
  EXPECT_EQ(catcher().BestText->Text(), "Best: " + std::to_string(total)) << "the best outlives a restart";
  EXPECT_FALSE(catcher().NewBest->ActiveInHierarchy());
}

TEST_F(CatchGameTest, ABestThatCannotBeReadCountsAsNoBestYetAndSaysSo) {
  struct Case {
    const char* what;
    std::function<void(platform::KeyValueStore&)> stored;
    bool error;  // a missing best is no fault, only news
  };
  const Case cases[] = {
      {"missing", [](platform::KeyValueStore&) {}, false},
      {"not a number", [](platform::KeyValueStore& s) { s.SetString(kCatchBestKey, "lots"); }, true},
      {"a number as text", [](platform::KeyValueStore& s) { s.SetString(kCatchBestKey, "40"); }, true},
      {"below zero", [](platform::KeyValueStore& s) { s.SetInt(kCatchBestKey, -4); }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MemoryStore store;
    platform::RecordingLog log;
    c.stored(store);
    EXPECT_EQ(StoredCatchBest(store, log), std::nullopt);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].error, c.error) << log.lines[0].text;
    const CatchBestAfter after = KeepCatchBest(store, log, 0);
    EXPECT_TRUE(after.beaten && after.kept);
    EXPECT_EQ(StoredCatchBest(store, log), 0) << "a total of nothing is a best too, once there is none";
  }
}

}  // namespace
}  // namespace scrappers
