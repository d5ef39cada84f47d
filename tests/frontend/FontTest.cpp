#include <gtest/gtest.h>

#include <string>

#include "frontend/FontSet.h"

namespace frontend {
namespace {

struct FontCase {
  const char* font;
  const char* file;  // part of the file name
  char32_t sample;
};

TEST(FontTest, EachFontNameHasItsScriptsFamilyInRegularAndBold) {
  FontSet fonts;
  const FontCase cases[] = {
      {"font/latin", "NotoSans-", U'é'},
      {"font/cyrillic", "NotoSans-", U'ж'},
      {"font/arabic", "NotoSansArabic-", U'\uFEBB'},
      {"font/devanagari", "NotoSansDevanagari-", U'ड'},
      {"font/chinese", "NotoSansCJK-", U'箱'},
      {"", "NotoSans-", U'a'},
      {"font/klingon", "NotoSans-", U'a'},
  };
  for (const FontCase& c : cases) {
    for (bool bold : {false, true}) {
      const FaceId face = fonts.Primary({c.font}, bold);
      const std::string& path = fonts.File(face).path;
      EXPECT_NE(path.find(c.file), std::string::npos) << c.font << " " << path;
      EXPECT_EQ(path.find("Bold") != std::string::npos, bold) << c.font << " " << path;
      EXPECT_EQ(fonts.File(face).bold, bold) << c.font;
      EXPECT_TRUE(fonts.Covers(face, c.sample)) << c.font;
    }
  }
}

TEST(FontTest, ACharacterTheFontLacksComesFromOneThatHasIt) {
  FontSet fonts;
  const FaceId latin = fonts.Primary({"font/latin"}, false);
  EXPECT_EQ(fonts.Covering(latin, U'a'), latin);
  for (char32_t cp : {U'箱', U'ड', U'\uFEBB', U'\u0669'}) {
    ASSERT_FALSE(fonts.Covers(latin, cp));
    const FaceId other = fonts.Covering(latin, cp);
    EXPECT_NE(other, latin);
    EXPECT_TRUE(fonts.Covers(other, cp)) << static_cast<unsigned>(cp);
  }
  EXPECT_NE(fonts.File(fonts.Covering(latin, U'箱')).path.find("CJK"), std::string::npos);
  // Nothing has a glyph in the private use plane: the font asked for draws what it can.
  EXPECT_EQ(fonts.Covering(latin, U'\U0010FFFD'), latin);
}

}  // namespace
}  // namespace frontend
