/*
 * Checks the component that shapes Arabic text, breaks it at the label's width and writes the
 * lines back in reverse, each with a line feed. A test sets EnterText and runs a frame, in which
 * the fixer does its work, then reads the label.
 */
#include <gtest/gtest.h>

#include "localisation/TextFixer.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"

namespace scrappers {
namespace {

// One label with a text fixer, on the fixed test metric: 10 characters a line at size 20 in a box
// 100 wide.
class TextFixerTest : public ::testing::Test {
 protected:
  TextFixerTest() {
    object.SetSize({100, 2000});
    label.SetFontSize(20);
    fixer.myText = &label;
  }
  std::string Run(std::string text) {
    fixer.EnterText = std::move(text);
    runner.RunFrames(1);
    return label.Text();
  }
  static std::string Shaped(const std::string& text) { return platform::ShapeArabic(text, {}); }

  platform::TestServices services;
  platform::Scene scene{services.Get()};
  platform::HeadlessRunner runner{scene, services.clock};
  platform::SceneObject& object = scene.CreateObject("paragraph");
  platform::Label& label = object.AddComponent<platform::Label>();
  TextFixer& fixer = object.AddComponent<TextFixer>();
};

TEST_F(TextFixerTest, AShortParagraphIsItsShapedLineAndALineFeed) {
  EXPECT_EQ(Run("باب"), Shaped("باب") + "\n");
}

TEST_F(TextFixerTest, WrappedLinesComeBackLastFirstAndParagraphsInOrder) {
  // Shaped, "ب ب ب ب ب ب" reads the same in both directions; three lines of up to ten characters.
  const std::string paragraph = "بببب بببب بببب";
  const std::string shaped = Shaped(paragraph);
  label.SetText(shaped);
  // The paragraph has 14 characters, so at ten a line it breaks once. The starts are used as byte
  // positions in the shaped text.
  const std::vector<int> starts = label.LineStarts();
  ASSERT_EQ(starts.size(), 2u);
  const std::string top = shaped.substr(0, static_cast<std::size_t>(starts[1]));
  const std::string bottom = shaped.substr(static_cast<std::size_t>(starts[1]));
  // Shaping puts the beginning of the paragraph at the end of the string, so the line laid out
  // last is the one to be read first.
  EXPECT_EQ(Run(paragraph), bottom + "\n" + top + "\n");
  // The reversal stays within a paragraph: the second one still follows the first.
  EXPECT_EQ(Run(paragraph + "\nباب"), bottom + "\n" + top + "\n" + Shaped("باب") + "\n");
}

TEST_F(TextFixerTest, EmptyParagraphsAndTextContributeNothing) {
  EXPECT_EQ(Run(""), "");
  EXPECT_EQ(Run("باب\n\nجرب"), Shaped("باب") + "\n" + Shaped("جرب") + "\n");
}

TEST_F(TextFixerTest, TheSameTextGivesTheSameResultFrameAfterFrame) {
  const std::string once = Run("بببب بببب بببب");
  runner.RunFrames(5);
  EXPECT_EQ(label.Text(), once);
  const std::size_t logged = services.log.lines.size();
  runner.RunFrames(5);
  EXPECT_EQ(services.log.lines.size(), logged);  // nothing was cut again
}

TEST_F(TextFixerTest, AParagraphOfMoreThanThirtyLinesKeepsEveryLine) {
  std::string paragraph;
  // Two words of eight letters and a space make 17 characters, more than the ten that fit. Each
  // word therefore takes its own line, 40 in all.
  for (int i = 0; i < 40; ++i) paragraph += (i ? " " : "") + std::string("بببببببب");
  const std::string result = Run(paragraph);
  EXPECT_EQ(static_cast<int>(std::count(result.begin(), result.end(), '\n')), 40);
  EXPECT_EQ(fixer.FixedText.size(), 40u);
}

}  // namespace
}  // namespace scrappers
