/*
 * Checks how authored words become a drawable look. Most tests start from one valid description or
 * a content file, pass it through ReadLook or LooksOf, and compare the result with the expected
 * values or with FallbackLook for the same id and rarity. The problem list is the second output
 * under test: it must stay empty for valid input and name the scrapper and the field otherwise.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/ContentFixture.h"
#include "art/Look.h"

namespace {

// A valid description that the tests alter one field at a time. The accent is written in lower
// case while the primary is in upper case, so both spellings of hex digits are read.
art::AuthoredLook Authored() {
  return {12, 2, 5, "treads", "cyclops", "saws", "#FF8800", "#112233", "#abcdef", {"lamp", "cape", "crown"}};
}

// Searches for a case-sensitive substring, so a test depends on the field or word named and not on
// the full wording of the message.
bool Mentions(const std::vector<std::string>& problems, const std::string& word) {
  for (const std::string& p : problems) {
    if (p.find(word) != std::string::npos) return true;
  }
  return false;
}

TEST(Look, ReadsEveryDocumentedValue) {
  const std::vector<std::string> bodies{"round", "boxy", "tall", "wide", "crawler", "treads", "hover"};
  const std::vector<std::string> heads{"dome", "visor", "square", "cyclops", "horned", "flat"};
  const std::vector<std::string> arms{"claws", "hammers", "drills", "cannons", "saws", "magnets", "none"};
  const std::vector<std::string> accessories{"antenna", "exhaust", "gears",  "bolts", "tank",  "shield",
                                             "cape",    "crown",   "spikes", "lamp",  "wings", "scarf"};
  std::set<std::tuple<int, int, int>> parts;
  // Seven rounds cover the seven bodies and seven arms; there are only six heads, so the last
  // round uses the first head again.
  for (std::size_t i = 0; i < 7; ++i) {
    art::AuthoredLook a = Authored();
    a.body = bodies[i];
    a.head = heads[i % heads.size()];
    a.arms = arms[i];
    a.accessories.clear();
    // Even rounds take accessories 0 to 5 and odd rounds 6 to 11, so the first two rounds already
    // read all twelve: for i = 1 the list starts at index 6, the cape.
    for (std::size_t k = 0; k < 6; ++k) a.accessories.push_back(accessories[(i * 6 + k) % 12]);
    std::vector<std::string> problems;
    const art::Look look = art::ReadLook(a, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    parts.insert({static_cast<int>(look.body), static_cast<int>(look.head), static_cast<int>(look.arms)});
    ASSERT_EQ(look.accessories.size(), 6u);
    // Holds only while the enumerators keep the order of the word list above.
    EXPECT_EQ(static_cast<std::size_t>(look.accessories[0]), (i * 6) % 12);
  }
  EXPECT_EQ(parts.size(), 7u);
  const art::Look look = art::ReadLook(Authored());
  EXPECT_EQ(look.body, art::Body::Treads);
  EXPECT_EQ(look.head, art::Head::Cyclops);
  EXPECT_EQ(look.arms, art::Arms::Saws);
  EXPECT_EQ(look.rarity, 2);
  EXPECT_EQ(look.scrapperClass, 5);
  EXPECT_EQ(look.primary, art::Hex(0xFF8800));
  EXPECT_EQ(look.accent, art::Hex(0xABCDEF));
  EXPECT_EQ(look.accessories,
            (std::vector<art::Accessory>{art::Accessory::Lamp, art::Accessory::Cape, art::Accessory::Crown}));
}

TEST(Look, UnknownWordsFallBackOneByOneAndAreReported) {
  // The text in `mentioned` has two uses: it must appear in a reported problem, and it selects
  // which field is expected to have fallen back.
  struct Case {
    const char* what;
    void (*breakIt)(art::AuthoredLook&);
    const char* mentioned;
  };
  const std::vector<Case> cases{
      {"unknown body", [](art::AuthoredLook& a) { a.body = "blob"; }, "Body"},
      {"no body", [](art::AuthoredLook& a) { a.body.clear(); }, "Body"},
      {"unknown head", [](art::AuthoredLook& a) { a.head = "bucket"; }, "Head"},
      {"unknown arms", [](art::AuthoredLook& a) { a.arms = "tentacles"; }, "Arms"},
      {"colour by name", [](art::AuthoredLook& a) { a.primary = "red"; }, "Primary"},
      {"short colour", [](art::AuthoredLook& a) { a.secondary = "#12345"; }, "Secondary"},
      {"colour without #", [](art::AuthoredLook& a) { a.accent = "0123456"; }, "Accent"},
      {"bad hex digit", [](art::AuthoredLook& a) { a.accent = "#12345G"; }, "Accent"},
      {"unknown accessory",
       [](art::AuthoredLook& a) {
         a.accessories = {"lamp", "jetpack"};
       },
       "jetpack"},
      {"accessory twice",
       [](art::AuthoredLook& a) {
         a.accessories = {"lamp", "lamp"};
       },
       "twice"},
      {"seven accessories",
       [](art::AuthoredLook& a) { a.accessories = {"lamp", "cape", "crown", "tank", "bolts", "gears", "wings"}; },
       "more than 6"},
      {"rarity out of range", [](art::AuthoredLook& a) { a.rarity = 9; }, "Rarity"},
      {"class out of range", [](art::AuthoredLook& a) { a.scrapperClass = -1; }, "Class"},
  };
  // Uses the id and rarity of Authored(), since the fallback depends on both.
  const art::Look fallback = art::FallbackLook(12, 2);
  const art::Look good = art::ReadLook(Authored());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    art::AuthoredLook a = Authored();
    c.breakIt(a);
    std::vector<std::string> problems;
    const art::Look look = art::ReadLook(a, &problems);
    EXPECT_TRUE(Mentions(problems, c.mentioned));
    EXPECT_TRUE(Mentions(problems, "scrapper 12"));
    // For "Body" only the body must equal the fallback, while head and primary stay as authored.
    // For "jetpack" or "twice" no field name matches, so all of them must stay as authored.
    const std::string field = c.mentioned;
    EXPECT_EQ(look.body, field == "Body" ? fallback.body : good.body);
    EXPECT_EQ(look.head, field == "Head" ? fallback.head : good.head);
    EXPECT_EQ(look.primary, field == "Primary" ? fallback.primary : good.primary);
    // A rarity out of range, here 9, becomes 0 and is not taken from the fallback look.
    EXPECT_EQ(look.rarity, field == "Rarity" ? 0 : good.rarity);
    if (!a.accessories.empty() && a.accessories.front() == "lamp") {
      EXPECT_EQ(look.accessories.front(), art::Accessory::Lamp) << "the good ones are kept";
      EXPECT_LE(look.accessories.size(), 6u);
    }
  }
}

TEST(Look, FallbackLooksAreValidVariedAndStable) {
  // The red part of the primary colour belongs to the key, so two ids may share body, head and
  // arms if their colours differ in red.
  std::set<std::tuple<int, int, int, double>> kinds;
  for (int id = 0; id < art::kScrapperCount; ++id) {
    const int rarity = id % 7;
    const art::Look a = art::FallbackLook(id, rarity);
    const art::Look b = art::FallbackLook(id, rarity);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.primary, b.primary);
    EXPECT_EQ(a.accessories, b.accessories);
    EXPECT_EQ(a.rarity, rarity);
    EXPECT_LE(a.accessories.size(), 6u);
    // A set drops duplicates, so equal sizes mean that no accessory occurs twice.
    EXPECT_EQ(std::set<art::Accessory>(a.accessories.begin(), a.accessories.end()).size(), a.accessories.size());
    kinds.insert({static_cast<int>(a.body), static_cast<int>(a.head), static_cast<int>(a.arms), a.primary.r});
  }
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(art::kScrapperCount));
}

TEST(Look, LooksOfFillInWhatTheContentLacks) {
  std::vector<std::string> problems;
  const auto looks = art::LooksOf(art::testing::FixtureContent(), &problems);
  // Stops the test on a wrong size, because the checks below index as far as 40. The result is
  // indexed by scrapper Id and has an entry even for Ids the fixture lacks.
  ASSERT_EQ(looks.size(), 68u);
  EXPECT_EQ(looks[3].body, art::Body::Wide);
  EXPECT_EQ(looks[3].head, art::Head::Cyclops);
  EXPECT_EQ(looks[3].rarity, 2) << "the rarity is the content's";
  EXPECT_EQ(looks[10].body, art::FallbackLook(10, 1).body) << "an unknown body falls back";
  EXPECT_EQ(looks[10].head, art::Head::Visor) << "while the rest of the entry is kept";
  EXPECT_TRUE(Mentions(problems, "scrapper 10: Look.Body \"blob\""));
  EXPECT_EQ(looks[11].body, art::FallbackLook(11, 2).body) << "an entry without a look";
  EXPECT_EQ(looks[40].primary, art::FallbackLook(40, 0).primary) << "an Id the content lacks";
}

TEST(Look, EveryShippedScrapperHasAValidLook) {
  const art::ArtContent content = art::testing::ShippedContent();
  ASSERT_EQ(content.scrappers.size(), 68u);
  for (const art::AuthoredLook& authored : content.scrappers) {
    std::vector<std::string> problems;
    // Only the problems matter here: a fallback would still give a usable look and hide a misspelt
    // word in the shipped content.
    art::ReadLook(authored, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

}  // namespace
