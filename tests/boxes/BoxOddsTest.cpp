// The odds shown before a box are exact: for several collections, each figure computed by
// ComputeBoxOdds against 200,000 boxes opened through the real overlay steps on seeded random
// numbers, every figure within 4 standard deviations of the computed one.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "boxes/BoxOdds.h"
#include "boxes/OpenScript.h"
#include "history/BoxHistoryKeeper.h"
#include "platform/scene/SceneObject.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnAll;
using testing::OwnOnly;

constexpr int kBoxes = 200000;

struct Collection {
  const char* name;
  std::int32_t kind;
  std::function<void(GameManager&)> setUp;
};

// Everything the draw reads, so that every box starts from the same collection.
struct Snapshot {
  explicit Snapshot(const GameManager& gm)
      : owned(gm.ScrapperHave), starPower(gm.ScrapperStarPower), level(gm.ScrapperLevel), able(gm.AbleScrapalList),
        unable(gm.UnableScrapalList), starAble(gm.StarAbleScrappers), starYes(gm.StarYesScrappers) {}
  void Restore(GameManager& gm) const {
    gm.ScrapperHave = owned;
    gm.ScrapperStarPower = starPower;
    gm.ScrapperLevel = level;
    gm.AbleScrapalList = able;
    gm.UnableScrapalList = unable;
    gm.StarAbleScrappers = starAble;
    gm.StarYesScrappers = starYes;
  }
  std::vector<bool> owned, starPower;
  std::vector<std::int32_t> level;
  std::vector<const ScrapperSO*> able, unable, starAble, starYes;
};

// A figure's sum and sum of squares over the boxes, for its mean and its spread.
struct Tally {
  double sum = 0, squares = 0;
  void Add(double x) {
    sum += x;
    squares += x * x;
  }
};

class BoxOddsAreExact : public ::testing::TestWithParam<Collection> {};

TEST_P(BoxOddsAreExact, AgainstBoxesOpenedThroughTheRealSteps) {
  const Collection& collection = GetParam();
  Game game;
  game.Start();
  GameManager& gm = game.gm();
  OpenScript& os = *game.main().os;
  collection.setUp(gm);
  const BoxOdds odds = ComputeBoxOdds(os.Boxes.at(static_cast<std::size_t>(collection.kind)), collection.kind,
                                      DrawStateOf(gm));
  const Snapshot start(gm);

  std::map<std::string, Tally> seen;
  std::map<std::int32_t, Tally> byScrapper;
  for (int box = 0; box < kBoxes; ++box) {
    start.Restore(gm);
    // As the box button does, with enough of every currency to pay.
    gm.Coins = gm.Gems = gm.Stars = 1000;
    gm.ChestPanelElements_ON(collection.kind);
    os.OpenBox(collection.kind);
    ASSERT_TRUE(os.OpenPanel->ActiveSelf());
    os.MoneyPage();
    int items = 0;
    std::int32_t trophies = gm.CurrentTrophys;
    const auto step = [&](void (OpenScript::*tap)()) {
      (os.*tap)();
      // Only a points item gives trophies, and it always gives at least one.
      if (gm.CurrentTrophys > trophies) ++items;
      trophies = gm.CurrentTrophys;
    };
    step(&OpenScript::ScrapperPage);
    while (os.OpenPanel->ActiveSelf()) step(&OpenScript::GetScrapperPoint);
    ASSERT_EQ(game.main().history->Version(), static_cast<std::uint64_t>(box) + 1);
    const history::BoxHistoryEntry& entry = game.main().history->Entries().back();

    const bool isNew = !entry.newScrappers.empty();
    seen["new scrapper"].Add(isNew);
    for (std::size_t r = 0; r < history::kRarities; ++r)
      seen["rarity " + std::to_string(r)].Add(isNew && gm.BSO.at(static_cast<std::size_t>(entry.newScrappers[0])).Rarity ==
                                                           static_cast<std::int32_t>(r));
    for (const ScrapperOdds& candidate : odds.scrappers)
      byScrapper[candidate.scrapper->Id].Add(isNew && entry.newScrappers[0] == candidate.scrapper->Id);
    seen["star power"].Add(!entry.starPowers.empty());
    seen["coins"].Add(entry.currency == 0 ? entry.amount : 0);
    seen["gems"].Add(entry.currency == 1 ? entry.amount : 0);
    seen["stars"].Add(entry.currency == 2 ? entry.amount : 0);
    seen["points"].Add(entry.points);
    seen["trophies"].Add(entry.trophies);
    seen["items"].Add(items);
    // Each box of kind 4 starts a seasonal routine that runs for good (no press of a box stops
    // it); they draw nothing, and here they would only pile up.
    gm.StopRoutines("CandyBackg");
    if (box % 256 == 255) {
      // Lets the panels' tap guards run out, as they do between a player's taps.
      game.services.clock.Advance(1);
      game.runner().RunFrames(1);
    }
  }

  std::map<std::string, double> computed{{"new scrapper", odds.newScrapper}, {"star power", odds.starPower},
                                         {"coins", odds.coins},              {"gems", odds.gems},
                                         {"stars", odds.stars},              {"points", odds.points},
                                         {"trophies", odds.trophies},        {"items", odds.items}};
  for (std::size_t r = 0; r < history::kRarities; ++r) computed["rarity " + std::to_string(r)] = odds.newByRarity[r];
  for (const ScrapperOdds& candidate : odds.scrappers) {
    const std::string name = "scrapper " + std::to_string(candidate.scrapper->Id);
    computed[name] = candidate.chance;
    seen[name] = byScrapper[candidate.scrapper->Id];
  }

  std::printf("%-22s %-14s %12s %12s %10s %6s\n", collection.name, "figure", "computed", "seen", "sd", "z");
  const auto isAmount = [](const std::string& name) {
    return name == "coins" || name == "gems" || name == "stars" || name == "points" || name == "trophies" ||
           name == "items";
  };
  for (const auto& [name, value] : computed) {
    const Tally& tally = seen.at(name);
    const double mean = tally.sum / kBoxes;
    // A chance's spread follows from the chance itself; an amount's is measured.
    const double variance =
        isAmount(name) ? std::max(0.0, tally.squares / kBoxes - mean * mean) : value * (1 - value);
    const double sd = std::sqrt(variance / kBoxes);
    const double z = sd > 0 ? (mean - value) / sd : 0;
    std::printf("%-22s %-14s %12.6f %12.6f %10.6f %6.2f\n", collection.name, name.c_str(), value, mean, sd, z);
    // A chance of 0 or 1, or an amount that never varied, must be seen exactly; the others
    // within 4 standard deviations.
    if (sd == 0) EXPECT_NEAR(mean, value, 1e-9) << collection.name << ": " << name;
    else EXPECT_LE(std::abs(z), 4.0) << collection.name << ": " << name;
  }
}

