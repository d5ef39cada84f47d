// The seven shipped language files: their form, and that each one is a translation of its own.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "localisation/Lang.h"
#include "localisation/Language.h"
#include "platform/json/Json.h"
#include "platform/ui/Label.h"
#include "platform/ui/Utf8.h"
#include "state/ContentLoader.h"
#include "support/GameFixture.h"

namespace scrappers {
namespace {

using platform::json::Json;

// Each code is a file's base name under Languages. The loops over this list cover a new language
// only once its code stands here; the loading test has a list of its own, paired with fonts.
const char* const kCodes[] = {"FR", "ES", "RU", "ZH", "HI", "AR", "EN"};

// Opened as binary so that the mark and the line ends arrive byte for byte. A file that cannot be
// opened gives an empty string, not an error, which the first test's size check catches.
std::string ReadFile(const std::string& code) {
  std::ifstream in(std::string(SCRAPPERS_DATA_DIR) + "/Languages/" + code + ".json", std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct Key {
  std::string name;
  std::size_t count;  // 0 for a single text
};

// The table's ninety-two keys, then our own.
std::vector<Key> Keys() {
  std::vector<Key> keys;
#define SCRAPPERS_ARRAY_KEY(name, count) keys.push_back({#name, count});
#define SCRAPPERS_TEXT_KEY(name) keys.push_back({#name, 0});
  // The order of these four lists is the order each file must keep, since the first test compares
  // names by position.
  SCRAPPERS_LANGUAGE_ARRAYS(SCRAPPERS_ARRAY_KEY)
  SCRAPPERS_LANGUAGE_TEXTS(SCRAPPERS_TEXT_KEY)
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_TEXT_KEY)
  SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_ARRAY_KEY)
#undef SCRAPPERS_ARRAY_KEY
#undef SCRAPPERS_TEXT_KEY
  return keys;
}

// Counts the same own lists that Keys() expands, so a new key of our own raises both sides of the
// size check, while one added to or lost from the table's lists breaks the fixed ninety-two.
std::size_t OwnKeyCount() {
  std::size_t count = 0;
#define SCRAPPERS_COUNT_KEY(name) ++count;
#define SCRAPPERS_COUNT_ARRAY_KEY(name, entries) ++count;
  SCRAPPERS_LANGUAGE_OWN_TEXTS(SCRAPPERS_COUNT_KEY)
  SCRAPPERS_LANGUAGE_OWN_ARRAYS(SCRAPPERS_COUNT_ARRAY_KEY)
#undef SCRAPPERS_COUNT_KEY
#undef SCRAPPERS_COUNT_ARRAY_KEY
  return count;
}

// Every opening tag closed in order; a text with none is balanced too.
bool TagsBalanced(const std::string& text) {
  std::vector<std::string> open;
  for (std::size_t at = text.find('<'); at != std::string::npos; at = text.find('<', at + 1)) {
    const std::size_t end = text.find('>', at);
    if (end == std::string::npos) return false;
    std::string tag = text.substr(at + 1, end - at - 1);
    if (!tag.empty() && tag[0] == '/') {
      // Only the tag opened last may close: with b and then i open, a closing b meets i on top of
      // the stack and fails.
      if (open.empty() || open.back() != tag.substr(1)) return false;
      open.pop_back();
    } else {
      // The part from '=' on is dropped, so size=20 is kept as size and its closing tag matches.
      // Without '=' find gives npos, and substr keeps the whole tag.
      open.push_back(tag.substr(0, tag.find('=')));
    }
  }
  return open.empty();
}

// Needs at least three bytes, as the start moves past the mark without looking at it.
Json Parsed(const std::string& code) {
  const std::string bytes = ReadFile(code);
  return Json::parse(bytes.begin() + 3, bytes.end());
}

TEST(LanguageFilesTest, EachFileHasTheMarkAndEveryKeyInOrderWithTextsInEveryEntry) {
  const std::vector<Key> keys = Keys();
  ASSERT_EQ(keys.size(), 92u + OwnKeyCount()) << "the table's ninety-two keys, then our own";
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    const std::string bytes = ReadFile(code);
    ASSERT_GT(bytes.size(), 3u);
    EXPECT_EQ(bytes.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_TRUE(platform::utf8::Valid(bytes));
    const Json file = Parsed(code);
    ASSERT_TRUE(file.is_object());
    // Must stop the test on a mismatch: the loop below indexes keys by position and would run past
    // their end if the file held more.
    ASSERT_EQ(file.size(), keys.size());
    std::size_t i = 0;
    for (const auto& [name, value] : file.items()) {
      const Key& key = keys[i++];
      EXPECT_EQ(name, key.name);
      // An ASSERT inside a lambda leaves only the lambda, so a value that is not a text skips its
      // own further checks and the loop still reaches the next key.
      const auto check = [&](const Json& text) {
        ASSERT_TRUE(text.is_string()) << name;
        const std::string s = text.get<std::string>();
        EXPECT_FALSE(s.empty()) << name;
        EXPECT_TRUE(TagsBalanced(s)) << name << ": " << s;
      };
      if (key.count == 0) {
        check(value);
      } else {
        ASSERT_TRUE(value.is_array()) << name;
        EXPECT_EQ(value.size(), key.count) << name;
        for (const Json& text : value) check(text);
      }
    }
    const ParsedLanguage parsed = ParseLanguage(std::string_view(bytes).substr(3));
    EXPECT_EQ(parsed.table.ScrappersNames.size(), 68u);
    EXPECT_TRUE(parsed.refused.empty());
  }
}

// Twelve looks a scrapper, each named with the scrapper's own name in that language, none twice;
// the English ones are the content's.
TEST(LanguageFilesTest, EverySkinNameBelongsToItsScrapperInEveryLanguage) {
  const Content content = LoadContent(std::filesystem::path(SCRAPPERS_DATA_DIR) / "content");
  for (const char* code : kCodes) {
    SCOPED_TRACE(code);
    const std::string bytes = ReadFile(code);
    const Language table = ParseLanguage(std::string_view(bytes).substr(3)).table;
    // The skin names are one flat list, a block of kPowerLevels for each scrapper. The size is
    // asserted first because the iterators below are not range-checked.
    ASSERT_EQ(table.ScrappersSkinNames.size(), content.Scrappers.size() * kPowerLevels);
    for (const ScrapperSO& s : content.Scrappers) {
      const std::string& name = table.ScrappersNames.at(static_cast<std::size_t>(s.Id));
      // The block is found by Id, not by place in the content: with twelve looks each, Id 3 takes
      // entries 36 to 47.
      const auto first = table.ScrappersSkinNames.begin() + static_cast<std::ptrdiff_t>(s.Id) * kPowerLevels;
      const std::vector<std::string> looks(first, first + kPowerLevels);
      for (const std::string& look : looks) EXPECT_NE(look.find(name), std::string::npos) << look << " for " << name;
      // The set drops repeats, so two equal looks leave it one short.
      EXPECT_EQ(std::set<std::string>(looks.begin(), looks.end()).size(), kPowerLevels) << name;
      if (std::string(code) == "EN") {
        EXPECT_EQ(looks, s.SkinName);
      }
    }
  }
}

TEST(LanguageFilesTest, AKeyOfTheWrongTypeIsNamed) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"COINS":5})", "the key \"COINS\" holds number, where the file must hold a text"},
      {R"({"RARITIES":"Common"})", "the key \"RARITIES\" holds string, where the file must hold a list of texts"},
      {R"({"RARITIES":["Common",true]})", "the key \"RARITIES[1]\" holds boolean, where the file must hold a text"},
  };
  // Each file holds a single key, and the error must be about its type, not about the absent ones.
  // List entries count from 0, so the second one is named RARITIES[1].
  for (const auto& [file, fault] : cases) {
    SCOPED_TRACE(file);
    try {
      ParseLanguage(file);
      // Reached only if the parser accepted the file.
      ADD_FAILURE() << "read";
    } catch (const platform::json::Error& e) {
      EXPECT_EQ(platform::json::Reason(e), fault);
    }
  }
}

