// Boxes opened many at once: the same draws as tap by tap, one recap, one save, and the refusal.
#include <gtest/gtest.h>

#include <numeric>

#include "boxes/OpenMany.h"
#include "boxes/OpenScript.h"
#include "boxes/RecapPanel.h"
#include "boxes/SkipReveals.h"
#include "platform/random/Random.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/Label.h"
#include "profile/SettingsController.h"
#include "progress/QuestCounters.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

// A memory store that counts how often the save record is written.
class CountingStore final : public platform::KeyValueStore {
 public:
  // Counts both ways a write can arrive, a plain SetString and a Commit. A batch that writes the
  // key twice counts as two, so a save split into parts would show up.
  int recordWrites = 0;
  // Holds the data itself. Calls made inside it do not come back through this class, so a
  // committed batch is counted in Commit and not a second time in SetString.
  platform::MemoryStore kept;

  bool HasKey(std::string_view key) override { return kept.HasKey(key); }
  std::string GetString(std::string_view key, std::string_view fallback) override {
    return kept.GetString(key, fallback);
  }
  std::int32_t GetInt(std::string_view key, std::int32_t fallback) override { return kept.GetInt(key, fallback); }
  void SetString(std::string_view key, std::string_view value) override {
    if (key == "SAVEDATA") ++recordWrites;
    kept.SetString(key, value);
  }
  void SetInt(std::string_view key, std::int32_t value) override { kept.SetInt(key, value); }
  void DeleteKey(std::string_view key) override { kept.DeleteKey(key); }
  void DeleteAll() override { kept.DeleteAll(); }
  void Commit(const platform::StoreBatch& batch) override {
    for (const platform::StoreBatch::Write& write : batch.Writes())
      if (write.key == "SAVEDATA") ++recordWrites;
    kept.Commit(batch);
  }
};

// What a case starts with. Fields a case leaves out are zero, so a free box case can pass an empty
// purse.
struct Purse {
  std::int32_t coins = 0, gems = 0, stars = 0;
  bool advert = false;
};

// A game past its nickname, with a purse and one scrapper at level 11, so that star powers can
// be drawn too.
void Prepare(Game& game, const Purse& purse) {
  // Start has to come first: the panel and the GameManager used below belong to the started game.
  game.Start();
  game.Object("NicknamePanel").SetActive(false);
  GameManager& gm = game.gm();
  gm.Coins = purse.coins;
  gm.Gems = purse.gems;
  gm.Stars = purse.stars;
  gm.ScrapperHave[3] = true;
  gm.ScrapperLevel[3] = 11;
  // Ownership and level were written straight into the arrays, so the sort follows both; the lists
  // the draws pick from would otherwise still describe the old collection.
  gm.SortScrappers();
  game.main().os->isAdChest = purse.advert;
}

bool OverlayOpen(Game& game) { return game.main().os->OpenPanel->ActiveSelf(); }

// Buys a box by its button and opens it tap by tap, as a finger does.
void OpenByTaps(Game& game, std::int32_t kind) {
  // 31 frames outlast the tap guard; the loop below waits as long before each tap.
  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Press("Box" + std::to_string(kind)));
  // The limit of 60 taps turns an overlay that never closes into a failed check below instead of
  // an endless loop.
  for (int step = 0; step < 60 && OverlayOpen(game); ++step) {
    game.runner().RunFrames(31);
    ASSERT_TRUE(game.runner().Tap({540, 960}));
  }
  ASSERT_FALSE(OverlayOpen(game));
}

// For presses that follow another press. A failed ASSERT returns from this helper but not from the
// test that called it, so the button's name goes into the message.
void PressAfterTheGuard(Game& game, std::string_view name) {
  game.runner().RunFrames(31);
  ASSERT_TRUE(game.runner().Press(name)) << name;
}

const BoxRecap& LastRecap(Game& game) { return game.Object("RecapPanel").GetComponent<RecapPanel>()->Shown(); }

// One kind of box with a purse that pays for ten. The kind picks both the button pressed and the
// box opened by taps.
struct SeedCase {
  const char* what;
  std::int32_t kind;
  Purse purse;
};

