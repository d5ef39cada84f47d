// The shaper checked against Unicode's own character data (Debian package unicode-data).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Utf8.h"

namespace platform {
namespace {

// Both files have to be installed on the machine. The tests assert Tables().Loaded() first and
// name these paths when it fails.
constexpr const char* kArabicShapingPath = "/usr/share/unicode/ArabicShaping.txt";
constexpr const char* kUnicodeDataPath = "/usr/share/unicode/UnicodeData.txt";
constexpr char32_t kBeh = 0x0628;
constexpr char32_t kLam = 0x0644;

// The values index Forms and also the parallel arrays of inputs, expected results and names in the
// letter test, so their order must match there.
enum Position { kIsolated, kFinal, kInitial, kMedial };
using Forms = std::array<char32_t, 4>;  // by Position; 0 where Unicode lists none

// Splits a line at semicolons and trims spaces from each field, so "0628; BEH; D; BEH" gives
// "0628", "BEH", "D" and "BEH". An empty line gives no fields at all, which callers catch by
// checking the count.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::stringstream stream(line);
  for (std::string field; std::getline(stream, field, ';');) {
    const auto first = field.find_first_not_of(' ');
    const auto last = field.find_last_not_of(' ');
    // A field that is blank throughout has no first character to cut from, so it is stored as an
    // empty string and still holds its place in the numbering.
    fields.push_back(first == std::string::npos ? "" : field.substr(first, last - first + 1));
  }
  return fields;
}

// std::stoul throws when the text does not start with a hexadecimal number, so a malformed data
// line ends the test with an exception instead of adding a wrong entry.
char32_t Hex(const std::string& digits) { return static_cast<char32_t>(std::stoul(digits, nullptr, 16)); }

// Unicode's joining types, general categories and Arabic presentation forms, read once and then
// only queried. Expected results in the tests come from here, which keeps them independent of the
// shaper's own tables.
class UnicodeTables {
 public:
  // A file that cannot be opened makes its loop end at once and leaves its maps empty; nothing is
  // thrown, and Loaded() reports it.
  UnicodeTables() {
    std::ifstream shaping(kArabicShapingPath);
    for (std::string line; std::getline(shaping, line);) {
      // Without a '#', find returns npos and the whole line is kept. A line that is only a comment
      // becomes empty and fails the field count below.
      line = line.substr(0, line.find('#'));
      const auto fields = Fields(line);
      if (fields.size() >= 3) listedJoining_[Hex(fields[0])] = fields[2].at(0);
    }
    std::ifstream data(kUnicodeDataPath);
    for (std::string line; std::getline(data, line);) {
      const auto fields = Fields(line);
      // Field 2 is the general category and field 5 the decomposition, so at least six fields are
      // needed before either is read.
      if (fields.size() < 6) continue;
      const char32_t cp = Hex(fields[0]);
      category_[cp] = fields[2];
      ReadPresentationForm(cp, fields[5]);
    }
  }

  bool Loaded() const { return !listedJoining_.empty() && !forms_.empty(); }

  // Joining type letter (U, R, D, C, T, L); unlisted marks and format characters are
  // transparent and everything else unlisted does not join.
  char JoiningType(char32_t cp) const {
    // A listed type wins over the category; the category decides only for characters the shaping
    // file leaves out. The fatha, 064E, is unlisted and of category Mn, so it gives 'T', while a
    // space gives 'U'.
    if (const auto it = listedJoining_.find(cp); it != listedJoining_.end()) return it->second;
    const auto category = category_.find(cp);
    const bool transparent = category != category_.end() &&
                             (category->second == "Mn" || category->second == "Me" || category->second == "Cf");
    return transparent ? 'T' : 'U';
  }

  // The key is the whole decomposition: one code point for a letter, two for a lam-alef ligature.
  // The result is 0 both when the key is unknown and when only this position has no form.
  char32_t Form(const std::u32string& letters, Position position) const {
    const auto it = forms_.find(letters);
    return it == forms_.end() ? 0 : it->second[position];
  }

  std::set<char32_t> ArabicLettersWithForms() const {
    std::set<char32_t> letters;
    for (const auto& [source, forms] : forms_) {
      // Sources of several code points are ligatures and are left out here, as are letters outside
      // the Arabic block.
      if (source.size() == 1 && source[0] >= 0x0600 && source[0] <= 0x06FF) letters.insert(source[0]);
    }
    return letters;
  }