void Fresh(GameManager&) {}

// All but a few of the rarest owned, at mixed levels below 11.
void MostOwned(GameManager& gm) {
  OwnAll(gm, 1);
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); ++i) gm.ScrapperLevel[i] = 1 + static_cast<std::int32_t>(i % 10);
  for (const std::size_t missing : {3u, 40u, 60u, 66u, 67u}) gm.ScrapperHave[missing] = false;
  gm.SortScrappers();
}

// Some at level 11 still without their star power, some with it; the lists as the game leaves
// them after a star power was granted and before they are rebuilt.
void StaleLists(GameManager& gm) {
  OwnOnly(gm, {}, 1);
  for (std::size_t i = 0; i < 30; ++i) gm.ScrapperHave[i] = true;
  for (std::size_t i = 0; i < 8; ++i) gm.ScrapperLevel[i] = 11;
  gm.SortScrappers();
  for (std::size_t i = 0; i < 4; ++i) gm.ScrapperStarPower[i] = true;
  gm.UpdateScrapPanel();
}

INSTANTIATE_TEST_SUITE_P(
    Collections, BoxOddsAreExact,
    ::testing::Values(Collection{"fresh player", 0, Fresh}, Collection{"fresh, gem box", 3, Fresh},
                      Collection{"none owned", 4, [](GameManager& gm) { OwnOnly(gm, {}); }},
                      Collection{"most owned", 1, MostOwned},
                      Collection{"all owned", 2, [](GameManager& gm) { OwnAll(gm, 1); }},
                      Collection{"only star powers", 4, [](GameManager& gm) { OwnAll(gm, 11); }},
                      Collection{"stale lists", 3, StaleLists},
                      Collection{"collection complete", 0, [](GameManager& gm) { OwnAll(gm, 12); }}),
    [](const ::testing::TestParamInfo<Collection>& param) {
      std::string name = param.param.name;
      for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return name;
    });

}  // namespace
}  // namespace scrappers
