/*
 * Checks how marked-up text becomes runs, how runs are laid out in lines, and how raw UTF-8 bytes
 * are decoded. Most tests are tables of a text and the result expected for it, with the text
 * printed on failure. The layout tests use a fixed metric at size 1, so a box width reads as a
 * number of characters. Offsets in the results are byte offsets into the source, tags included,
 * which is why they differ from the count of visible characters.
 */
#include <gtest/gtest.h>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

struct RunCase {
  const char* text;
  std::vector<std::string> runs;
};

TEST(RichTextTest, SplitsRunsAndKeepsMalformedTagsAsText) {
  const RunCase cases[] = {
      {"plain", {"plain"}},
      {"<color=white>Bolt</color> x12", {"Bolt", " x12"}},
      {"<size=7><color=#13FF00>ADS</color></size>", {"ADS"}},
      {"<color=zzz>odd</color>", {"<color=zzz>odd</color>"}},
      {"a </color> b", {"a </color> b"}},
      {"<color=white", {"<color=white"}},
      {"<b>open to the end", {"open to the end"}},
      {">color=white<mirrored>/color<", {">color=white<mirrored>/color<"}},
      {"1 < 2 > 0", {"1 < 2 > 0"}},
  };
  // The source text is streamed into each failure, since a mismatch of two string vectors does not
  // tell which row it came from.
  for (const auto& c : cases) {
    std::vector<std::string> runs;
    for (const auto& run : ParseRichText(c.text)) runs.push_back(run.text);
    EXPECT_EQ(runs, c.runs) << c.text;
  }
}

// The text gives four runs: "Got ", "12", the lone space between the two tagged parts, and "gems".
// The inner colour of the last run adds to the size around it, so runs[3] carries both.
TEST(RichTextTest, RunsCarryColourSizeAndTheirPlaceInTheSource) {
  const std::string text = "Got <color=#FF8000>12</color> <size=20><color=yellow>gems</color></size>";
  const auto runs = ParseRichText(text);
  ASSERT_EQ(runs.size(), 4u);
  EXPECT_FALSE(runs[0].color);
  ASSERT_TRUE(runs[1].color);
  EXPECT_FLOAT_EQ(runs[1].color->g, 128.0f / 255.0f);
  // The offset counts the tag before the run: four bytes of "Got " and fifteen of the colour tag
  // put "12" at byte 19.
  EXPECT_EQ(text.substr(runs[1].sourceBegin, 2), "12");
  EXPECT_EQ(*runs[3].size, 20);
  EXPECT_EQ(*runs[3].color, (Color{1, 1, 0, 1}));
  EXPECT_EQ(VisibleText(text), "Got 12 gems");
  // Eight hex digits carry alpha in the last pair.
  EXPECT_EQ(*ParseRichText("<color=#11223380>x</color>")[0].color, (Color{0x11 / 255.0f, 0x22 / 255.0f, 0x33 / 255.0f, 0x80 / 255.0f}));
}

// The starts are byte offsets of the first character of each line, and even an empty text has one
// line, at 0.
struct WrapCase {
  const char* text;
  float width;  // in characters of the fixed metric
  std::vector<int> starts;
};

// Tags take no width but count in the offsets: the red "one" with its tags fills bytes 0 to 21 and
// the space is byte 22, so "two" starts at 23. In the Chinese row four characters of three bytes
// each fill the first line, so the second starts at 12.
TEST(TextLayoutTest, WrapsGreedilyAtSpacesLineFeedsAndLongWords) {
  FixedMetricLayout layout(1.0f);  // one unit per character at size 1
  const WrapCase cases[] = {
      {"", 10, {0}},
      {"short", 10, {0}},
      {"one two three", 8, {0, 8}},
      {"one\ntwo", 10, {0, 4}},
      {"abcdefghij", 4, {0, 4, 8}},
      {"<color=red>one</color> two", 4, {0, 23}},
      {"一二三四五六", 4, {0, 12}},
  };
  for (const auto& c : cases) {
    const auto lines = layout.Lay({c.text, {}, 1, {c.width, 100}, true, 0});
    EXPECT_EQ(lines.starts, c.starts) << c.text;
  }
}

// The caption has 14 characters, 140 units wide at size 10 in a box of 100. One line fits from
// 100/14, about 7.14, downwards, and 5 is the floor given as the last argument.
TEST(TextLayoutTest, ShrinksToFitWhenAllowed) {
  FixedMetricLayout layout(1.0f, 1.0f);
  const auto lines = layout.Lay({"a long caption", {}, 10, {100, 10}, true, 5});
  EXPECT_EQ(lines.starts.size(), 1u);
  EXPECT_LE(lines.size, 100.0f / 14.0f);
  EXPECT_GE(lines.size, 5);
}

TEST(TextLayoutTest, ARightToLeftParagraphFillsItsLinesFromItsEndAndIsDrawnLastLineFirst) {
  FixedMetricLayout layout(1.0f);
  // Display form of a reversed Arabic text: "ﺏﺏ ﺏﺏ ﺏﺏ" read from the right.
  const std::string text = "\uFE8F\uFE8F \uFE8F\uFE8F \uFE8F\uFE8F\nRobo Max";
  const auto lines = layout.Lay({text, {}, 1, {5, 100}, true, 0});
  // From the end: the last two words fill the first line read (drawn on top); the word left over
  // goes below; the Latin paragraph after keeps its usual order.
  ASSERT_EQ(lines.starts.size(), 4u);
  EXPECT_EQ(lines.starts[1], 6);  // at the space after the first word (three bytes a letter)
  EXPECT_EQ(DrawingOrder(text, lines.starts), (std::vector<std::size_t>{1, 0, 2, 3}));
}

TEST(TextLayoutTest, RightToLeftParagraphsKeepTheirOrderWhenALineBeginsWithATag) {
  FixedMetricLayout layout(1.0f);
  const std::string text = "<color=white>\uFE8F\uFE8F</color>\n\uFE8F \uFE8F\n<color=white>\uFE8F</color>";
  const auto lines = layout.Lay({text, {}, 1, {50, 100}, true, 0});
  ASSERT_EQ(lines.starts.size(), 3u);
  EXPECT_EQ(DrawingOrder(text, lines.starts), (std::vector<std::size_t>{0, 1, 2}));
}

TEST(Utf8Test, WalksAnyBytesAndCountsUtf16Units) {
  // The literal is split before "b" because b is a hex digit and would otherwise be read as part
  // of the \xFF escape.
  EXPECT_EQ(utf8::Decode("a\xFF" "b"), U"a\uFFFDb");
  EXPECT_FALSE(utf8::Valid("\xC3"));
  EXPECT_TRUE(utf8::Valid("شكرا 😀"));
  // The emoji lies outside the 16-bit range and takes a surrogate pair, so it adds two units to
  // the one of "a".
  EXPECT_EQ(utf8::Utf16Length("a😀"), 3u);
  EXPECT_EQ(utf8::Encode(utf8::Decode("नमस्ते")), "नमस्ते");
}

}  // namespace
}  // namespace platform