// What a game holds once its boxes are open: the player's state, what it stored, and the next
// draw it would make.
struct Outcome {
  // The defaulted comparison covers each field below, so a field added here is compared without
  // further code.
  std::int32_t coins, gems, stars, trophies, level;
  std::vector<bool> have, starPowers, done;
  std::vector<std::int32_t> points, scrapperTrophies, levels, counters;
  std::string stored;
  // Taken from the game's own random source. It matches between two games only if both have used
  // up the same number of draws, which shows a draw too many even when the rewards happen to
  // agree.
  int nextDraw;
  std::size_t candyRoutines;
  friend bool operator==(const Outcome&, const Outcome&) = default;
};

// A few frames for the quests to latch, then the game stores what it holds.
Outcome OutcomeOf(Game& game) {
  // The order matters: the quests settle first, then Pause writes the save, and only then is the
  // stored record read.
  game.runner().RunFrames(2);
  game.runner().Pause();
  const GameManager& gm = game.gm();
  // The values must stand in the order of Outcome's fields; neighbours share types, so a swapped
  // pair would still compile. Braces evaluate from left to right, so the extra draw comes after
  // the save has been read.
  return {gm.Coins,
          gm.Gems,
          gm.Stars,
          gm.CurrentTrophys,
          gm.Level,
          gm.ScrapperHave,
          gm.ScrapperStarPower,
          gm.qDone,
          gm.ScrapperPoints,
          gm.ScrapperTrophys,
          gm.ScrapperLevel,
          gm.qCurrentValue,
          game.services.store.GetString("SAVEDATA"),
          game.services.random.Int(0, 1 << 30),
          game.scene().Routines().CountRunning(gm, "CandyBackg")};
}

// Both ways start from the same purse and the same random sequence. Ten coin boxes cost 10 * 200 =
// 2000 of the 5000, ten gem boxes 10 * 50 = 500 of the 600, so no run stops early.
TEST(OpenManyTest, TenAtOnceAndTenTapByTapEndInTheSameState) {
  const SeedCase cases[] = {
      {"coin boxes", 1, {.coins = 5000}},
      {"gem boxes", 3, {.gems = 600}},
      {"the advert box, then star point boxes", 2, {.stars = 2000, .advert = true}},
      {"free boxes", 4, {}},
  };
  for (const SeedCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Declared outside the block because the first game ends with the block, before the second one
    // starts.
    Outcome atOnce{};
    {
      Game game;
      Prepare(game, c.purse);
      // This press buys the first box and leaves it waiting in the overlay. OpenTen then opens
      // that one and nine more, which is why the recap says 10 and not 11.
      PressAfterTheGuard(game, "Box" + std::to_string(c.kind));
      PressAfterTheGuard(game, "OpenTen");
      EXPECT_FALSE(OverlayOpen(game));
      EXPECT_TRUE(game.Object("RecapPanel").ActiveSelf());
      EXPECT_EQ(LastRecap(game).opened, 10);
      atOnce = OutcomeOf(game);
      EXPECT_TRUE(game.services.log.Errors().empty());
    }
    Game byTaps;
    Prepare(byTaps, c.purse);
    for (int box = 0; box < 10; ++box) OpenByTaps(byTaps, c.kind);
    const Outcome tapped = OutcomeOf(byTaps);
    // The single fields are compared before the whole so that a failure names what differs.
    EXPECT_EQ(atOnce.coins, tapped.coins);
    EXPECT_EQ(atOnce.have, tapped.have);
    EXPECT_EQ(atOnce.points, tapped.points);
    EXPECT_EQ(atOnce.counters, tapped.counters);
    EXPECT_EQ(atOnce.stored, tapped.stored);
    // The same number of draws were made: the next one is the same too.
    EXPECT_EQ(atOnce.nextDraw, tapped.nextDraw);
    // However many boxes closed, one candy routine runs.
    EXPECT_LE(atOnce.candyRoutines, 1u);
    EXPECT_TRUE(atOnce == tapped);
  }
}

