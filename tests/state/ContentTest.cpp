/*
 * Holds the shipped content to its promises and then shows that the loader refuses damaged content
 * with a usable message. The first tests load the real folder through LoadContent and compare the
 * result with the raw JSON, the English texts and rules such as reachable quests and exchanges
 * without profit. The BrokenContent tests run a table of cases: the fixture copies the shipped
 * files to a temporary folder, the case damages one of them, and the load must end in a
 * ContentError whose text is checked piece by piece. The shipped folder itself is only read.
 */
#include "state/ContentLoader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

using platform::json::Json;

// The path comes in as a macro at build time. kContent is built from kData, so the two must stay
// in this order.
const std::filesystem::path kData = SCRAPPERS_DATA_DIR;
const std::filesystem::path kContent = kData / "content";

// Binary mode keeps each byte as it is on disk, which the callers that cut text at a byte position
// rely on. A file that cannot be opened gives an empty string.
std::string ReadText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file. The stream is a temporary, so it is flushed and closed at the end of
// the statement, before the loader opens the same path.
void WriteText(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

TEST(ShippedContent, LoadsWithDistinctScrappersNamedByTheirPictures) {
  const Content content = LoadContent(kContent);
  ASSERT_EQ(content.Scrappers.size(), kScrapperCount);
  std::set<std::string> names;
  std::set<std::string> looks;
  const Json file = Json::parse(ReadText(kContent / "scrappers.json"));
  for (const ScrapperSO& s : content.Scrappers) {
    const std::string id = "scrapper/" + std::to_string(s.Id);
    EXPECT_EQ(s.MainSprite.name, id + "/main");
    // Checks the last entry by its number, so a list that is cut short or runs on past picture 12
    // fails here.
    EXPECT_EQ(s.IDFullySprite.back().name, id + "/skin/12");
    EXPECT_EQ(s.GadgetUNAbl[3].name, id + "/ability/3/locked");
    EXPECT_EQ(s.IDSound[0].name, "sound/voice/" + std::to_string(s.Id) + "/0");
    names.insert(s.ScrapperName);
    // The look is taken from the raw file, by position. Using s.Id as the index works because the
    // loader insists that an Id equals its position (see the case IdOutOfPlace).
    const Json& look = file["Scrappers"][s.Id]["Look"];
    // The three parts are joined without a separator. Two different looks that join to the same
    // text would make the count too small and fail the test, so a real repeat cannot slip through.
    looks.insert(look["Body"].get<std::string>() + look["Head"].get<std::string>() + look["Arms"].get<std::string>());
  }
  EXPECT_EQ(names.size(), kScrapperCount);
  EXPECT_EQ(looks.size(), kScrapperCount);

  // One counter per rarity, 0 to 6. The comparison covers length and values: SUPER_RARE fills
  // positions 9 to 19, so entry 2 must be 11 on both sides.
  std::vector<std::int32_t> perRarity(7);
  for (const ScrapperSO& s : content.Scrappers) ++perRarity[s.Rarity];
  EXPECT_EQ(perRarity, content.Progress.maxScrapValue);
}

// A quest must be reachable with the counter its id stands for.
TEST(ShippedContent, EveryQuestCanBeReached) {
  const Content content = LoadContent(kContent);
  // The loader accepts fewer quests than the maximum; the shipped file must use every place.
  ASSERT_EQ(content.Quests.size(), kMaxQuests);
  for (const QuestSO& quest : content.Quests) {
    SCOPED_TRACE(quest.Condition);
    if (quest.id <= 6) {
      EXPECT_GT(quest.maxValue, 0);
      // Neighbouring bounds differ by the number of scrappers in a rarity. A rarity filling
      // positions 9 to 19 has 11 of them, so a quest asking for 12 could never be finished.
      EXPECT_LE(quest.maxValue, kRarityBounds[quest.id + 1] - kRarityBounds[quest.id]);
    } else if (quest.id == 11) {
      EXPECT_LE(quest.maxValue, 0);  // its counter never moves
    } else if (quest.id >= 12) {
      EXPECT_LE(quest.maxValue, 59);  // the minutes part of the play time
    }
    // Applies to every quest, including ids 7 to 10, whose maxValue no branch above limits. One
    // kind of reward is enough.
    EXPECT_GT(quest.gemReward + quest.starReward + quest.coinReward, 0);
  }
}

// No round of exchanges pays back more than it cost: for every way from a currency through one
// or two others back to it, the best rates multiplied stay below 1.
TEST(ShippedContent, NoRoundOfExchangesPaysBackMoreThanItCost) {
  // Binding the reference to a data member of the returned temporary keeps the whole Content alive
  // until the test ends. This holds only while Shop is a plain member; a getter returning a
  // reference would leave it dangling.
  const ShopSO& shop = LoadContent(kContent).Shop;
  // A pair that no row offers stays at 0, so any round through it multiplies to 0 and passes.
  double best[3][3] = {};  // best[pays][receives]: the most received for one paid
  for (const ShopRow& row : shop.Rows) {
    const ExchangeCurrencies c = CurrenciesOf(row.operation);
    const OfferLists lists = ListsOf(shop, row.operation);
    for (const std::int32_t i : row.Offers) {
      double& rate = best[static_cast<int>(c.pays)][static_cast<int>(c.receives)];
      // Only offers that a row shows are counted, and several offers for the same pair keep the
      // best rate. The cast comes before the division so that 3 received for 2 paid counts as 1.5
      // and not 1. An index past either list throws from at() and fails the test.
      rate = std::max(rate, static_cast<double>(lists.rewards.at(i)) / lists.prices.at(i));
    }
  }
  for (int a = 0; a < 3; ++a) {
    for (int b = 0; b < 3; ++b) {
      // Besides skipping an exchange with itself, this keeps the index c below in range: a and b
      // both 0 would make it 3, both 2 would make it -1.
      if (a == b) continue;
      EXPECT_LT(best[a][b] * best[b][a], 1) << a << " to " << b << " and back";
      // The indices 0, 1 and 2 add up to 3, so this is the currency left over: from 0 and 2 it
      // gives 1. Running over all ordered pairs takes each three-step round in both directions.
      // Breaking even fails too, as rates of 2 and 0.5 multiply to exactly 1.
      const int c = 3 - a - b;
      EXPECT_LT(best[a][b] * best[b][c] * best[c][a], 1) << a << " to " << b << " to " << c << " and back";
    }
  }
}

// The last check adds up the three starting amounts, takes a quarter and adds one: a total of 400
// gives 101, which must stay below the table entry of the starting level. Levels count from 1 and
// the table from 0, hence the step back by one. Raising a starting amount can therefore require a
// higher first entry.
TEST(ShippedContent, StartingStateIsANewPlayer) {
  const Content content = LoadContent(kContent);
  const StartingState& start = content.Start;
  EXPECT_GE(start.PlayerName.size(), 4u);  // a nickname is at least four characters
  // A new player starts at level 1 and climbs from there.
  EXPECT_LT((start.Coins + start.Gems + start.Stars) / 4 + 1, content.Progress.MaxLevelXp[start.Level - 1]);
}

// The form of the language files is checked with the languages; here, that the English texts
// are the content's own.
TEST(ShippedContent, EnglishTextsMatchTheContent) {
  // The parser gets the text without its first three bytes, the length of a UTF-8 byte order mark.
  // A language file saved without such a prefix would lose its opening brace here and fail to
  // parse.
  const std::string raw = ReadText(kData / "Languages" / "EN.json");
  const Json file = Json::parse(raw.substr(3));
  const Content content = LoadContent(kContent);
  for (const ScrapperSO& s : content.Scrappers) {
    EXPECT_EQ(file["ScrappersNames"][s.Id], s.ScrapperName);
    EXPECT_EQ(file["ScrappersDescriptions"][s.Id], s.Decription);
    EXPECT_EQ(file["ScrappersStarPowers"][s.Id], s.StarPower);
    EXPECT_EQ(file["ScrappersStarPowerDesc"][s.Id], s.StarPowerDescription);
    EXPECT_EQ(file["SUPERATTACK"][s.Id], s.SuperAttack);
    EXPECT_EQ(file["RARITIES"][s.Rarity], s.RarityText);
    EXPECT_EQ(file["CLASS"][s.Class], s.ClassText);
  }
  // Quest texts are found by id, not by the quest's place in the list, so reordering quests.json
  // leaves them valid.
  for (const QuestSO& quest : content.Quests) EXPECT_EQ(file["QUESTS"][quest.id], quest.Condition);
}

// --- broken content ------------------------------------------------------------------------------

struct BrokenCase {
  // Becomes the last part of the test's name, so it must be unique in the table and made of
  // characters gtest allows in names, such as letters and digits.
  const char* label;
  // Used twice: as the name of the copy to damage and as the text the error message must begin
  // with.
  const char* file;
  // Receives the full path of the copied file, and may rewrite, remove or replace it.
  std::function<void(const std::filesystem::path&)> breakIt;
  std::vector<std::string> expected;  // fragments of the message: file, entry, rule
};

// Turns a change to the parsed document into a change to the file: read, parse, change, write
// back. The lambda holds its own copy of the change because it runs long after this call has
// returned. Damage that a parsed document cannot express, such as cut-off text or a repeated key,
// needs a function working on the path instead.
std::function<void(const std::filesystem::path&)> Edit(std::function<void(Json&)> change) {
  return [change](const std::filesystem::path& path) {
    Json document = Json::parse(ReadText(path));
    change(document);
    WriteText(path, document.dump(2));
  };
}

// Lets gtest print a case by its label in failure output; without it, the raw bytes of the struct
// would appear. It has to stay in the namespace of BrokenCase to be found.
std::ostream& operator<<(std::ostream& out, const BrokenCase& c) { return out << c.label; }

class BrokenContent : public testing::TestWithParam<BrokenCase> {
 protected:
  // A folder of its own: other runs of these tests on the machine use the same case names.
  void SetUp() override {
    // The whole set is copied so that the damaged file is the only thing wrong with the folder.
    // copy_file throws on a directory, so this relies on the content folder having no subfolders.
    for (const auto& file : std::filesystem::directory_iterator(kContent)) {
      std::filesystem::copy_file(file.path(), folder_ / file.path().filename());
    }
  }

  // Must be declared before folder_, which is initialised from it.
  support::TempFolder temp_;
  const std::filesystem::path& folder_ = temp_.Path();
};

TEST_P(BrokenContent, IsRefusedWithOneMessageNamingFileEntryAndRule) {
  const BrokenCase& c = GetParam();
  c.breakIt(folder_ / c.file);
  try {
    LoadContent(folder_);
    // Reached only when the loader accepts the damaged content. An exception of another type
    // passes the handler below, and gtest reports that as a failure as well.
    FAIL() << "loaded although " << c.label;
  } catch (const ContentError& error) {
    const std::string message = error.what();
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(message.rfind(c.file, 0), 0u) << message;
    // Fragments may appear anywhere and in any order, which lets a case check both ends of a
    // message and leave out the middle.
    for (const std::string& fragment : c.expected) EXPECT_NE(message.find(fragment), std::string::npos) << message;
    EXPECT_LT(message.size(), 300u) << "a message quotes an excerpt, not the whole value";
  }
}

// The beginning shared by messages about entry 12: file, position and name. Renaming that scrapper
// in the content means changing it here.
const std::string kQuillix = "scrappers.json: Scrappers[12] \"Quillix\": ";

// The expected texts quote shipped values, so a content change can require a change here.
// OwnedIdUnknown appends 68 and expects it at index 1, which needs a shipped start with exactly
// one owned scrapper; LeaguesNotAscending expects 450 as league entry 3. Erasing one entry gives
// the counts: 12 levels become 11, 5 boxes become 4. A new case should break one rule only, or
// another check may answer first.
INSTANTIATE_TEST_SUITE_P(
    Variants, BrokenContent,
    testing::Values(
        BrokenCase{"IdOutOfPlace", "scrappers.json", Edit([](Json& j) { j["Scrappers"][12]["Id"] = 13; }),
                   {kQuillix + "Id is 13; it must equal the position 12"}},
        BrokenCase{"RarityOutOfItsRange", "scrappers.json",
                   Edit([](Json& j) {
                     // Name and number change together so that they still agree; the only rule
                     // left broken is that position 12 lies in the SUPER_RARE range, 9 to 19.
                     j["Scrappers"][12]["ScrapperRarity"] = "EPIC";
                     j["Scrappers"][12]["Rarity"] = 3;
                   }),
                   {kQuillix + "ScrapperRarity is EPIC, but position 12 belongs to SUPER_RARE (positions 9 to 19)"}},
        BrokenCase{"RarityValueAboveSix", "scrappers.json", Edit([](Json& j) { j["Scrappers"][12]["Rarity"] = 7; }),
                   {kQuillix + "Rarity is 7; it must lie in 0 to 6"}},
        BrokenCase{"ClassDisagreesWithItsName", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][12]["Class"] = 0; }),
                   {kQuillix + "Class is 0 but ScrapperClass is ASSASSIN (1); the two must agree"}},
        BrokenCase{"UnknownRarityName", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][3]["ScrapperRarity"] = "EPICK"; }),
                   {"Scrappers[3] \"Fizzlewatt\": ScrapperRarity must be one of COMMON, RARE,", "\"EPICK\""}},
        BrokenCase{"ElevenLevelsOfPoints", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][12]["MaxXp"].erase(11); }),
                   {kQuillix + "MaxXp holds 11 entries; it must hold 12, one per level"}},
        BrokenCase{"ThreeGadgetPictures", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][40]["GadgetAbl"].erase(0); }),
                   {"Scrappers[40] \"Ferrowisp\": GadgetAbl holds 3 entries; it must hold 4"}},
        BrokenCase{"OneVoiceClip", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][67]["IDSound"] = Json::array({"sound/voice/67/0"}); }),
                   {"Scrappers[67] \"Prismatarch\": IDSound holds 1 entry; it must hold at least 2"}},
        BrokenCase{"ChanceZero", "scrappers.json", Edit([](Json& j) { j["Scrappers"][12]["Chance"] = 0; }),
                   {kQuillix + "Chance is 0; it must lie above 0 and at most 100"}},
        BrokenCase{"ChanceAboveHundred", "scrappers.json", Edit([](Json& j) { j["Scrappers"][12]["Chance"] = 101; }),
                   {kQuillix + "Chance is 101; it must lie above 0 and at most 100"}},
        BrokenCase{"LevelNeedingNoPoints", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][12]["MaxXp"][3] = 0; }), {kQuillix + "MaxXp[3] is 0"}},
        BrokenCase{"NegativePrice", "scrappers.json", Edit([](Json& j) { j["Scrappers"][12]["Prices"][0] = -5; }),
                   {kQuillix + "Prices[0] is -5; it cannot be negative"}},
        BrokenCase{"SixtySevenScrappers", "scrappers.json", Edit([](Json& j) { j["Scrappers"].erase(67); }),
                   {"scrappers.json: Scrappers holds 67 entries; the game has 68 scrappers"}},
        BrokenCase{"MissingField", "scrappers.json", Edit([](Json& j) { j["Scrappers"][5].erase("SuperAttack"); }),
                   {"Scrappers[5] \"Snipsy\": the field \"SuperAttack\" is missing"}},
        BrokenCase{"NoLook", "scrappers.json", Edit([](Json& j) { j["Scrappers"][5].erase("Look"); }),
                   {"Scrappers[5] \"Snipsy\": the field \"Look\" is missing"}},
        BrokenCase{"LookThatIsNoObject", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][5]["Look"] = Json::array(); }),
                   {"Scrappers[5] \"Snipsy\" Look must hold a JSON object"}},
        BrokenCase{"BodyThatIsNoText", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][5]["Look"]["Body"] = 3; }),
                   {"Scrappers[5] \"Snipsy\" Look: Body must hold a text", "not 3"}},
        BrokenCase{"AccessoriesThatAreNoList", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][5]["Look"]["Accessories"] = "crown"; }),
                   {"Scrappers[5] \"Snipsy\" Look: Accessories must hold"}},
        BrokenCase{"ColourWithThreeParts", "scrappers.json",
                   Edit([](Json& j) { j["Scrappers"][0]["BGColor"] = Json::array({1, 0.5, 0}); }),
                   {"Scrappers[0] \"Tinbuckle\": BGColor must hold a colour [r, g, b, a]", "not [1,0.5,0]"}},
        BrokenCase{"EmptyPictureName", "scrappers.json", Edit([](Json& j) { j["Scrappers"][2]["Icon"] = ""; }),
                   {"Scrappers[2] \"Wrenchlet\": Icon must name a picture"}},
        BrokenCase{"FourBoxes", "boxes.json", Edit([](Json& j) { j["Boxes"].erase(4); }),
                   {"boxes.json: Boxes holds 4 entries; it must hold 5, one per box kind"}},
        BrokenCase{"SixtySevenChancesInABox", "boxes.json",
                   Edit([](Json& j) { j["Boxes"][2]["NewScrapperChance"].erase(0); }),
                   {"boxes.json: Boxes[2]: NewScrapperChance holds 67 entries; it must hold 68"}},
        BrokenCase{"BoxChanceAboveHundred", "boxes.json",
                   Edit([](Json& j) { j["Boxes"][1]["NewScrapperChance"][9] = 101; }),
                   {"boxes.json: Boxes[1]: NewScrapperChance[9] is 101; it must lie in 0 to 100"}},
        BrokenCase{"WrongType", "boxes.json", Edit([](Json& j) { j["Boxes"][1]["ItemsCount"] = "three"; }),
                   {"boxes.json: Boxes[1]: ItemsCount must hold a 32-bit whole number", "not the text \"three\""}},
        BrokenCase{"NegativeBoxPrice", "boxes.json", Edit([](Json& j) { j["Boxes"][1]["Price"] = -200; }),
                   {"boxes.json: Boxes[1]: Price is -200; it cannot be negative"}},
        BrokenCase{"BoxPaidInTwoCurrencies", "boxes.json", Edit([](Json& j) { j["Boxes"][3]["IsStar"] = true; }),
                   {"boxes.json: Boxes[3]: IsGem and IsStar are both set; a box is paid in one currency"}},
        BrokenCase{"FreeBoxWithACurrency", "boxes.json", Edit([](Json& j) { j["Boxes"][4]["IsGem"] = true; }),
                   {"boxes.json: Boxes[4]: IsGem is set on a box with Price 0"}},
        BrokenCase{"NegativeItemCount", "boxes.json", Edit([](Json& j) { j["Boxes"][0]["ItemsCount"] = -1; }),
                   {"boxes.json: Boxes[0]: ItemsCount is -1; it cannot be negative"}},
        BrokenCase{"SixteenQuests", "quests.json", Edit([](Json& j) { j["Quests"].push_back(j["Quests"][0]); }),
                   {"quests.json: Quests holds 16 entries; there are at most 15"}},
        BrokenCase{"DuplicateQuestId", "quests.json", Edit([](Json& j) { j["Quests"][7]["id"] = 3; }),
                   {"quests.json: Quests[7]: id 3 is already used by Quests[3]; quest ids must be distinct"}},
        BrokenCase{"QuestIdFifteen", "quests.json", Edit([](Json& j) { j["Quests"][14]["id"] = 15; }),
                   {"quests.json: Quests[14]: id is 15; it must lie in 0 to 14"}},
        BrokenCase{"NegativeQuestReward", "quests.json", Edit([](Json& j) { j["Quests"][4]["gemReward"] = -35; }),
                   {"quests.json: Quests[4]: gemReward is -35; it cannot be negative"}},
        BrokenCase{"QuestThatIsNoObject", "quests.json", Edit([](Json& j) { j["Quests"][2] = 5; }),
                   {"quests.json: Quests[2] must hold a JSON object, not 5"}},
        BrokenCase{"BadJson", "quests.json",
                   [](const std::filesystem::path& path) { WriteText(path, ReadText(path).substr(0, 300)); },
                   {"quests.json: not valid JSON: parse error at line"}},
        BrokenCase{"ShopPriceOfZero", "shop.json", Edit([](Json& j) { j["GemPrice"][1] = 0; }),
                   {"shop.json: GemPrice[1] is 0; it must lie above 0"}},
        BrokenCase{"ShopPayoutsShorterThanPrices", "shop.json", Edit([](Json& j) { j["CoinReward"].erase(5); }),
                   {"shop.json: CoinReward holds 5 entries; it must hold 6, one per entry of CoinPrice"}},
        BrokenCase{"ShopButtonPastTheOffers", "shop.json", Edit([](Json& j) { j["Rows"][3]["Offers"][2] = 6; }),
                   {"shop.json: Rows[3]: Offers[2] is 6; it must lie in 0 to 5"}},
        BrokenCase{"ShopUnknownExchange", "shop.json", Edit([](Json& j) { j["Rows"][0]["Operation"] = "BuyGems"; }),
                   {"shop.json: Rows[0]: Operation must be one of BuyGem, BuyGem2,"}},
        BrokenCase{"ShopBadgeOnNoShownOffer", "shop.json", Edit([](Json& j) { j["Badges"][0]["Index"] = 4; }),
                   {"shop.json: Badges[0]: BuyCoins offer 4 is in no row"}},
        BrokenCase{"ShopBadgeMissing", "shop.json", Edit([](Json& j) { j["Badges"].erase(1); }),
                   {"shop.json: Badges gives no BEST_VALUE"}},
        BrokenCase{"ShortLevelTable", "progress.json", Edit([](Json& j) { j["MaxLevelXp"].erase(24); }),
                   {"progress.json: MaxLevelXp holds 24 entries; it must hold 25, one per player level"}},
        BrokenCase{"RankNeedingNoTrophies", "progress.json", Edit([](Json& j) { j["MaxLevelTrph"][34] = 0; }),
                   {"progress.json: MaxLevelTrph[34] is 0; it must lie above 0"}},
        BrokenCase{"LeaguesNotAscending", "progress.json",
                   Edit([](Json& j) { j["MaxLevelLeague"][4] = j["MaxLevelLeague"][3]; }),
                   {"progress.json: MaxLevelLeague[4] is 450, not above MaxLevelLeague[3] (450)"}},
        BrokenCase{"RarityTotalsOff", "progress.json", Edit([](Json& j) { j["maxScrapValue"][2] = 10; }),
                   {"progress.json: maxScrapValue[2] is 10, but scrappers.json has 11 SUPER_RARE scrappers"}},
        BrokenCase{"CountdownOfZero", "progress.json", Edit([](Json& j) { j["TimeCandyValue"] = 0; }),
                   {"progress.json: TimeCandyValue is 0"}},
        BrokenCase{"IconIndexPastTheScrappers", "start.json", Edit([](Json& j) { j["IconIndex"] = 68; }),
                   {"start.json: IconIndex is 68; it must lie in 0 to 67"}},
        BrokenCase{"ProfileScrapperNotOwned", "start.json", Edit([](Json& j) { j["IconIndex"] = 5; }),
                   {"start.json: IconIndex is 5", "the profile scrapper must be owned"}},
        BrokenCase{"OwnedTwice", "start.json", Edit([](Json& j) { j["OwnedScrappers"] = Json::array({0, 4, 4}); }),
                   {"start.json: OwnedScrappers[2] lists scrapper 4 a second time"}},
        BrokenCase{"OwnedIdUnknown", "start.json", Edit([](Json& j) { j["OwnedScrappers"].push_back(68); }),
                   {"start.json: OwnedScrappers[1] is 68; it must lie in 0 to 67"}},
        BrokenCase{"NegativeCoins", "start.json", Edit([](Json& j) { j["Coins"] = -1; }),
                   {"start.json: Coins is -1; it cannot be negative"}},
        BrokenCase{"LevelZero", "start.json", Edit([](Json& j) { j["Level"] = 0; }),
                   {"start.json: Level is 0; it must lie in 1 to 25"}},
        BrokenCase{"FileMissing", "start.json", [](const std::filesystem::path& path) { std::filesystem::remove(path); },
                   {"start.json: ", "start.json is missing; installing the game again restores it"}},
        BrokenCase{"FileIsAFolder", "boxes.json",
                   [](const std::filesystem::path& path) {
                     // The file has to go first, because a directory cannot be created under a
                     // name that is taken.
                     std::filesystem::remove(path);
                     std::filesystem::create_directory(path);
                   },
                   {"boxes.json: ", "boxes.json is not a file; installing the game again restores it"}},
        BrokenCase{"FileLargerThanAnyContent", "shop.json",
                   [](const std::filesystem::path& path) { WriteText(path, std::string(kLargestContentFile + 1, ' ')); },
                   {"shop.json: ", "holds 4194305 bytes, more than a content file can (4194304)"}},
        BrokenCase{"StartingNameOfSeventeen", "start.json",
                   Edit([](Json& j) { j["PlayerName"] = std::string(17, 'n'); }),
                   {"start.json: PlayerName's length in letters is 17; it must lie in 0 to 16"}},
        BrokenCase{"NestedFiftyThousandDeep", "quests.json",
                   [](const std::filesystem::path& path) {
                     // The brackets balance, so the text is well-formed JSON and only its depth
                     // can be refused.
                     WriteText(path, R"({"Quests":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}");
                   },
                   {"quests.json: not valid JSON: ", "nested more than 64 deep"}},
        BrokenCase{"AKeyTwice", "boxes.json",
                   [](const std::filesystem::path& path) {
                     const std::string text = ReadText(path);
                     // Cuts the text at its last closing brace, the one ending the outer object,
                     // then adds a second "Boxes" and closes the object again. This is done on
                     // text because a parsed object keeps one value per key.
                     WriteText(path, text.substr(0, text.rfind('}')) + R"(, "Boxes": []})");
                   },
                   {"boxes.json: not valid JSON: ", "the key \"Boxes\" appears twice in one object"}},
        BrokenCase{"DeepValueQuotedAsAnExcerpt", "boxes.json",
                   Edit([](Json& j) {
                     Json deep = 7;
                     // Sixty arrays inside the outer object, the Boxes list and the box make 63
                     // levels, within the limit of 64, so the file parses and the type check gets
                     // to answer. Each round adds 11 characters in compact form, 661 in total with
                     // the 7, so quoting the value whole would break the 300-character limit on
                     // messages.
                     for (int i = 0; i < 60; ++i) deep = Json::array({deep, "filler"});
                     j["Boxes"][1]["ItemsCount"] = deep;
                   }),
                   {"boxes.json: Boxes[1]: ItemsCount must hold a 32-bit whole number, not [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[..."}}),
    [](const testing::TestParamInfo<BrokenCase>& variant) { return std::string(variant.param.label); });

}  // namespace
}  // namespace scrappers