TEST(LanguageFilesTest, EveryLanguageTranslatesItsInterfaceAndNoFileCopiesAnother) {
  const std::vector<Key> keys = Keys();
  std::map<std::string, Json> files;
  for (const char* code : kCodes) files[code] = Parsed(code);
  for (const char* code : kCodes) {
    if (std::string(code) == "EN") continue;
    // Only single texts are counted, not lists. The limit below divides whole numbers: with 95
    // texts it is 9, so at most 8 may equal the English.
    std::size_t same = 0;
    std::size_t texts = 0;
    for (const Key& key : keys) {
      if (key.count != 0) continue;
      ++texts;
      if (files[code][key.name] == files["EN"][key.name]) ++same;
    }
    // A few words are the same in both languages ("Total"); the interface as a whole is not.
    EXPECT_LT(same, texts / 10) << code << " keeps " << same << " of " << texts << " English texts";
    // Whole files are compared here, lists included. English is skipped as code but still takes
    // part as other.
    for (const char* other : kCodes) {
      if (std::string(other) != code) {
        EXPECT_NE(files[code], files[other]) << code << " and " << other;
      }
    }
  }
}

TEST(LanguageFilesTest, EachLanguageLoadsInTheGameAndReachesItsLabels) {
  const std::pair<const char*, const char*> fonts[] = {{"FR", "font/latin"},  {"ES", "font/latin"},
                                                       {"RU", "font/cyrillic"}, {"ZH", "font/chinese"},
                                                       {"HI", "font/devanagari"}, {"AR", "font/arabic"},
                                                       {"EN", "font/latin"}};
  for (const auto& [code, font] : fonts) {
    SCOPED_TRACE(code);
    // A new game for each language, so that no table, font or logged error carries over from the
    // one before.
    testing::Game game;
    // Stored before Start, so the game already starts with this language chosen; the file is
    // served afterwards and the next frame runs with it.
    game.services.store.SetString("Language", code);
    game.Start();
    game.services.http.ServeAllFiles();
    game.runner().RunFrames(1);
    // Equal to the file's own LANGUE, which shows that the table in use came from this file.
    EXPECT_EQ(Lang().LANGUE, Parsed(code)["LANGUE"].get<std::string>());
    const auto* title = game.Object("SETTINGS_TITLE").GetComponent<platform::Label>();
    EXPECT_FALSE(title->Text().empty());
    EXPECT_EQ(title->GetFont().name, font);
    EXPECT_TRUE(game.services.log.Errors().empty());
  }
}