TEST(OpenManyTest, TheRecapSaysWhatTheBoxesGaveAndIsStoredOnce) {
  CountingStore store;
  Game game;
  // The store is set before Prepare, which starts the game.
  game.store = &store;
  Prepare(game, {.coins = 5000});
  GameManager& gm = game.gm();
  // Copies, not references: the run changes the originals, and the recap is checked against the
  // difference.
  const std::vector<bool> owned = gm.ScrapperHave;
  const std::vector<std::int32_t> points = gm.ScrapperPoints;
  const std::int32_t trophies = gm.CurrentTrophys;
  // Read before the first purchase, because the quest move in the recap starts there: from 0 it
  // has to end at 10, not 9.
  const std::int32_t coinBoxes = gm.qCurrentValue[quest_counters::kCoinBoxes];
  PressAfterTheGuard(game, "Box1");
  // The first box's 200 is already gone, so 5000 reads 4800 here, but its rewards are still to
  // come. If the run ended at 3500 coins, the recap would have to say 3500 - 4800 + 9 * 200 = 500
  // won.
  const std::int32_t coinsAfterTheFirst = gm.Coins;
  // The guard's 31 frames before the next press fall inside the counted span too, so the check
  // allows one write for the wait and the whole run together.
  const int writes = store.recordWrites;
  PressAfterTheGuard(game, "OpenTen");
  EXPECT_EQ(store.recordWrites, writes + 1);
  // Two more frames show that no late second save follows.
  game.runner().RunFrames(2);
  EXPECT_EQ(store.recordWrites, writes + 1);

  const BoxRecap& recap = LastRecap(game);
  EXPECT_EQ(recap.kind, 1);
  EXPECT_FALSE(recap.shortOf);
  // Nine more boxes were paid; what was won is the rest of the change.
  EXPECT_EQ(recap.won[0], gm.Coins - coinsAfterTheFirst + 9 * 200);
  // Built in rising id order, while the recap lists the newest first; that is why its copy is
  // sorted before the two are compared.
  std::vector<std::int32_t> fresh;
  for (std::size_t id = 0; id < owned.size(); ++id)
    if (gm.ScrapperHave[id] && !owned[id]) fresh.push_back(static_cast<std::int32_t>(id));
  std::vector<std::int32_t> shown = recap.newScrappers;
  ASSERT_EQ(shown.size(), fresh.size());
  // Ten boxes may bring no new scrapper, and then there is no newest one to compare. The check
  // stands before the sort, which loses the order.
  if (!shown.empty()) {
    EXPECT_EQ(shown.front(), game.main().os->CurrentScrapper->Id) << "newest first";
  }
  std::sort(shown.begin(), shown.end());
  EXPECT_EQ(shown, fresh);
  std::int64_t pointsGiven = 0, trophiesGiven = 0;
  // Points are checked scrapper by scrapper, trophies as a sum against the player's total.
  for (const BoxRecap::Gain& gain : recap.gains) {
    EXPECT_EQ(gain.points, gm.ScrapperPoints[static_cast<std::size_t>(gain.id)] - points[static_cast<std::size_t>(gain.id)]);
    pointsGiven += gain.points;
    trophiesGiven += gain.trophies;
  }
  // Without this an empty list of gains would pass the loop unnoticed.
  EXPECT_GT(pointsGiven, 0);
  EXPECT_EQ(trophiesGiven, gm.CurrentTrophys - trophies);
  // The coin box quest counts all ten, the first one bought by its button included.
  const auto moved = std::find_if(recap.quests.begin(), recap.quests.end(),
                                  [](const BoxRecap::QuestMove& m) { return m.id == 8; });
  // The shipped quests need not include id 8. If it is there, the recap must list it, and the
  // ASSERT keeps the end iterator from being read.
  if (std::any_of(gm.Quests.begin(), gm.Quests.end(), [](const QuestSO& q) { return q.id == 8; })) {
    ASSERT_NE(moved, recap.quests.end());
    EXPECT_EQ(moved->before, coinBoxes);
    EXPECT_EQ(moved->after, coinBoxes + 10);
  }
  // The panel shows it, and Escape closes it.
  EXPECT_NE(game.Object("RecapBoxes").GetComponent<platform::Label>()->Text().find("10"), std::string::npos);
  EXPECT_TRUE(platform::PressShortcut(game.scene(), platform::Key::Back));
  game.runner().RunFrames(1);
  EXPECT_FALSE(game.Object("RecapPanel").ActiveSelf());
  EXPECT_TRUE(game.Object("MainPanel").ActiveSelf());
}

