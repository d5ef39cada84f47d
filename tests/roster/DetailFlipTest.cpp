#include <gtest/gtest.h>

#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/KeyShortcut.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperInfo.h"
#include "roster/VoiceShow.h"
#include "support/GameFixture.h"
#include "support/Players.h"

namespace scrappers {
namespace {

using testing::Game;
using testing::OwnOnly;

class DetailFlipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Owned scrappers by name, as the player last chose: 12 "A", 5 "B", 30 "C".
    game.services.store.SetInt(kRosterSortKey, static_cast<std::int32_t>(RosterSort::Name));
    game.services.store.SetInt(kRosterFilterKey, static_cast<std::int32_t>(RosterFilter::Owned));
    game.Start();
    Language table;
    for (std::size_t i = 0; i < 68; ++i) table.ScrappersNames[i] = "Z" + std::to_string(i);
    table.ScrappersNames[12] = "A";
    table.ScrappersNames[5] = "B";
    table.ScrappersNames[30] = "C";
    table.RARITIES = {"Common", "Rare", "Super", "Epic", "Mythic", "Legend", "Chroma"};
    ReplaceLang(table);
    OwnOnly(game.gm(), {5, 12, 30});
    game.gm().NicknamePanel->SetActive(false);  // a returning player: keys reach the screen
    game.runner().RunFrames(2);
    shelf().Arrange();
    ASSERT_EQ(shelf().Listed(), (std::vector<std::size_t>{12, 5, 30}));
  }
  RosterShelf& shelf() { return *game.scene().FindAll<RosterShelf>().front(); }
  platform::Button& ButtonOf(const char* name) { return *game.Object(name).GetComponent<platform::Button>(); }
  ScrapperInfo& info() { return *game.scene().FindAll<ScrapperInfo>().front(); }
  void Open(std::size_t position) {
    ASSERT_TRUE(ButtonOf(("Entry" + std::to_string(position)).c_str()).Press());
    game.runner().RunFrames(2);
  }
  void Key(platform::Key key) {
    platform::PressShortcut(game.scene(), key);
    game.runner().RunFrames(1);
  }
  // A drag of the primary pointer from one point to another, let go there.
  void Drag(platform::Vec2 from, platform::Vec2 to) {
    platform::PointerInput& pointer = game.services.pointer;
    pointer = {true, from};
    game.runner().RunFrames(1);
    pointer.screen = to;
    game.runner().RunFrames(1);
    pointer.held = false;
    game.runner().RunFrames(1);
  }
  Game game;
};

TEST_F(DetailFlipTest, TheArrowsAndTheirKeysTurnThroughTheRostersOrderAndStopAtItsEnds) {
  Open(12);
  EXPECT_FALSE(ButtonOf("DetailPrevious").Interactable());
  Key(platform::Key::PreviousPage);  // already the first: it stays
  EXPECT_EQ(info().CurrentBSO, 12);
  ASSERT_TRUE(ButtonOf("DetailNext").Press());
  game.runner().RunFrames(1);
  EXPECT_EQ(info().CurrentBSO, 5);
  EXPECT_TRUE(ButtonOf("DetailPrevious").Interactable());
  Key(platform::Key::NextPage);
  EXPECT_EQ(info().CurrentBSO, 30);
  EXPECT_FALSE(ButtonOf("DetailNext").Interactable());
  Key(platform::Key::NextPage);  // the last: it stays, no wrapping round to the first
  EXPECT_EQ(info().CurrentBSO, 30);
  Key(platform::Key::PreviousPage);
  EXPECT_EQ(info().CurrentBSO, 5);
}

TEST_F(DetailFlipTest, ASwipeAcrossTurnsToTheScrapperOnThatSideAndOtherDragsDoNot) {
  struct Case {
    const char* what;
    platform::Vec2 from, to;
    std::int32_t shown;
  };
  const Case cases[] = {
      {"to the left: the next one", {800, 1000}, {500, 1030}, 30},
      {"to the right: the previous one", {300, 1000}, {700, 980}, 12},
      {"too short", {600, 1000}, {520, 1000}, 5},
      {"mostly upright", {600, 700}, {400, 1200}, 5},
  };
  Open(5);
  for (const Case& c : cases) {
    info().ChangeCurrentBSO(5);
    Drag(c.from, c.to);
    EXPECT_EQ(info().CurrentBSO, c.shown) << c.what;
  }
  // Where the texts read right to left the next one stands on the left, and comes from there.
  Language table = Lang();
  table.RARITIES[1] = "نادر";
  table.RARITIES[0] = "عادي";
  table.RARITIES[2] = "نادر جدا";
  ReplaceLang(table);
  info().ChangeCurrentBSO(5);
  game.runner().RunFrames(1);
  EXPECT_LT(game.Object("DetailNext").LocalPosition().x, 0);
  Drag({300, 1000}, {700, 1000});
  EXPECT_EQ(info().CurrentBSO, 30);
}

TEST_F(DetailFlipTest, ATapOnTheScrapperHopsItOnceAndShowsTheSpeechMarkForAMoment) {
  platform::SceneObject& body = game.Object("ScrapperImage");
  platform::SceneObject& mark = game.Object("SpeechMark");
  Open(5);
  const platform::Vec3 rest = body.LocalPosition();
  ASSERT_TRUE(ButtonOf("ScrapperVoice").Press());
  game.runner().RunFrames(12);  // 0.2 s: near the top of the hop
  EXPECT_TRUE(mark.ActiveSelf());
  EXPECT_GT(body.LocalPosition().y, rest.y + 20);
  game.runner().RunFrames(30);  // 0.7 s: landed, still saying it
  EXPECT_EQ(body.LocalPosition(), rest);
  EXPECT_TRUE(mark.ActiveSelf());
  game.runner().RunFrames(60);  // 1.7 s: over
  EXPECT_FALSE(mark.ActiveSelf());
  EXPECT_FALSE(game.scene().FindAll<VoiceShow>().front()->Running());

  // With motion turned down the scrapper stays where it stands; the mark still shows.
  game.scene().Motion().SetReduced(true);
  ASSERT_TRUE(ButtonOf("ScrapperVoice").Press());
  for (int frame = 0; frame < 30; ++frame) {
    game.runner().RunFrames(1);
    EXPECT_EQ(body.LocalPosition(), rest);
  }
  EXPECT_TRUE(mark.ActiveSelf());
  // Turning to another scrapper ends what the last one said.
  ASSERT_TRUE(ButtonOf("DetailNext").Press());
  game.runner().RunFrames(1);
  EXPECT_FALSE(mark.ActiveSelf());
}

}  // namespace
}  // namespace scrappers
