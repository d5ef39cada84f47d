// The long texts of the game on their screens: in Arabic their wrapped lines read in order, right
// to left and top to bottom; in other languages they stand as they are.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "boxes/OpenScript.h"
#include "localisation/LanguageController.h"
#include "localisation/TextFixer.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/TextLayout.h"
#include "roster/ScrapperInfo.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using testing::Game;

Language ShippedTable(const std::string& code) {
  std::ifstream in(std::string(SCRAPPERS_DATA_DIR) + "/Languages/" + code + ".json", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  return ParseLanguage(std::string_view(bytes).substr(3)).table;
}

// Whatever stands between angle brackets: a line's tags, also one whose partner opened the line
// before.
std::string WithoutTags(const std::string& text) {
  std::string out;
  bool inTag = false;
  for (const char c : text) {
    if (c == '<') inTag = true;
    if (!inTag && c != '\n') out += c;
    if (c == '>') inTag = false;
  }
  return out;
}

// The label's lines as it draws them, top first, without their tags.
std::vector<std::string> DrawnLines(platform::Scene& scene, const platform::Label& label) {
  platform::LayoutNow(scene);
  const std::string& text = label.Text();
  const std::vector<int>& starts = label.LineStarts();
  std::vector<std::string> lines;
  for (const std::size_t k : platform::DrawingOrder(text, starts)) {
    const auto from = static_cast<std::size_t>(starts[k]);
    const std::size_t to = k + 1 < starts.size() ? static_cast<std::size_t>(starts[k + 1]) : text.size();
    const std::string line = WithoutTags(text.substr(from, to - from));
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

class ParagraphTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start();
    game.services.store.SetString("Language", "AR");
    arabic = ShippedTable("AR");
    ReplaceLang(arabic);
  }
  // Each drawn line is a right-to-left line drawn from the left, so read from its right end; the
  // top line must begin the text and the bottom line end it.
  void ExpectReadsInOrder(const platform::Label& label, const std::string& source) {
    const std::vector<std::string> lines = DrawnLines(game.scene(), label);
    ASSERT_GE(lines.size(), 2u) << "the text fits on one line: nothing to put in order";
    const std::string shaped = platform::ShapeArabic(source, {.keepDiacritics = false, .hinduDigits = false});
    // The shaped text holds the paragraph from its last character to its first, so the lines
    // from the bottom up give it back whole.
    std::string bottomUp;
    for (auto line = lines.rbegin(); line != lines.rend(); ++line) bottomUp += *line;
    EXPECT_EQ(bottomUp, shaped);
    EXPECT_TRUE(shaped.ends_with(lines.front())) << "the top line holds the beginning of the text";
  }
  OpenScript& os() { return *game.main().os; }

  Game game;
  Language arabic;
};

TEST_F(ParagraphTest, ANewScrappersDescriptionReadsInOrderOverSeveralLines) {
  os().OpenPanel->SetActive(true);
  os().GetNewScrapper();
  os().NewScrapperPanel->SetActive(true);
  game.runner().RunFrames(1);
  const std::size_t id = static_cast<std::size_t>(os().CurrentScrapper->Id);
  const platform::Label& description = *os().GetedScrapperDescription;
  ExpectReadsInOrder(description, Entry(arabic.ScrappersDescriptions, id));
  EXPECT_GE(DrawnLines(game.scene(), description).size(), 3u);
}

TEST_F(ParagraphTest, TheStarPowerPanelsThreeLinesKeepTheirOrder) {
  GameManager& gm = game.gm();
  gm.ScrapperHave.assign(gm.ScrapperHave.size(), true);
  gm.ScrapperLevel.assign(gm.ScrapperLevel.size(), 11);  // a box can give only star powers now
  gm.SortScrappers();
  os().OpenPanel->SetActive(true);
  os().ScrapperPage();
  game.runner().RunFrames(1);
  const platform::Label& title = *os().StarPowerScrapperName;
  const auto id = static_cast<std::size_t>(std::find(gm.ScrapperStarPower.begin(), gm.ScrapperStarPower.end(), true) -
                                           gm.ScrapperStarPower.begin());
  const auto shaped = [](const std::string& text) { return platform::ShapeArabic(text, {}); };
  EXPECT_EQ(DrawnLines(game.scene(), title),
            (std::vector<std::string>{shaped(Entry(arabic.ScrappersNames, id)), shaped(arabic.STAR_POWER),
                                      shaped(Entry(arabic.ScrappersStarPowers, id))}));
}

TEST_F(ParagraphTest, TheResetWarningReadsInOrderOnceTheLanguageArrives) {
  LanguageController& language = *game.main().language;
  language.OnLanguageChanged();
  game.Object("ResetConfirm").SetActive(true);
  game.runner().RunFrames(1);
  ExpectReadsInOrder(*language.RESET_WARNING, arabic.RESET_WARNING);
}

TEST_F(ParagraphTest, TheDetailScreensStarPowerTextsReadInOrder) {
  ScrapperInfo& info = *game.Object("ScrapperInfo").GetComponent<ScrapperInfo>();
  info.ChangeCurrentBSO(0);
  game.runner().RunFrames(1);
  const std::size_t id = static_cast<std::size_t>(game.gm().BSO.at(0).Id);
  ExpectReadsInOrder(*info.SUPERATTACK, Entry(arabic.SUPERATTACK, id));
  info.GetNewSkin();
  info.NewSkinPanel->SetActive(true);
  game.runner().RunFrames(1);
  ExpectReadsInOrder(*info.GetedScrapperDescription, Entry(arabic.ScrappersStarPowerDesc, id));
}

TEST_F(ParagraphTest, TheSameTextFrameAfterFrameIsLaidOutOnce) {
  ScrapperInfo& info = *game.Object("ScrapperInfo").GetComponent<ScrapperInfo>();
  info.ChangeCurrentBSO(0);
  game.runner().RunFrames(2);
  const std::string once = info.SUPERATTACK->Text();
  const std::size_t logged = game.services.log.lines.size();
  info.ChangeCurrentBSO(0);  // the same scrapper shown again
  game.runner().RunFrames(5);
  EXPECT_EQ(info.SUPERATTACK->Text(), once);
  EXPECT_EQ(game.services.log.lines.size(), logged) << "no line was cut again";
}

TEST_F(ParagraphTest, InAnotherLanguageTheTextStandsAsItIsAndTheFixerRests) {
  os().GetNewScrapper();
  game.runner().RunFrames(1);
  game.services.store.SetString("Language", "EN");
  const Language english = ShippedTable("EN");
  ReplaceLang(english);
  os().GetNewScrapper();
  game.runner().RunFrames(1);
  const platform::Label& description = *os().GetedScrapperDescription;
  const std::size_t id = static_cast<std::size_t>(os().CurrentScrapper->Id);
  EXPECT_EQ(description.Text(), Entry(english.ScrappersDescriptions, id));
  EXPECT_FALSE(description.Owner().GetComponent<TextFixer>()->Enabled());
}

}  // namespace
}  // namespace scrappers