// With every scrapper owned, no box brings one, whose step would draw the main screen: the
// currency lines and the progress panel show what the last box left all the same.
TEST(OpenManyTest, TheMainScreenShowsWhatTheLastBoxLeft) {
  Game game;
  Prepare(game, {.gems = 5000});
  GameManager& gm = game.gm();
  // Filled before the sort, so that no scrapper is left in the list of missing ones when the first
  // box is drawn.
  std::fill(gm.ScrapperHave.begin(), gm.ScrapperHave.end(), true);
  gm.SortScrappers();
  PressAfterTheGuard(game, "Box3");
  PressAfterTheGuard(game, "OpenTen");
  ASSERT_EQ(LastRecap(game).opened, 10);
  // front() on an empty list is undefined, so all three lists are checked first.
  for (const auto* lines : {&gm.CoinsTexts, &gm.GemsTexts, &gm.StarsTexts}) ASSERT_FALSE(lines->empty());
  EXPECT_EQ(gm.CoinsTexts.front()->Text(), std::to_string(gm.Coins));
  EXPECT_EQ(gm.GemsTexts.front()->Text(), std::to_string(gm.Gems));
  EXPECT_EQ(gm.StarsTexts.front()->Text(), std::to_string(gm.Stars));
  EXPECT_EQ(gm.CurrentTrophystext->Text(), std::to_string(gm.CurrentTrophys));
}

struct RunCase {
  const char* what;
  std::int32_t kind;
  Purse purse;
  const char* button;
  bool refused;
};

// The first box is paid by its own button, so a run needs the price once more. 99 gems leave 49
// after it, one short of 50, and are refused; 1000 coins leave 800 and the run goes on.
TEST(OpenManyTest, ARunStopsWhenThePriceCannotBePaidAndRefusesWhenNotEvenOneMoreCan) {
  Language table;
  table.NOT_ENOUGH_COINS = "Not enough coins";
  table.NOT_ENOUGH_GEMS = "Not enough gems";
  const RunCase cases[] = {
      {"ten with coins for five", 1, {.coins = 1000}, "OpenTen", false},
      {"all the gems pay for", 3, {.gems = 1000}, "OpenAll", false},
      {"ten with coins for the first only", 1, {.coins = 200}, "OpenTen", true},
      {"all with gems for the first only", 3, {.gems = 99}, "OpenAll", true},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.what);
    Game game;
    Prepare(game, c.purse);
    ReplaceLang(table);
    GameManager& gm = game.gm();
    PressAfterTheGuard(game, "Box" + std::to_string(c.kind));
    // Taken after the first purchase: a refusal must leave the counters and balances as that
    // purchase left them.
    const std::vector<std::int32_t> counters = gm.qCurrentValue;
    const std::int32_t coins = gm.Coins, gems = gm.Gems;
    PressAfterTheGuard(game, c.button);
    const std::int32_t& balance = c.kind == 1 ? gm.Coins : gm.Gems;
    const std::int32_t price = c.kind == 1 ? 200 : 50;
    if (c.refused) {
      const platform::SceneObject& alerts = *gm.CanvasTransform;
      // ChildCount is unsigned, so with no alert the index ChildCount() - 1 below would wrap
      // round. The newest alert is the last child.
      ASSERT_GT(alerts.ChildCount(), 0u);
      EXPECT_EQ(alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text(),
                c.kind == 1 ? "Not enough coins" : "Not enough gems");
      EXPECT_TRUE(OverlayOpen(game)) << "the box bought stays to be opened";
      EXPECT_FALSE(game.Object("RecapPanel").ActiveSelf());
      EXPECT_EQ(gm.Coins, coins);
      EXPECT_EQ(gm.Gems, gems);
      EXPECT_EQ(gm.qCurrentValue, counters);
      // A refused run opens nothing, so there is no recap to check.
      continue;
    }
    const BoxRecap& recap = LastRecap(game);
    // What is left must be less than one price, or the run stopped too soon. At least two boxes
    // were opened: the one bought by its button and one from the run.
    EXPECT_LT(balance, price);
    EXPECT_GE(recap.opened, 2);
    // 1000 coins pay for five boxes, but coins won on the way can pay for more, so the test asks
    // for fewer than ten and not for exactly five.
    if (c.kind == 1) {
      EXPECT_LT(recap.opened, 10);
    }
    EXPECT_EQ(recap.shortOf, c.kind == 1 ? Currency::Coins : Currency::Gems);
    EXPECT_TRUE(game.Object("RecapStopped").ActiveSelf());
    EXPECT_EQ(game.Object("RecapStopped").GetComponent<platform::Label>()->Text(), c.kind == 1 ? "Not enough coins" : "Not enough gems");
  }
}