 private:
  // Reverses a decomposition into a lookup by source. For FE91 the field reads "<initial> 0628",
  // so the entry for beh gets FE91 at kInitial; for FEFB it reads "<isolated> 0644 0627", which
  // files the ligature under lam and alef together.
  void ReadPresentationForm(char32_t cp, const std::string& decomposition) {
    static const std::map<std::string, Position> kTags{
        {"<isolated>", kIsolated}, {"<final>", kFinal}, {"<initial>", kInitial}, {"<medial>", kMedial}};
    std::stringstream stream(decomposition);
    std::string tag;
    stream >> tag;
    const auto position = kTags.find(tag);
    // Empty fields, plain decompositions and other tags such as <compat> do not describe a joining
    // position and are skipped.
    if (position == kTags.end()) return;
    std::u32string source;
    for (std::string digits; stream >> digits;) source += Hex(digits);
    // A new map entry starts with four zeros, so positions that no line fills keep meaning "no
    // form".
    forms_[source][position->second] = cp;
  }

  std::map<char32_t, char> listedJoining_;
  std::map<char32_t, std::string> category_;
  std::map<std::u32string, Forms> forms_;
};

// The files are parsed on the first call, and the tests share that one copy.
const UnicodeTables& Tables() {
  static const UnicodeTables tables;
  return tables;
}

// Gives text such as "FE8F FE91", so that a failed comparison prints code points instead of joined
// glyphs.
std::string HexList(const std::u32string& text) {
  std::string out;
  for (const char32_t cp : text) {
    char buffer[12];
    std::snprintf(buffer, sizeof buffer, "%s%04X", out.empty() ? "" : " ", static_cast<unsigned>(cp));
    out += buffer;
  }
  return out;
}

std::string Shape(const std::u32string& text, ShapeOptions options = {}) {
  return HexList(utf8::Decode(ShapeArabic(utf8::Encode(text), options)));
}

// Before and after are meant in reading order. Alef has type R: it joins the letter before it but
// not the one after. Types U and T give false in both functions.
bool JoinsBefore(char type) { return type == 'R' || type == 'D' || type == 'C'; }
bool JoinsAfter(char type) { return type == 'D' || type == 'C'; }

// Unicode's form of `letter` when joined as given; its isolated form where Unicode has no such
// form (so that no shapeable letter is left for a second shaping), the letter itself without one.
char32_t UnicodeForm(char32_t letter, bool joinedBefore, bool joinedAfter) {
  const Position position = joinedBefore && joinedAfter ? kMedial
                            : joinedAfter              ? kInitial
                            : joinedBefore             ? kFinal
                                                       : kIsolated;
  // For alef joined only from before, the position is kFinal and the result FE8E. A letter with an
  // isolated form only, such as 0677, gives 0 here and falls through to that form.
  const char32_t form = Tables().Form(std::u32string(1, letter), position);
  if (form != 0) return form;
  const char32_t isolated = Tables().Form(std::u32string(1, letter), kIsolated);
  return isolated != 0 ? isolated : letter;
}

TEST(ArabicShaperUnicodeTest, LettersTakeUnicodesPresentationFormInEveryPosition) {
  ASSERT_TRUE(Tables().Loaded()) << "needs " << kArabicShapingPath << " and " << kUnicodeDataPath;
  std::set<char32_t> letters = Tables().ArabicLettersWithForms();
  ASSERT_FALSE(letters.empty());
  // Adds the letters of this range that have no presentation forms, such as 063B. UnicodeForm
  // returns these unchanged, so the test also checks that the shaper leaves them alone.
  for (char32_t cp = 0x0621; cp <= 0x064A; ++cp) letters.insert(cp);

  for (const char32_t letter : letters) {
    const char type = Tables().JoiningType(letter);
    const bool right = JoinsBefore(type);
    const bool left = JoinsAfter(type);
    // Beh joins both ways, so it shows whether the letter joins it; the result reads right to left.
    const std::u32string expected[] = {
        {UnicodeForm(letter, false, false)},
        {UnicodeForm(letter, right, false), UnicodeForm(kBeh, false, right)},
        {UnicodeForm(kBeh, left, false), UnicodeForm(letter, false, left)},
        {UnicodeForm(kBeh, left, false), UnicodeForm(letter, right, left), UnicodeForm(kBeh, false, right)},
    };
    // Each input stands at the index of its expected result above. For alef, right is true and
    // left false, so beh, alef, beh must give FE8F FE8E FE91: the last beh isolated, alef final
    // and the first beh initial.
    const std::u32string input[] = {{letter}, {kBeh, letter}, {letter, kBeh}, {kBeh, letter, kBeh}};
    const char* names[] = {"isolated", "final", "initial", "medial"};
    for (int position = kIsolated; position <= kMedial; ++position) {
      EXPECT_EQ(Shape(input[position]), HexList(expected[position]))
          << HexList({letter}) << " (joining type " << type << ") " << names[position];
    }
  }
}

// Beh around a character shows how it joins: whether beh before it takes a joined form,
// whether beh after it does, and whether beh joins across it (a transparent mark).
TEST(ArabicShaperUnicodeTest, EveryCharacterJoinsAsItsUnicodeJoiningType) {
  ASSERT_TRUE(Tables().Loaded()) << "needs " << kArabicShapingPath << " and " << kUnicodeDataPath;
  struct Behaviour {
    std::u32string around;  // beh forms in "beh x beh"
    std::u32string before;  // beh form in "beh x"
    std::u32string after;   // beh form in "x beh"
  };
  // The forms stand in reading order. D and C look the same to their neighbours and so share one
  // row's values. With T the two behs join each other across the mark, but a beh beside the mark
  // alone stays isolated.
  const std::map<char, Behaviour> kByType{
      {'U', {{0xFE8F, 0xFE8F}, {0xFE8F}, {0xFE8F}}},
      {'R', {{0xFE91, 0xFE8F}, {0xFE91}, {0xFE8F}}},
      {'D', {{0xFE91, 0xFE90}, {0xFE91}, {0xFE90}}},
      {'C', {{0xFE91, 0xFE90}, {0xFE91}, {0xFE90}}},
      {'T', {{0xFE91, 0xFE90}, {0xFE8F}, {0xFE8F}}},
  };
  // Walks the shaped text backwards to get reading order again and keeps only beh's four forms, so
  // whatever the tested character became does not matter. Marks are kept, so beh has to join
  // across a mark that is still in the text.
  const auto behForms = [](const std::u32string& text) {
    const std::u32string shaped = utf8::Decode(ShapeArabic(utf8::Encode(text), {.keepDiacritics = true}));
    std::u32string forms;
    for (auto it = shaped.rbegin(); it != shaped.rend(); ++it) {
      if (*it >= 0xFE8F && *it <= 0xFE92) forms += *it;
    }
    return HexList(forms);
  };
  const std::pair<char32_t, char32_t> ranges[] = {
      {0x0600, 0x06FF}, {0x0750, 0x077F}, {0x0300, 0x036F}, {0x2000, 0x206F}, {0xFE00, 0xFE0F}, {0xFEFF, 0xFEFF}};
  for (const auto& [first, last] : ranges) {
    for (char32_t cp = first; cp <= last; ++cp) {
      if (cp == kBeh) continue;  // its forms would mix with its neighbours'; the letter test covers it
      const char type = Tables().JoiningType(cp);
      // Stops the test with the character's name if its type has no row; the lookup by at() below
      // would otherwise throw without saying which character it was.
      ASSERT_TRUE(kByType.count(type)) << HexList({cp}) << " has joining type " << type;
      const Behaviour& expected = kByType.at(type);
      EXPECT_EQ(behForms({kBeh, cp, kBeh}), HexList(expected.around)) << HexList({cp}) << " type " << type;
      EXPECT_EQ(behForms({kBeh, cp}), HexList(expected.before)) << HexList({cp}) << " type " << type;
      EXPECT_EQ(behForms({cp, kBeh}), HexList(expected.after)) << HexList({cp}) << " type " << type;
    }
  }
}

TEST(ArabicShaperUnicodeTest, LamAlefBecomesUnicodesLigatureIsolatedOrFinal) {
  ASSERT_TRUE(Tables().Loaded()) << "needs " << kArabicShapingPath << " and " << kUnicodeDataPath;
  std::vector<char32_t> alefs;
  // The alefs are found in the data: they join only the letter before them and form an isolated
  // ligature with lam.
  for (char32_t cp = 0x0600; cp <= 0x06FF; ++cp) {
    if (Tables().JoiningType(cp) == 'R' && Tables().Form({kLam, cp}, kIsolated) != 0) alefs.push_back(cp);
  }
  ASSERT_FALSE(alefs.empty());
  const char32_t behInitial = UnicodeForm(kBeh, false, true);
  const char32_t behIsolated = UnicodeForm(kBeh, false, false);
  for (const char32_t alef : alefs) {
    const char32_t isolated = Tables().Form({kLam, alef}, kIsolated);
    const char32_t final = Tables().Form({kLam, alef}, kFinal);
    EXPECT_EQ(Shape({kLam, alef}), HexList({isolated})) << HexList({alef});
    // With a beh in front the ligature turns final. For plain alef the result is FEFC FE91, the
    // ligature first because display order puts the end of the word on the left.
    EXPECT_EQ(Shape({kBeh, kLam, alef}), HexList({final, behInitial})) << HexList({alef});
    // Like the alef it ends with, the ligature does not join the letter after it.
    EXPECT_EQ(Shape({kLam, alef, kBeh}), HexList({behIsolated, isolated})) << HexList({alef});
  }
}

}  // namespace
}  // namespace platform