TEST(LanguageFilesTest, TheChineseFileIsWrittenInTraditionalCharactersThroughout) {
  // Simplified forms of characters a game's texts use often; each has a traditional form of its own.
  const std::u32string simplified = platform::utf8::Decode(
      "进损坏读经复无满盘减动态宝奖个会现开记录运气还过获仅统计这为们说时来对关历错误数据储门问题让实发头间线"
      "网页设语确认删选择图标购买观视频广励级别战队连续签领钻币点数场");
  const std::string bytes = ReadFile("ZH");
  // Collects each simplified character once, however often it occurs, so the failure message lists
  // exactly what to replace. Decoding first compares whole characters, not bytes.
  std::u32string found;
  for (const char32_t c : platform::utf8::Decode(bytes))
    if (simplified.find(c) != std::u32string::npos && found.find(c) == std::u32string::npos) found += c;
  EXPECT_TRUE(found.empty()) << platform::utf8::Encode(found);
}

// Where a panel's controls stand, in English and in Arabic: each one on the other side.
TEST(LanguageFilesTest, ArabicMirrorsTheRowsOfItsPanels) {
  const std::pair<const char*, const char*> controls[] = {
      {"NicknamePanel", "TermsToggle"}, {"ResetConfirm", "RESET1"},     {"ImportConfirm", "ImportYes"},
      {"CatchGamePanel", "CatchBack"},  {"SelectIconPanel", "Icon0"}};
  // Positions by language, then by control name alone, so two panels listed here must not share a
  // control name.
  std::map<std::string, std::map<std::string, float>> at;
  for (const char* code : {"EN", "AR"}) {
    testing::Game game;
    game.services.store.SetString("Language", code);
    game.Start();
    game.services.http.ServeAllFiles();
    for (const auto& [panel, control] : controls) game.Object(panel).SetActive(true);
    game.runner().RunFrames(3);
    for (const auto& [panel, control] : controls) at[code][control] = game.Object(panel).FindDescendant(control)->LocalPosition().x;
  }
  for (const auto& [panel, control] : controls) {
    // Zero is its own mirror image, so a control in the middle would pass the next check without
    // any mirroring. One at 120 in English must stand at -120 in Arabic.
    EXPECT_NE(at["EN"][control], 0) << control;
    EXPECT_FLOAT_EQ(at["AR"][control], -at["EN"][control]) << panel << ": " << control;
  }
}

}  // namespace
}  // namespace scrappers
