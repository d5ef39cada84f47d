#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "art/Look.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

Json Entry() {
  return Json::parse(R"({"Id": 12, "Rarity": 2, "Class": 5, "Look": {"Body": "treads", "Head": "cyclops",
      "Arms": "saws", "Primary": "#FF8800", "Secondary": "#112233", "Accent": "#abcdef",
      "Accessories": ["lamp", "cape", "crown"]}})");
}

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
  for (std::size_t i = 0; i < 7; ++i) {
    Json e = Entry();
    e["Look"]["Body"] = bodies[i];
    e["Look"]["Head"] = heads[i % heads.size()];
    e["Look"]["Arms"] = arms[i];
    e["Look"]["Accessories"] = Json::array();
    for (std::size_t k = 0; k < 6; ++k) e["Look"]["Accessories"].push_back(accessories[(i * 6 + k) % 12]);
    std::vector<std::string> problems;
    const art::Look look = art::ReadLook(e, 12, &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
    parts.insert({static_cast<int>(look.body), static_cast<int>(look.head), static_cast<int>(look.arms)});
    ASSERT_EQ(look.accessories.size(), 6u);
    EXPECT_EQ(static_cast<std::size_t>(look.accessories[0]), (i * 6) % 12);
  }
  EXPECT_EQ(parts.size(), 7u);
  const art::Look look = art::ReadLook(Entry(), 12);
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

TEST(Look, BrokenValuesFallBackOneByOneAndAreReported) {
  struct Case {
    const char* what;
    const char* pointer;
    Json value;
    const char* mentioned;
  };
  const std::vector<Case> cases{
      {"unknown body", "/Look/Body", "blob", "Body"},
      {"body not a text", "/Look/Body", 3, "Body"},
      {"unknown head", "/Look/Head", "bucket", "Head"},
      {"unknown arms", "/Look/Arms", "tentacles", "Arms"},
      {"colour by name", "/Look/Primary", "red", "Primary"},
      {"short colour", "/Look/Secondary", "#12345", "Secondary"},
      {"colour without #", "/Look/Accent", "0123456", "Accent"},
      {"bad hex digit", "/Look/Accent", "#12345G", "Accent"},
      {"accessories not a list", "/Look/Accessories", "crown", "Accessories"},
      {"unknown accessory", "/Look/Accessories", Json::array({"lamp", "jetpack"}), "jetpack"},
      {"accessory twice", "/Look/Accessories", Json::array({"lamp", "lamp"}), "twice"},
      {"seven accessories", "/Look/Accessories",
       Json::array({"lamp", "cape", "crown", "tank", "bolts", "gears", "wings"}), "more than 6"},
      {"rarity out of range", "/Rarity", 9, "Rarity"},
      {"class not a number", "/Class", "TANK", "Class"},
  };
  const art::Look fallback = art::FallbackLook(12);
  const art::Look good = art::ReadLook(Entry(), 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json e = Entry();
    e[Json::json_pointer(c.pointer)] = c.value;
    std::vector<std::string> problems;
    const art::Look look = art::ReadLook(e, 12, &problems);
    EXPECT_TRUE(Mentions(problems, c.mentioned));
    EXPECT_TRUE(Mentions(problems, "scrapper 12"));
    const std::string field = c.pointer;
    EXPECT_EQ(look.body, field == "/Look/Body" ? fallback.body : good.body);
    EXPECT_EQ(look.head, field == "/Look/Head" ? fallback.head : good.head);
    EXPECT_EQ(look.primary, field == "/Look/Primary" ? fallback.primary : good.primary);
    EXPECT_EQ(look.rarity, field == "/Rarity" ? fallback.rarity : good.rarity);
    if (field == "/Look/Accessories" && c.value.is_array()) {
      EXPECT_EQ(look.accessories.front(), art::Accessory::Lamp) << "the good ones are kept";
      EXPECT_LE(look.accessories.size(), 6u);
    }
  }
  for (const Json& e : {Json::parse(R"({"Id": 12})"), Json::parse(R"({"Id": 12, "Look": []})"), Json(42)}) {
    std::vector<std::string> problems;
    const art::Look look = art::ReadLook(e, 12, &problems);
    EXPECT_FALSE(problems.empty());
    EXPECT_EQ(look.body, fallback.body);
    EXPECT_EQ(look.accessories, fallback.accessories);
  }
}

TEST(Look, FallbackLooksAreValidVariedAndStable) {
  std::set<std::tuple<int, int, int, double>> kinds;
  for (int id = 0; id < art::kScrapperCount; ++id) {
    const art::Look a = art::FallbackLook(id);
    const art::Look b = art::FallbackLook(id);
    EXPECT_EQ(a.body, b.body);
    EXPECT_EQ(a.primary, b.primary);
    EXPECT_EQ(a.accessories, b.accessories);
    EXPECT_EQ(a.rarity, art::RarityOfId(id));
    EXPECT_LE(a.accessories.size(), 6u);
    EXPECT_EQ(std::set<art::Accessory>(a.accessories.begin(), a.accessories.end()).size(), a.accessories.size());
    kinds.insert({static_cast<int>(a.body), static_cast<int>(a.head), static_cast<int>(a.arms), a.primary.r});
  }
  EXPECT_EQ(kinds.size(), static_cast<std::size_t>(art::kScrapperCount));
  // The roster's rarity ranges.
  for (auto [id, rarity] : {std::pair{0, 0},
                            {1, 1},
                            {8, 1},
                            {9, 2},
                            {19, 2},
                            {20, 3},
                            {32, 3},
                            {33, 4},
                            {42, 4},
                            {43, 5},
                            {49, 5},
                            {50, 6},
                            {67, 6}}) {
    EXPECT_EQ(art::RarityOfId(id), rarity) << id;
  }
}

TEST(Look, LoadLooksFillsInWhatTheFileLacks) {
  std::string problem;
  const auto fromFixture =
      art::LoadLooks(fs::path(SCRAPPERS_TEST_DIR) / "art" / "data" / "content" / "scrappers.json", &problem);
  EXPECT_TRUE(problem.empty()) << problem;
  ASSERT_EQ(fromFixture.size(), 68u);
  EXPECT_EQ(fromFixture[3].body, art::Body::Wide);
  EXPECT_EQ(fromFixture[3].head, art::Head::Cyclops);
  EXPECT_EQ(fromFixture[10].body, art::FallbackLook(10).body) << "an unknown body falls back";
  EXPECT_EQ(fromFixture[10].head, art::Head::Visor) << "while the rest of the entry is kept";
  EXPECT_EQ(fromFixture[40].primary, art::FallbackLook(40).primary) << "an Id the file lacks";

  const fs::path folder = fs::temp_directory_path() / "scrappers-look-test";
  fs::create_directories(folder);
  struct Broken {
    const char* text;
    const char* reason;
  };
  for (const Broken& b :
       {Broken{"{\"Scrappers\": [", "not JSON"}, Broken{"[]", "no list"}, Broken{"{\"Scrappers\": 3}", "no list"}}) {
    std::ofstream(folder / "scrappers.json") << b.text;
    problem.clear();
    const auto looks = art::LoadLooks(folder / "scrappers.json", &problem);
    EXPECT_NE(problem.find(b.reason), std::string::npos) << problem;
    ASSERT_EQ(looks.size(), 68u);
    EXPECT_EQ(looks[5].body, art::FallbackLook(5).body);
  }
  problem.clear();
  EXPECT_EQ(art::LoadLooks(folder / "missing.json", &problem).size(), 68u);
  EXPECT_NE(problem.find("cannot be read"), std::string::npos);
  fs::remove_all(folder);
}

TEST(Look, EveryShippedScrapperHasAValidLook) {
  const fs::path file = fs::path(SCRAPPERS_DATA_DIR) / "content" / "scrappers.json";
  if (!fs::exists(file)) GTEST_SKIP() << "no shipped content yet";
  std::ifstream in(file);
  const Json doc = Json::parse(in);
  const Json& list = doc.at("Scrappers");
  ASSERT_EQ(list.size(), 68u);
  for (std::size_t i = 0; i < list.size(); ++i) {
    std::vector<std::string> problems;
    art::ReadLook(list[i], static_cast<int>(i), &problems);
    EXPECT_TRUE(problems.empty()) << problems.front();
  }
}

}  // namespace
