/*
 * Checks that a font name and a weight lead to the right font file, and that a character the
 * chosen face lacks is drawn from another that has it. The tests run twice, once with the
 * machine's fontconfig setup and once with a configuration written for the test whose cache folder
 * starts empty. The fixture sets that up through an environment variable, which must be in place
 * before a test creates its FontSet.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "frontend/FontSet.h"
#include "support/TempFolder.h"

namespace frontend {
namespace {

// The fonts found with fontconfig's caches of the machine, and with none at all (as before
// fc-cache has run): the same faces either way.
class FontTest : public ::testing::TestWithParam<bool> {
 protected:
  FontTest() {
    if (!GetParam()) return;
    const char* before = std::getenv("FONTCONFIG_FILE");
    // Copied into a string, because the pointer from getenv may no longer hold the old value once
    // setenv has run.
    if (before) previous_ = before;
    const auto file = folder_ / "fonts.conf";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the variable points to it.
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig><dir>/usr/share/fonts</dir><cachedir>"
                        << (folder_ / "cache").string()
                        << "</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>\n";
    setenv("FONTCONFIG_FILE", file.c_str(), 1);
  }
  // Puts the variable back as it was, unset if it had been unset, so later tests in the process
  // are not affected. This happens before the folder member is destroyed, while the path is still
  // valid.
  ~FontTest() override {
    if (!GetParam()) return;
    if (previous_)
      setenv("FONTCONFIG_FILE", previous_->c_str(), 1);
    else
      unsetenv("FONTCONFIG_FILE");
  }

 private:
  support::TempFolder folder_;
  std::optional<std::string> previous_;
};

struct FontCase {
  const char* font;
  // The hyphen matters: NotoSans- does not match NotoSansArabic- or the other script families.
  const char* file;  // part of the file name
  char32_t sample;
};

// An empty or unknown font name must fall back to the Latin family, as the last two rows show.
TEST_P(FontTest, EachFontNameHasItsScriptsFamilyInRegularAndBold) {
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

TEST_P(FontTest, ACharacterTheFontLacksComesFromOneThatHasIt) {
  FontSet fonts;
  const FaceId latin = fonts.Primary({"font/latin"}, false);
  // A face that has the character is returned itself, so no needless switch of font takes place.
  EXPECT_EQ(fonts.Covering(latin, U'a'), latin);
  for (char32_t cp : {U'箱', U'ड', U'\uFEBB', U'\u0669'}) {
    // Makes sure the Latin face really lacks the sample; otherwise the fallback below would not be
    // exercised.
    ASSERT_FALSE(fonts.Covers(latin, cp));
    const FaceId other = fonts.Covering(latin, cp);
    EXPECT_NE(other, latin);
    EXPECT_TRUE(fonts.Covers(other, cp)) << static_cast<unsigned>(cp);
  }
  EXPECT_NE(fonts.File(fonts.Covering(latin, U'箱')).path.find("CJK"), std::string::npos);
  // Nothing has a glyph in the private use plane: the font asked for draws what it can.
  EXPECT_EQ(fonts.Covering(latin, U'\U0010FFFD'), latin);
}

// Runs the tests for both values and gives the runs readable names: true is the one with the empty
// cache.
INSTANTIATE_TEST_SUITE_P(Caches, FontTest, ::testing::Bool(),
                         [](const auto& cold) { return cold.param ? "NoFontCache" : "MachineFontCache"; });

}  // namespace
}  // namespace frontend