TEST(OpenManyTest, OnlyABoxWithAPriceOffersOpenAll) {
  const std::pair<std::int32_t, bool> cases[] = {{0, false}, {1, true}, {2, true}, {3, true}, {4, false}};
  for (const auto& [kind, offered] : cases) {
    SCOPED_TRACE(kind);
    Game game;
    // 200 coins and 50 gems pay for exactly one box, so OpenAll must be offered for its price even
    // when the balance is down to nothing.
    Prepare(game, {.coins = 200, .gems = 50, .stars = 100});
    PressAfterTheGuard(game, "Box" + std::to_string(kind));
    game.runner().RunFrames(1);
    EXPECT_EQ(game.Object("OpenAll").ActiveSelf(), offered);
    EXPECT_TRUE(game.Object("OpenTen").ActiveSelf());
  }
}

TEST(OpenManyTest, WithTheRevealsSkippedATapOpensTheWholeBoxAndShowsItsRecap) {
  Game game;
  Prepare(game, {});
  // The choice lives in the store, not in the scene, so it can be set after the game has started.
  SetSkipReveals(game.services.store, true);
  PressAfterTheGuard(game, "Box0");
  PressAfterTheGuard(game, "BoxTap");
  EXPECT_FALSE(OverlayOpen(game));
  EXPECT_TRUE(game.Object("RecapPanel").ActiveSelf());
  EXPECT_EQ(LastRecap(game).opened, 1);
  EXPECT_EQ(game.main().os->itemsRemain, 0);
  // One box's recap is a small card: the list as tall as its rows, its top under the currencies.
  platform::SceneObject& card = game.Object("RecapPanelCard");
  platform::SceneObject& list = game.Object("RecapList");
  EXPECT_LT(card.Size().y, 1780);
  EXPECT_FLOAT_EQ(list.Size().y, game.Object("RecapListContent").Size().y);
  const float listTop = list.LocalPosition().y + list.Size().y / 2;
  // Both sides are the distance from the card's top to the list's top. On the right a card 1780
  // high has its top at 890, and a list centred at -160 with half height 650 has its top at 490,
  // which gives 400; the small card must keep that gap.
  EXPECT_NEAR(card.Size().y / 2 - listTop, 1780.0f / 2 - (-160 + 650), 0.01);

  // Switched off in the settings, the next box shows its reveals again.
  game.main().settings->SkipRevealsButton();
  // The settings button flips the stored value, which was true.
  EXPECT_FALSE(SkipReveals(game.services.store));
  // The recap of the first box is closed before the next box button is pressed; the guard's frames
  // give it time to go.
  EXPECT_TRUE(platform::PressShortcut(game.scene(), platform::Key::Back));
  PressAfterTheGuard(game, "Box0");
  PressAfterTheGuard(game, "BoxTap");
  EXPECT_TRUE(game.Object("MoneyPanel").ActiveSelf());
}

}  // namespace
}  // namespace scrappers
