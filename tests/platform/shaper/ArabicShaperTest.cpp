/*
 * Gives ShapeArabic text in reading order and checks the display order it returns for a label
 * drawn left to right. A table pairs inputs with their exact expected output, and both sides go
 * through CodePoints before they are compared. The other two tests check properties instead of
 * fixed results: a sample cut at each byte length comes back unchanged or as valid UTF-8, and text
 * that was already shaped stays as it is when shaped again.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

// Code points, so that a failure shows which presentation form differs.
std::string CodePoints(const std::string& text) {
  std::string out;
  for (const char32_t cp : utf8::Decode(text)) {
    // The longest output, "[10FFFF]", takes eight characters and a terminator, so twelve bytes are
    // enough.
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, cp < 0x80 ? "%c" : "[%04X]", static_cast<unsigned>(cp));
    out += buffer;
  }
  return out;
}

constexpr ShapeOptions kPlain{};
constexpr ShapeOptions kHindu{.hinduDigits = true};
constexpr ShapeOptions kMarks{.keepDiacritics = true};

// The words of the cases and what each shapes to, in display order:
//   باب  -> FE8F FE8E FE91          قوة -> FE93 FEEE FED7        جرب -> FE8F FEAE FE9F
//   إعلان -> FEE5 FEFC FECB FE87     نادر -> FEAD FEA9 FE8E FEE7
#define DOOR "\uFE8F\uFE8E\uFE91"
#define POWER "\uFE93\uFEEE\uFED7"
#define TRY "\uFE8F\uFEAE\uFE9F"
// Five letters give four forms: lam and alef merge into FEFC, the final ligature, because ain
// joins it from before. The ligature does not join onward, so noon stays isolated as FEE5.
#define ADVERT "\uFEE5\uFEFC\uFECB\uFE87"
#define RARE "\uFEAD\uFEA9\uFE8E\uFEE7"

struct DisplayCase {
  const char* what;
  std::string text;
  ShapeOptions options;
  std::string display;
};

TEST(ArabicShaperTest, ShapesTextForALeftToRightLabel) {
  // Inputs hold tags typed mirrored, as ">color=white<". In the first case the last run,
  // ">/color<", comes out first as "</color>", then the word with its letters reversed into FE8F
  // FE8E FE91, then "<color=white>". The order of the runs turns round, while the characters
  // inside a tag keep theirs.
  const DisplayCase cases[] = {
      {"mirrored tags come out working", ">color=white<باب>/color<", kPlain, "</color>" DOOR "<color=white>"},
      {"digits in tags stay Western", "جرب >/color<>/size<إعلان>size=7<>color=#13FF00<", kHindu,
       "<color=#13FF00><size=7>" ADVERT "</size></color> " TRY},
      {"tags without Hindu digits", "جرب >/color<>/size<إعلان>size=7<>color=#13FF00<", kPlain,
       "<color=#13FF00><size=7>" ADVERT "</size></color> " TRY},
      {"number between tags, Hindu", "قوة>color=white<7>/color<", kHindu, "</color>\u0667<color=white>" POWER},
      {"number between tags, Western", "قوة>color=white<7>/color<", kPlain, "</color>7<color=white>" POWER},
      {"a '>' without its '<' is no tag", "باب >size=7", kHindu, "size=\u0667> " DOOR},
      {"word then number, Hindu", "قوة 12", kHindu, "\u0661\u0662 " POWER},
      {"word then number, Western", "قوة 12", kPlain, "12 " POWER},
      {"Arabic-Indic digits keep their order", "قوة \u0661\u0662", kPlain, "\u0661\u0662 " POWER},
      {"count and rarity", "1 / 5  نادر", kHindu, RARE "  \u0661 / \u0665"},
      {"Latin name inside Arabic", "قوة Robo Max باب", kPlain, DOOR " Robo Max " POWER},
      {"brackets around Arabic are mirrored", "باب (قوة)", kPlain, "(" POWER ") " DOOR},
      {"brackets closing a Latin run", "باب Robo (Max)", kPlain, "Robo (Max) " DOOR},
      {"brackets opening a Latin run", "باب (Max) Robo", kPlain, "Robo (Max) " DOOR},
      {"diacritics dropped", "بِنت", kPlain, "\uFE96\uFEE8\uFE91"},
      {"diacritics kept after their letter", "بِنت", kMarks, "\uFE96\uFEE8\uFE91\u0650"},
      {"a mark inside lam-alef, dropped", "لَا", kPlain, "\uFEFB"},
      {"a mark inside lam-alef, kept", "لَا", kMarks, "\uFEFB\u064E"},
      {"tatweel joins", "بـب", kPlain, "\uFE90\u0640\uFE91"},
      {"lines keep their order", ">color=white<باب>/color<\nقوة\n>color=white<جرب>/color<", kPlain,
       "</color>" DOOR "<color=white>\n" POWER "\n</color>" TRY "<color=white>"},
      {"empty lines stay", "\nباب\n\n", kPlain, "\n" DOOR "\n\n"},
      {"empty text", "", kHindu, ""},
      {"Latin unchanged", "Robo Max (12) <b>!</b>", kHindu, "Robo Max (12) <b>!</b>"},
      {"Cyrillic unchanged", "Робот-7, (сила)!", kHindu, "Робот-7, (сила)!"},
      {"plain number unchanged", "12", kHindu, "12"},
      {"mirrored tags around a number alone", ">/color<7>color=white<", kHindu, "<color=white>\u0667</color>"},
      {"malformed byte in Arabic", "باب\xFF", kPlain, "\uFFFD" DOOR},
      {"cut sequence before Arabic", "\xD8باب", kPlain, DOOR "\uFFFD"},
      {"malformed Latin unchanged", "Robo\xC3", kPlain, "Robo\xC3"},
  };
  // EXPECT_EQ lets the loop go on after a failure, so one run reports every case that differs,
  // each under its description.
  for (const DisplayCase& c : cases) {
    EXPECT_EQ(CodePoints(ShapeArabic(c.text, c.options)), CodePoints(c.display)) << c.what;
  }
}

TEST(ArabicShaperTest, AnyCutOfAMixedTextGivesValidText) {
  const std::string text = "جرب >/color<>/size<إعلان (Robo 7)>size=7<\nلَا بِنت ١٢ [x]";
  for (std::size_t length = 0; length <= text.size(); ++length) {
    // The cut counts bytes, not characters, so it can split a letter: length 1 leaves only the
    // first of the two bytes of jeem.
    const std::string cut = text.substr(0, length);
    for (const ShapeOptions options : {kPlain, kHindu, kMarks}) {
      const std::string display = ShapeArabic(cut, options);
      // A cut that comes back untouched may itself end in a broken sequence, so equality is
      // accepted as well as validity. Once the shaper changes the text, the result has to be
      // valid.
      EXPECT_TRUE(display == cut || utf8::Valid(display)) << length;
    }
  }
}

TEST(ArabicShaperTest, ShapingADisplayFormAgainChangesNothing) {
  for (const char* text : {"قوة Robo Max باب", ">/color<لَا 12>color=grey<", "بِنت\nجرب", ">/color<7>color=white<",
                           "صندوق؟ 12",
                           // a letter without presentation forms, alone and among others
                           "\u063Ba", "a\u063B 1", "باب \u063Ba",
                           // a letter with an isolated form only, where it would join
                           "ب\u0677ب",
                           // working tags in a reading-order text, and Latin words between mirrored ones
                           "باب <b>x</b>", ">b<abc>/b<", ">color=red<Robo>/color< 7"}) {
    const std::string once = ShapeArabic(text, {.keepDiacritics = true, .hinduDigits = true});
    // The second call asks for diacritics to be dropped although the first kept them. The fatha
    // left in the shaped lam-alef text must survive, which shows that shaped text is passed
    // through as a whole and not merely shaped to the same letters.
    EXPECT_EQ(ShapeArabic(once, {.keepDiacritics = false, .hinduDigits = true}), once) << text;
  }
}

}  // namespace
}  // namespace platform
