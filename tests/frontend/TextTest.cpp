#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "frontend/Headless.h"
#include "frontend/Pixels.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"

namespace frontend {
namespace {

using platform::SceneObject;
using platform::Vec2;

platform::Label& TextAt(SceneObject& parent, Vec2 at, Vec2 box, std::string text, const char* font, float size) {
  SceneObject& o = parent.AddChild("label");
  o.SetLocalPosition({at.x, at.y, 0});
  o.SetSize(box);
  auto& label = o.AddComponent<platform::Label>();
  label.SetText(std::move(text));
  label.SetFont({font});
  label.SetFontSize(size);
  return label;
}

// The starting bounds are beyond any real column, so the first Add sets both. With nothing added,
// minX stays greater than maxX.
struct Span {
  int count = 0;
  int minX = 1 << 30;
  int maxX = -1;
  void Add(int x) {
    ++count;
    minX = std::min(minX, x);
    maxX = std::max(maxX, x);
  }
};

TEST(TextTest, ARedRunIsDrawnRedBetweenTheWhiteText) {
  Headless h(1080, 1920);  // one output pixel per design pixel
  TextAt(h.Canvas(), {0, 0}, {1000, 200}, "white <color=red>RED</color> white", "font/latin", 90);
  h.driver.RunFrames(1);
  const SurfacePtr pixels = h.front.ReadPixels();
  Span red;
  Span white;
  // The label's box is 1000 by 200 around the middle {540, 960}, so it covers exactly these rows
  // and the columns from 40 up to 1040.
  for (int y = 860; y < 1060; ++y) {
    for (int x = 40; x < 1040; ++x) {
      const platform::Color c = PixelAt(*pixels, x, y);
      // The gap between the limits leaves out the blended pixels at the edges of letters, which
      // are neither clearly red nor clearly white.
      if (c.r > 0.8f && c.g < 0.3f && c.b < 0.3f) red.Add(x);
      if (c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) white.Add(x);
    }
  }
  EXPECT_GT(red.count, 500);
  EXPECT_GT(white.count, 500);
  EXPECT_LT(white.minX, red.minX);
  EXPECT_LT(red.maxX, white.maxX);
}

TEST(TextTest, ALabelIsPaintedOnlyWhenWhatItShowsChanged) {
  Headless h;
  SceneObject& canvas = h.Canvas();
  platform::Label& label = TextAt(canvas, {0, 300}, {600, 100}, "Coins 200", "font/latin", 48);
  h.driver.RunFrames(3);
  // The count runs on over the whole test, so three frames of an unchanged label add one painting,
  // and each check below builds on the one before.
  EXPECT_EQ(h.front.Texts().Painted(), 1u);

  TextAt(canvas, {0, -300}, {600, 100}, "Coins 200", "font/latin", 48);  // the same text elsewhere
  TextAt(canvas, {5000, 0}, {600, 100}, "Far away", "font/latin", 48);   // off the screen
  h.driver.RunFrames(2);
  EXPECT_EQ(h.front.Texts().Painted(), 1u);

  label.SetText("Coins 201");
  h.driver.RunFrames(2);
  EXPECT_EQ(h.front.Texts().Painted(), 2u);
  // The colour is part of what was painted: changing it costs a new painting even though the text
  // is the same.
  label.SetColor({1, 0.8f, 0.2f, 1});
  h.driver.RunFrames(2);
  EXPECT_EQ(h.front.Texts().Painted(), 3u);
}

TEST(TextTest, SizeAndBoldRunsAreDrawnAtTheirSizeAndWeight) {
  Headless h;
  TextPainter& painter = h.front.Painter();
  const auto paint = [&](const char* text) {
    TextRequest request;
    request.text = text;
    request.size = 40;
    return painter.Paint(request);
  };
  const PaintedText plain = paint("Bolt");
  // This run is three times the request's size of 40, so asking for more than twice the plain
  // measures leaves room for rounding.
  const PaintedText big = paint("<size=120>Bolt</size>");
  const PaintedText bold = paint("<b>Bolt</b>");
  EXPECT_GT(big.height, plain.height * 2);
  EXPECT_GT(big.width, plain.width * 2);
  EXPECT_GT(bold.width, plain.width);
  EXPECT_EQ(bold.height, plain.height);
}

TEST(TextTest, OddTextsPaintWithoutFailing) {
  Headless h;
  // Among these are texts with nothing visible, an empty line, a tag around nothing, bytes that
  // are not valid UTF-8 and a private-use character that a font is unlikely to have.
  for (const char* text : {"", " ", "\u200D", "箱\u200B", "a\n\nb", "<color=red></color>", "\xFF\xFE", "\U0010FFFD"}) {
    TextRequest request;
    request.text = text;
    EXPECT_NO_THROW(h.front.Painter().Paint(request)) << text;
  }
}

// The width is that of the label's box, and lines is how many the text must break into there.
struct LayoutCase {
  const char* what;
  std::string text;
  const char* font;
  float size;
  float width;
  bool bold;
  std::size_t lines;
  // Shaping can only make a line narrower than its characters' advances: Devanagari's
  // conjuncts much narrower, kerning a little.
  float narrowest;
};

// The width the layout measured for one line: its characters' advances, without the space it
// broke after.
float MeasuredWidth(FontTextLayout& layout, const platform::Label& label, std::size_t line) {
  // Line starts are byte offsets into the text with its markup, so the cut is made before tags are
  // stripped and characters decoded. The last line has no following start and runs to the end of
  // the text. If the second line of "Level\n12" starts at 6, the first is cut as "Level\n" and
  // measured as "Level".
  const std::vector<int>& starts = label.LineStarts();
  const std::string& text = label.Text();
  const std::size_t begin = static_cast<std::size_t>(starts[line]);
  const std::size_t end = line + 1 < starts.size() ? static_cast<std::size_t>(starts[line + 1]) : text.size();
  std::u32string chars = platform::utf8::Decode(platform::VisibleText(text.substr(begin, end - begin)));
  while (!chars.empty() && (chars.back() == ' ' || chars.back() == '\n')) chars.pop_back();
  float width = 0;
  for (char32_t cp : chars) width += layout.Advance(label.GetFont(), cp, label.DrawnSize());
  return width;
}

TEST(TextTest, TheDrawnLinesAreTheLayoutsLinesAndFitTheirBox) {
  const LayoutCase cases[] = {
      {"Latin", "Open five boxes today and win a brand new scrapper", "font/latin", 40, 500, false, 3, 0.9f},
      {"Latin bold", "Open five boxes today and win a brand new scrapper", "font/latin", 40, 500, true, 3, 0.9f},
      {"Cyrillic", "Откройте пять коробок и получите нового скраппера", "font/cyrillic", 40, 500, false, 3, 0.9f},
      {"Arabic display form", "\uFEAA\uFEF3\uFEAA\uFE9F \uFED5\uFEED\uFEAA\uFEE8\uFEBB \uFEAA\uFEF3\uFEAA\uFE9F",
       "font/arabic", 48, 340, false, 2, 0.9f},
      {"Devanagari", "नया डिब्बा खोलें और नया स्क्रैपर पाएं", "font/devanagari", 40, 400, false, 2, 0.7f},
      {"Chinese", "打开五个箱子就能得到一个新的机器人", "font/chinese", 40, 400, false, 2, 0.9f},
      {"a line feed", "Level\n12", "font/latin", 40, 500, false, 2, 0.9f},
  };
  for (const LayoutCase& c : cases) {
    Headless h(1080, 1920);
    platform::Label& label = TextAt(h.Canvas(), {0, 0}, {c.width, 800}, c.text, c.font, c.size);
    label.bold = c.bold;
    h.driver.RunFrames(1);
    ASSERT_EQ(label.LineStarts().size(), c.lines) << c.what;

    TextRequest request;
    request.text = label.Text();
    request.lineStarts = label.LineStarts();
    request.font = label.GetFont();
    request.size = label.DrawnSize();
    request.bold = label.bold;
    const PaintedText painted = h.front.Painter().Paint(request);
    ASSERT_EQ(painted.lines.size(), c.lines) << c.what;
    // Painted lines go top to bottom, which for a right-to-left paragraph is last line first.
    const std::vector<std::size_t> order = platform::DrawingOrder(label.Text(), label.LineStarts());
    for (std::size_t i = 0; i < c.lines; ++i) {
      const float drawn = static_cast<float>(painted.lines[i].width);
      const float measured = MeasuredWidth(h.front.Layout(), label, order[i]);
      EXPECT_LE(drawn, c.width + 1) << c.what << " line " << i;
      EXPECT_LE(drawn, measured + 2) << c.what << " line " << i;
      EXPECT_GE(drawn, measured * c.narrowest) << c.what << " line " << i;
    }
  }
}

// The rows of a label's drawn letters: from the highest to the lowest row with ink in it, and
// the rows that hold at least a fifth of the fullest row's ink (the letters' body).
struct Ink {
  int height = 0;
  int body = 0;
};

Ink InkOf(const SDL_Surface& pixels, Vec2 centre, Vec2 box) {
  const int left = static_cast<int>(540 + centre.x - box.x / 2);
  const int top = static_cast<int>(960 - centre.y - box.y);  // room above and below the box
  std::vector<int> rows;
  for (int y = top; y < top + 2 * static_cast<int>(box.y); ++y) {
    int count = 0;
    for (int x = left; x < left + static_cast<int>(box.x); ++x)
      if (PixelAt(pixels, x, y).r > 0.5f) ++count;
    rows.push_back(count);
  }
  Ink ink;
  const int fullest = *std::max_element(rows.begin(), rows.end());
  int first = -1;
  int last = -1;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    if (rows[static_cast<std::size_t>(i)] == 0) continue;
    if (first < 0) first = i;
    last = i;
    if (rows[static_cast<std::size_t>(i)] * 5 >= fullest) ++ink.body;
  }
  ink.height = first < 0 ? 0 : last - first + 1;
  return ink;
}

TEST(TextTest, ScriptsLookAsTallAsLatinInTheSameLabel) {
  struct Script {
    const char* code;
    const char* font;
    std::string shortLetters;  // neither rising nor descending
    std::string tallLetters;
    std::string music;  // the settings' first caption in that language
  };
  const Script scripts[] = {
      {"EN", "font/latin", "mnxz", "Hhkf", "Music"},
      {"AR", "font/arabic", "\uFEB4\uFEE4\uFEBC\uFECC\uFEA4", "\uFE8E\uFEE0",
       platform::ShapeArabic("\u0627\u0644\u0645\u0648\u0633\u064a\u0642\u0649", {})},
      {"HI", "font/devanagari", "\u0915\u092E\u0928", "\u0908", "\u0938\u0902\u0917\u0940\u0924"},
      {"ZH", "font/chinese", "\u53E3\u65E5", "\u56FD", "\u97f3\u6a02"},
  };
  // Drawn in a label of the game's size and box, as the settings' captions and the nickname are.
  const auto draw = [](const std::string& text, const char* font, Vec2 box, float* drawnSize = nullptr) {
    Headless h(1080, 1920);
    platform::Label& label = TextAt(h.Canvas(), {0, 0}, box, text, font, 46);
    label.SetMinFontSize(46 * 0.55f);
    h.driver.RunFrames(1);
    if (drawnSize) *drawnSize = label.DrawnSize();
    return InkOf(*h.front.ReadPixels(), {0, 0}, box).height;
  };
  const auto letters = [&](const Script& s) {
    return (draw(s.shortLetters, s.font, {480, 80}) + draw(s.tallLetters, s.font, {480, 80})) / 2.0f;
  };
  const float latinLetters = letters(scripts[0]);
  const int latinMusic = draw(scripts[0].music, scripts[0].font, {480, 80});
  const int latinName = draw("Rookie", scripts[0].font, {340, 64});
  for (const Script& s : scripts) {
    // The script's letters, short and tall, stand as tall as Latin's; Arabic's are not much
    // taller either, Devanagari's and Chinese's keep their own size.
    const float ratio = letters(s) / latinLetters;
    EXPECT_GE(ratio, 0.93f) << s.code;
    if (s.code == std::string("AR")) {
      EXPECT_LE(ratio, 1.1f) << s.code;
    }
    // The same label in that language: nothing shrinks Arabic to fit its line, and a Latin
    // nickname keeps its size in every script's font.
    float size = 0;
    EXPECT_GE(draw(s.music, s.font, {480, 80}, &size), latinMusic * 0.95f) << s.code;
    EXPECT_FLOAT_EQ(size, 46) << s.code;
    EXPECT_GE(draw("Rookie", s.font, {340, 64}), latinName * 0.95f) << s.code;
  }
}

}  // namespace
}  // namespace frontend
