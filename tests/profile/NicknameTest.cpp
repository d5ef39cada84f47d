/*
 * Follows the nickname panel: the terms that must be accepted, the length a name must have, and
 * the starts at which the panel is offered again. Most tests act on the named objects of a started
 * game and count the alerts added to the canvas. A check across a restart first pauses the game,
 * since that is what saves the name. Lengths are counted in letters as a reader sees them, not in
 * bytes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

class NicknameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    table().WRITE_NICK = "At least four characters";
    ReplaceLang(table());
  }
  // The fixture's own texts. A test that changes one hands the table to ReplaceLang again, as the
  // long Hindi name does for its notice.
  Language& table() { return table_; }
  // Needs at least one alert: with none, the index of the last child would fall below zero. A test
  // that cannot be sure checks Alerts first.
  std::string LastAlert() {
    platform::SceneObject& alerts = *game.gm().CanvasTransform;
    return alerts.Child(alerts.ChildCount() - 1).GetComponentInChildren<platform::Label>()->Text();
  }
  platform::InputField& field() { return *game.Object("NameField").GetComponent<platform::InputField>(); }
  platform::Toggle& terms() { return *game.Object("TermsToggle").GetComponent<platform::Toggle>(); }
  bool ConfirmPressable() { return game.Object("SET_NICKNAME").GetComponent<platform::Button>()->Pressable(); }
  bool HintShown() { return game.Object("TERMS_HINT").ActiveSelf(); }
  std::size_t Alerts() { return game.gm().CanvasTransform->ChildCount(); }
  testing::Game game;
  Language table_;
};

TEST_F(NicknameTest, TheConfirmButtonCanBePressedOnlyWhileTheTermsAreAcceptedAndAHintSaysSo) {
  game.runner().RunFrames(1);
  EXPECT_TRUE(game.Object("SET_NICKNAME").ActiveInHierarchy());  // in view, greyed
  EXPECT_FALSE(ConfirmPressable());
  EXPECT_TRUE(HintShown());
  // The notice is logged as soon as the toggle changes, but the button and the hint are checked
  // after another frame, which brings them in line with the terms.
  terms().SetIsOn(true);
  EXPECT_TRUE(game.services.log.Has("your current toggle state is: True"));
  game.runner().RunFrames(1);
  EXPECT_TRUE(ConfirmPressable());
  EXPECT_FALSE(HintShown());
  terms().SetIsOn(false);
  EXPECT_TRUE(ConfirmPressable());  // let through by the notice, held again by the next frame
  game.runner().RunFrames(1);
  EXPECT_FALSE(ConfirmPressable());
  EXPECT_TRUE(HintShown());
}

TEST_F(NicknameTest, ANameOfFourCharactersOrMoreIsTakenAndClosesThePanel) {
  // The rows cover the edges of the length rule: "Ωμέ" is refused for its three letters although
  // it takes more than four bytes, and four spaces are taken, so blanks are neither trimmed nor
  // rejected.
  const std::pair<const char*, bool> names[] = {{"Bot", false}, {"", false}, {"Ωμέ", false}, {"    ", true}, {"Robo", true}};
  for (const auto& [name, taken] : names) {
    SCOPED_TRACE(name);
    game.Object("NicknamePanel").SetActive(true);
    // Alerts of earlier rows may still be on the canvas, so each row compares with the count taken
    // just before it.
    const std::size_t alerts = Alerts();
    field().SetText(name);
    // Calls the confirmation directly, without the button, so the state of the terms plays no part
    // here.
    game.gm().SetName(field());
    EXPECT_EQ(game.Object("NicknamePanel").ActiveSelf(), !taken);
    EXPECT_EQ(Alerts(), alerts + (taken ? 0 : 1));
    if (taken) {
      EXPECT_EQ(game.gm().PlayerName, name);
      EXPECT_EQ(game.gm().NickNameText->Text(), name);
    } else {
      EXPECT_EQ(field().Text(), name);  // the field keeps what was typed
    }
  }
  // Saved with the rest at the next pause; the panel is not offered again.
  game.runner().Pause();
  game.Restart();
  // "Robo" is the last name taken, and it replaced the four spaces saved before it.
  EXPECT_EQ(game.gm().PlayerName, "Robo");
  EXPECT_FALSE(game.Object("NicknamePanel").ActiveSelf());
}

// The panel comes back at every start until a nickname has been confirmed: a player who quit
// there has not accepted the terms.
TEST(NicknameAtRestart, ThePanelComesBackUntilANicknameIsConfirmed) {
  struct Case {
    const char* what;
    // What happens between the first start and the quit. The panel is open when it runs, as
    // asserted just before.
    std::function<void(testing::Game&)> before;
    bool shown;
  };
  const Case cases[] = {
      {"quit at the panel", [](testing::Game&) {}, true},
      {"confirmed", [](testing::Game& game) {
         platform::InputField& field = *game.Object("NameField").GetComponent<platform::InputField>();
         field.SetText("Robo");
         game.gm().SetName(field);
       }, false},
      // Stored before the mark existed: its own nickname says it was confirmed.
      {"a nickname of its own, unmarked", [](testing::Game& game) {
         game.gm().PlayerName = "Clank";
         game.gm().SaveProgress();
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Game game;
    game.Start();
    ASSERT_TRUE(game.Object("NicknamePanel").ActiveSelf());
    c.before(game);
    game.runner().Pause();
    game.Restart();
    EXPECT_EQ(game.Object("NicknamePanel").ActiveSelf(), c.shown);
    // The second restart does nothing in between, so the answer has to come from what was stored
    // and not from the first return of the panel.
    game.Restart();
    EXPECT_EQ(game.Object("NicknamePanel").ActiveSelf(), c.shown) << "and at every start after";
  }
}

TEST_F(NicknameTest, ALongHindiNameKeepsWholeLettersSaysWhenItIsFullAndFitsTheHeader) {
  table().NICKNAME_FULL = "At most {0} letters";
  ReplaceLang(table());
  // Twenty letters of two code points each: क with the vowel sign ी.
  std::string typed;
  // Each letter takes six bytes, so 120 are typed and the 96 of the first sixteen letters remain.
  // A cut by code points would have stopped after eight letters.
  for (int i = 0; i < 20; ++i) typed += "\u0915\u0940";
  field().Insert(typed);
  EXPECT_EQ(field().Text(), typed.substr(0, 16 * std::string("\u0915\u0940").size()));
  // Stops the test here if the notice did not come, because LastAlert needs a child to read.
  ASSERT_GE(Alerts(), 1u);
  EXPECT_EQ(LastAlert(), "At most 16 letters");
  const std::string name = field().Text();
  game.gm().SetName(field());
  EXPECT_TRUE(game.gm().NickNameText->Fits()) << "one word, made smaller rather than broken";
  game.runner().Pause();
  game.Restart();
  // Saving and loading must use the same measure as the field: these 16 letters are 32 code
  // points, and a limit on code points would reject the name at the next start.
  EXPECT_EQ(game.gm().PlayerName, name) << "a name of 16 letters is read back";
}

}  // namespace
}  // namespace scrappers
