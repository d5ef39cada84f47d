#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "roster/RosterOrder.h"
#include "roster/RosterShelf.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnAll;
using testing::OwnOnly;
using Positions = std::vector<std::size_t>;

class RosterOrderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    ReplaceLang(Table());
  }
  static Language Table() {
    Language table;
    // Names that sort neither in the authored order nor by their case: "b", "A", "c", "B", ...
    for (std::size_t i = 0; i < 68; ++i) {
      const char letter = static_cast<char>('a' + (i * 7) % 26);
      table.ScrappersNames[i] = std::string(1, i % 2 ? static_cast<char>(std::toupper(letter)) : letter);
    }
    table.EMPTY_OWNED = "Open a box";
    table.EMPTY_MISSING = "All found";
    table.EMPTY_UPGRADABLE = "Nothing to upgrade yet";
    table.SORT_POINTS = "Upgrade points";
    table.FILTER_OWNED = "Owned";
    return table;
  }
  // Owned at level 1, 4, 11, 1 and 1; two more at 11 and 12 without the owned flag; two with the
  // points of an upgrade, one of them missing; points past the top level on the owned one at 11.
  void Collection() {
    OwnOnly(gm(), {0, 5, 12, 30, 60});
    gm().ScrapperLevel[5] = 4;
    gm().ScrapperLevel[12] = 11;
    gm().ScrapperLevel[40] = 11;
    gm().ScrapperLevel[41] = 12;
    gm().ScrapperPoints[30] = 100000;
    gm().ScrapperPoints[7] = 100000;
    gm().ScrapperPoints[12] = 100000;
    gm().ScrapperPoints[60] = 3;
    gm().Coins = 1000000;
  }
  GameManager& gm() { return game.gm(); }
  RosterShelf& shelf() { return *game.scene().FindAll<RosterShelf>().front(); }
  void Press(const char* name) { ASSERT_TRUE(game.Object(name).GetComponent<platform::Button>()->Press()) << name; }
  Game game;
};

TEST_F(RosterOrderTest, EverySortAndFilterListsEachScrapperItLetsThroughExactlyOnce) {
  Collection();
  Positions owned = {0, 5, 12, 30, 40, 41, 60};
  Positions missing;
  Positions all;
  for (std::size_t i = 0; i < 68; ++i) {
    all.push_back(i);
    if (!std::binary_search(owned.begin(), owned.end(), i)) missing.push_back(i);
  }
  const std::pair<RosterFilter, Positions> filters[] = {{RosterFilter::All, all},
                                                        {RosterFilter::Owned, owned},
                                                        {RosterFilter::Missing, missing},
                                                        {RosterFilter::Upgradable, {7, 30}}};
  const Language table = Table();
  const auto name = [&](std::size_t i) {
    std::string key = table.ScrappersNames[i];
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
  };
  // Whether `a` may stand before `b` in the sort: by its key, ties in the authored order.
  const auto before = [&](RosterSort sort, std::size_t a, std::size_t b) {
    const auto tie = [&](auto ka, auto kb) { return ka != kb ? ka < kb : a < b; };
    switch (sort) {
      case RosterSort::Rarity:
        return tie(gm().BSO[a].Rarity, gm().BSO[b].Rarity);
      case RosterSort::Power:
        return tie(-gm().ScrapperLevel[a], -gm().ScrapperLevel[b]);
      case RosterSort::Points:
        return tie(-gm().ScrapperPoints[a], -gm().ScrapperPoints[b]);
      case RosterSort::Name:
        return tie(name(a), name(b));
    }
    return false;
  };
  for (const RosterSort sort : {RosterSort::Rarity, RosterSort::Power, RosterSort::Points, RosterSort::Name}) {
    for (const auto& [filter, expected] : filters) {
      SCOPED_TRACE(::testing::Message() << "sort " << static_cast<int>(sort) << ", filter " << static_cast<int>(filter));
      Positions order;
      RosterDisplayOrder(gm(), table, sort, filter, order);
      Positions sorted = order;
      std::sort(sorted.begin(), sorted.end());
      EXPECT_EQ(sorted, expected);
      for (std::size_t k = 1; k < order.size(); ++k)
        EXPECT_TRUE(before(sort, order[k - 1], order[k])) << order[k - 1] << " before " << order[k];
    }
  }
  // The roster's own looks agree with the owned and missing filters.
  EXPECT_FALSE(ShowsAsMissing(gm(), 40));
  EXPECT_TRUE(ShowsAsMissing(gm(), 7));
}

TEST_F(RosterOrderTest, TheChosenSortAndFilterAreKeptThroughAKill) {
  Collection();
  Press("RosterSort");
  Press("RosterSort");
  Press("RosterFilter");
  EXPECT_EQ(shelf().Sort(), RosterSort::Points);
  EXPECT_EQ(shelf().Filter(), RosterFilter::Owned);
  // Most points first among the owned: 12 and 30 as authored, 60, then the rest as authored.
  EXPECT_EQ(shelf().Listed(), (Positions{12, 30, 60, 0, 5, 40, 41}));
  EXPECT_EQ(game.Object("RosterSortText").GetComponent<platform::Label>()->Text(), "Upgrade points");
  EXPECT_EQ(game.Object("RosterFilterText").GetComponent<platform::Label>()->Text(), "Owned");

  game.Restart();  // no pause, no save: the choice was stored as it was made
  EXPECT_EQ(shelf().Sort(), RosterSort::Points);
  EXPECT_EQ(shelf().Filter(), RosterFilter::Owned);

  // A stored choice the game does not know lists the whole collection as authored.
  for (const std::int32_t unknown : {-1, 4, 99}) {
    game.services.store.SetInt(kRosterSortKey, unknown);
    game.services.store.SetInt(kRosterFilterKey, unknown);
    game.Restart();
    game.runner().RunFrames(1);
    EXPECT_EQ(shelf().Sort(), RosterSort::Rarity) << unknown;
    EXPECT_EQ(shelf().Filter(), RosterFilter::All) << unknown;
    EXPECT_EQ(shelf().Listed().size(), 68u);
  }
}

TEST_F(RosterOrderTest, AFilterThatLetsNothingThroughSaysWhy) {
  platform::SceneObject& note = game.Object("RosterEmpty");
  const auto shows = [&](RosterFilter filter, const char* reason) {
    while (shelf().Filter() != filter) Press("RosterFilter");
    SCOPED_TRACE(reason);
    EXPECT_TRUE(shelf().Listed().empty());
    EXPECT_TRUE(note.ActiveSelf());
    EXPECT_EQ(note.GetComponent<platform::Label>()->Text(), reason);
    for (std::size_t i = 0; i < 68; ++i) EXPECT_FALSE(game.Object("Entry" + std::to_string(i)).ActiveSelf());
  };
  OwnOnly(gm(), {});
  shows(RosterFilter::Owned, "Open a box");
  shows(RosterFilter::Upgradable, "Nothing to upgrade yet");
  OwnAll(gm(), 1);
  shows(RosterFilter::Missing, "All found");

  while (shelf().Filter() != RosterFilter::All) Press("RosterFilter");
  EXPECT_FALSE(note.ActiveSelf());
  EXPECT_TRUE(game.Object("Entry67").ActiveSelf());
}

}  // namespace
}  // namespace scrappers
