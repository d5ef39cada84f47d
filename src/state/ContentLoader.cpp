/*
 * Turns the game's JSON content files into one Content and refuses any that breaks a rule. A
 * ContentSource gives the text for a file name; ReadFile parses it, and a reader for each file
 * copies the fields out through ContentEntry, which puts the file and entry in front of every
 * message. The first broken rule throws a ContentError, so a caller gets either content that
 * passed all the checks or none. Scrappers are read before the progress tables, which are checked
 * against them. The overload that takes a folder only supplies a source that reads from disk.
 */
#include "state/ContentLoader.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/Letters.h"
#include "state/ContentEntry.h"
#include "state/PlayerData.h"

namespace scrappers {

namespace {

using platform::json::Json;

// Streaming keeps the number short in messages: 0.5 is written "0.5", where std::to_string would
// write "0.500000".
std::string Number(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

std::string Entries(std::size_t count) { return std::to_string(count) + (count == 1 ? " entry" : " entries"); }

// A parsed content file; the document stays alive while its entries are read.
struct ContentFile {
  std::string name;
  Json document;
};

// The source is called outside the try block, so its own errors pass through unchanged; only a
// parse failure is reworded, with the file's name in front.
ContentFile ReadFile(const ContentSource& source, const std::string& name) {
  const std::string text = source(name);
  try {
    return {name, platform::json::ParseDocument(text)};
  } catch (const platform::json::Error& error) {
    throw ContentError(name + ": not valid JSON: " + platform::json::Reason(error));
  }
}

// `what` ends the message by saying what the entries stand for, as in "MaxXp holds 11 entries; it
// must hold 12, one per level".
void RequireCount(const ContentEntry& entry, std::string_view key, std::size_t count, std::size_t wanted,
                  std::string_view what) {
  if (count != wanted) {
    entry.Fail(std::string(key) + " holds " + Entries(count) + "; it must hold " + std::to_string(wanted) + ", " +
               std::string(what));
  }
}

// Both ends are allowed. A `high` below `low` refuses every value, which ReadShop relies on when
// an exchange has no offers.
void RequireRange(const ContentEntry& entry, std::string_view name, std::int64_t value, std::int64_t low,
                  std::int64_t high) {
  if (value < low || value > high) {
    entry.Fail(std::string(name) + " is " + std::to_string(value) + "; it must lie in " + std::to_string(low) + " to " +
               std::to_string(high));
  }
}

void RequireNotNegative(const ContentEntry& entry, std::string_view name, std::int64_t value) {
  if (value < 0) entry.Fail(std::string(name) + " is " + std::to_string(value) + "; it cannot be negative");
}

// --- scrappers.json ------------------------------------------------------------------------------

std::int32_t RarityAtPosition(std::size_t position) {
  // Climbs while the next bound is not above the position: for position 9 the bounds 1 and 9 are
  // passed and 20 stops it, giving rarity 2. The position must be below the last bound, 68, or the
  // loop would run off the array; ReadScrappers makes sure of that by checking the list's length
  // first.
  std::int32_t rarity = 0;
  while (static_cast<std::size_t>(kRarityBounds[rarity + 1]) <= position) ++rarity;
  return rarity;
}

// A scrapper's rarity is given three times, as a number, as a name and by its place in the list,
// and all three must agree. The class is given twice, as a number and as a name.
void CheckScrapper(const ContentEntry& entry, const ScrapperSO& s, std::size_t position) {
  // With this rule an id can be used as an index into the scrapper list, and the ids are distinct
  // without a further check.
  if (s.Id != static_cast<std::int32_t>(position)) {
    entry.Fail("Id is " + std::to_string(s.Id) + "; it must equal the position " + std::to_string(position) +
               " in the list");
  }
  RequireRange(entry, "Rarity", s.Rarity, 0, 6);
  RequireRange(entry, "Class", s.Class, 0, 6);
  const auto enumRarity = static_cast<std::int32_t>(s.ScrapperRarity);
  const auto enumClass = static_cast<std::int32_t>(s.ScrapperClass);
  if (s.Rarity != enumRarity) {
    entry.Fail("Rarity is " + std::to_string(s.Rarity) + " but ScrapperRarity is " +
               std::string(kRarityNames[enumRarity]) + " (" + std::to_string(enumRarity) + "); the two must agree");
  }
  if (s.Class != enumClass) {
    entry.Fail("Class is " + std::to_string(s.Class) + " but ScrapperClass is " + std::string(kClassNames[enumClass]) +
               " (" + std::to_string(enumClass) + "); the two must agree");
  }
  // At position 20 the expected rarity is 3, and the message for any other gives its span as 20 to
  // 32, the next bound less one.
  const std::int32_t expected = RarityAtPosition(position);
  if (s.Rarity != expected) {
    entry.Fail("ScrapperRarity is " + std::string(kRarityNames[enumRarity]) + ", but position " +
               std::to_string(position) + " belongs to " + std::string(kRarityNames[expected]) + " (positions " +
               std::to_string(kRarityBounds[expected]) + " to " + std::to_string(kRarityBounds[expected + 1] - 1) +
               ")");
  }
  RequireCount(entry, "MaxXp", s.MaxXp.size(), kPowerLevels, "one per level");
  RequireCount(entry, "Prices", s.Prices.size(), kPowerLevels, "one per level");
  RequireCount(entry, "IDFullySprite", s.IDFullySprite.size(), kPowerLevels, "one per level");
  RequireCount(entry, "SkinName", s.SkinName.size(), kPowerLevels, "one per level");
  RequireCount(entry, "GadgetAbl", s.GadgetAbl.size(), kAbilitySlots, "one per ability slot");
  RequireCount(entry, "GadgetUNAbl", s.GadgetUNAbl.size(), kAbilitySlots, "one per ability slot");
  if (s.IDSound.size() < 2) {
    entry.Fail("IDSound holds " + Entries(s.IDSound.size()) + "; it must hold at least 2");
  }
  // The condition is written as the negation of the valid range so that a NaN, which fails every
  // comparison, is refused too. The other checks on floats take the same form.
  if (!(s.Chance > 0 && s.Chance <= 100)) {
    entry.Fail("Chance is " + Number(s.Chance) + "; it must lie above 0 and at most 100");
  }
  for (std::size_t i = 0; i < s.MaxXp.size(); ++i) {
    if (!(s.MaxXp[i] > 0)) entry.Fail(Indexed("MaxXp", i) + " is " + Number(s.MaxXp[i]) + "; it must lie above 0");
  }
  // A price of 0 is accepted, while an entry of MaxXp must be above 0.
  for (std::size_t i = 0; i < s.Prices.size(); ++i) RequireNotNegative(entry, Indexed("Prices", i), s.Prices[i]);
}

ScrapperLook ReadLook(const ContentEntry& e) {
  // The values fill ScrapperLook in order, so this order must follow that of its members. A braced
  // list is evaluated from left to right, so the first missing field in it is the one reported.
  return {e.Text("Body"),      e.Text("Head"),   e.Text("Arms"),        e.Text("Primary"),
          e.Text("Secondary"), e.Text("Accent"), e.Texts("Accessories")};
}

// The entry is opened twice: once under its bare position, just to read the name, and then under a
// place that includes the name, so that later messages show which scrapper is at fault. If the
// name itself is missing, the message has the position alone.
ScrapperSO ReadScrapper(const Json& value, const std::string& at, std::size_t position) {
  const std::string name = ContentEntry(value, at).Text("ScrapperName");
  const ContentEntry e(value, at + " \"" + name + "\"");
  ScrapperSO s;
  // Choice returns the text's position among the names, and the cast takes that as the enum's
  // value, so the names must stand in the order of the enum.
  s.ScrapperRarity = static_cast<Rarity>(e.Choice("ScrapperRarity", kRarityNames));
  s.ScrapperClass = static_cast<Class>(e.Choice("ScrapperClass", kClassNames));
  s.ScrapperName = name;
  s.Id = e.Int("Id");
  s.Rarity = e.Int("Rarity");
  s.Class = e.Int("Class");
  s.MainSprite = e.Picture("MainSprite");
  s.MainSpriteUnb = e.Picture("MainSpriteUnb");
  s.FullySprite = e.Picture("FullySprite");
  s.Icon = e.Picture("Icon");
  s.IconUnb = e.Picture("IconUnb");
  s.RarityText = e.Text("RarityText");
  s.ClassText = e.Text("ClassText");
  s.Decription = e.Text("Decription");
  s.StarPower = e.Text("StarPower");
  s.StarPowerDescription = e.Text("StarPowerDescription");
  s.RarityColor = e.Colour("RarityColor");
  s.RarityTextColor = e.Colour("RarityTextColor");
  s.BGColor = e.Colour("BGColor");
  s.BGSkinColor = e.Colour("BGSkinColor");
  s.MaxXp = e.Floats("MaxXp");
  s.Prices = e.Ints("Prices");
  s.Chance = e.Float("Chance");
  s.IDFullySprite = e.Pictures("IDFullySprite");
  s.IDSound = e.Sounds("IDSound");
  s.SkinName = e.Texts("SkinName");
  s.Attack = e.Picture("Attack");
  s.Health = e.Picture("Health");
  s.Advantge = e.Picture("Advantge");
  s.GadgetAbl = e.Pictures("GadgetAbl");
  s.GadgetUNAbl = e.Pictures("GadgetUNAbl");
  s.SuperAttack = e.Text("SuperAttack");
  s.Look = ReadLook(e.Object("Look"));
  // The check comes last because it compares fields with one another and needs them all filled in.
  CheckScrapper(e, s, position);
  return s;
}

std::vector<ScrapperSO> ReadScrappers(const ContentSource& source) {
  const ContentFile file = ReadFile(source, "scrappers.json");
  const ContentEntry root(file.document, file.name);
  const auto& list = root.Array("Scrappers");
  // The count is checked before any entry is read, since the rarity check of each entry counts on
  // positions below kScrapperCount.
  if (list.size() != kScrapperCount) {
    root.Fail("Scrappers holds " + Entries(list.size()) + "; the game has " + std::to_string(kScrapperCount) +
              " scrappers");
  }
  std::vector<ScrapperSO> scrappers;
  for (std::size_t i = 0; i < list.size(); ++i) {
    scrappers.push_back(ReadScrapper(list[i], file.name + ": " + Indexed("Scrappers", i), i));
  }
  return scrappers;
}

// --- boxes.json ----------------------------------------------------------------------------------

BoxesSO ReadBox(const ContentEntry& e) {
  BoxesSO box;
  box.MainSprite = e.Picture("MainSprite");
  box.Price = e.Int("Price");
  box.IsGem = e.Bool("IsGem");
  box.IsStar = e.Bool("IsStar");
  box.NewScrapperChance = e.Floats("NewScrapperChance");
  box.ID = e.Int("ID");
  box.ItemsCount = e.Int("ItemsCount");
  box.gevenTrophy = e.Int("gevenTrophy");

  RequireCount(e, "NewScrapperChance", box.NewScrapperChance.size(), kScrapperCount,
               "one per number of owned scrappers");
  for (std::size_t i = 0; i < box.NewScrapperChance.size(); ++i) {
    const float chance = box.NewScrapperChance[i];
    if (!(chance >= 0 && chance <= 100)) {
      e.Fail(Indexed("NewScrapperChance", i) + " is " + Number(chance) + "; it must lie in 0 to 100");
    }
  }
  RequireNotNegative(e, "Price", box.Price);
  // Refusing both flags here lets the next check name the single flag that is set. Neither flag
  // means coins, so a free box must have both off.
  if (box.IsGem && box.IsStar) e.Fail("IsGem and IsStar are both set; a box is paid in one currency");
  if (box.Price == 0 && (box.IsGem || box.IsStar)) {
    e.Fail(std::string(box.IsGem ? "IsGem" : "IsStar") +
           " is set on a box with Price 0; a free box is paid in no currency");
  }
  RequireNotNegative(e, "ItemsCount", box.ItemsCount);
  // The bound is the number of scrappers, so ID may run from 0 to 67 although there are only 5 box
  // kinds.
  RequireRange(e, "ID", box.ID, 0, kScrapperCount - 1);
  return box;
}

std::vector<BoxesSO> ReadBoxes(const ContentSource& source) {
  const ContentFile file = ReadFile(source, "boxes.json");
  const ContentEntry root(file.document, file.name);
  const auto& list = root.Array("Boxes");
  RequireCount(root, "Boxes", list.size(), kBoxKinds, "one per box kind");
  std::vector<BoxesSO> boxes;
  for (std::size_t i = 0; i < list.size(); ++i) {
    boxes.push_back(ReadBox(ContentEntry(list[i], file.name + ": " + Indexed("Boxes", i))));
  }
  return boxes;
}

// --- quests.json ---------------------------------------------------------------------------------

std::vector<QuestSO> ReadQuests(const ContentSource& source) {
  const ContentFile file = ReadFile(source, "quests.json");
  const ContentEntry root(file.document, file.name);
  const auto& list = root.Array("Quests");
  // This is an upper limit only: a shorter list, even an empty one, is accepted.
  if (list.size() > kMaxQuests) {
    root.Fail("Quests holds " + Entries(list.size()) + "; there are at most " + std::to_string(kMaxQuests));
  }
  std::vector<QuestSO> quests;
  // Holds, for each quest id, the position of the quest that took it; list.size() marks a free id,
  // as no quest has that position. With 3 quests every slot starts at 3. If quest 1 takes id 5,
  // slot 5 becomes 1, and quest 2 with id 5 then finds 1 instead of 3 and fails, naming Quests[1].
  std::vector<std::size_t> usedBy(kMaxQuests, list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    const ContentEntry e(list[i], file.name + ": " + Indexed("Quests", i));
    QuestSO quest;
    quest.Condition = e.Text("Condition");
    quest.maxValue = e.Float("maxValue");
    quest.gemReward = e.Int("gemReward");
    quest.starReward = e.Int("starReward");
    quest.coinReward = e.Int("coinReward");
    quest.id = e.Int("id");
    // This must come before the lookup in usedBy below, which is not bounds-checked.
    RequireRange(e, "id", quest.id, 0, kMaxQuests - 1);
    RequireNotNegative(e, "gemReward", quest.gemReward);
    RequireNotNegative(e, "starReward", quest.starReward);
    RequireNotNegative(e, "coinReward", quest.coinReward);
    std::size_t& owner = usedBy[static_cast<std::size_t>(quest.id)];
    if (owner != list.size()) {
      e.Fail("id " + std::to_string(quest.id) + " is already used by " + Indexed("Quests", owner) +
             "; quest ids must be distinct");
    }
    owner = i;
    quests.push_back(quest);
  }
  return quests;
}

// --- progress.json -------------------------------------------------------------------------------

std::vector<std::int32_t> ReadTable(const ContentEntry& e, std::string_view key, std::size_t length,
                                    std::string_view what) {
  // The length is checked before the values, so a table of the wrong size is reported as such even
  // if it also holds a bad entry. Zero is refused along with negative numbers.
  std::vector<std::int32_t> table = e.Ints(key);
  RequireCount(e, key, table.size(), length, what);
  for (std::size_t i = 0; i < table.size(); ++i) {
    if (table[i] <= 0) e.Fail(Indexed(key, i) + " is " + std::to_string(table[i]) + "; it must lie above 0");
  }
  return table;
}

float ReadCountdown(const ContentEntry& e, std::string_view key) {
  const float seconds = e.Float(key);
  if (!(seconds > 0)) e.Fail(std::string(key) + " is " + Number(seconds) + "; a countdown must last above 0 seconds");
  return seconds;
}

// `scrappers` must be the full list already read from scrappers.json, because the rarity totals
// are compared with a tally of it.
ProgressTables ReadProgress(const ContentSource& source, const std::vector<ScrapperSO>& scrappers) {
  const ContentFile file = ReadFile(source, "progress.json");
  const ContentEntry e(file.document, file.name);
  ProgressTables tables;
  tables.MaxLevelXp = ReadTable(e, "MaxLevelXp", ProgressTables::kPlayerLevels, "one per player level");
  tables.MaxLevelTrph = ReadTable(e, "MaxLevelTrph", ProgressTables::kRanks, "one per rank");
  tables.MaxLevelLeague = ReadTable(e, "MaxLevelLeague", ProgressTables::kLeagues, "one per league");
  // Starts at 1 because each entry is compared with the one before it. Equal neighbours fail too:
  // 100 followed by 100 is refused.
  for (std::size_t i = 1; i < tables.MaxLevelLeague.size(); ++i) {
    if (tables.MaxLevelLeague[i] <= tables.MaxLevelLeague[i - 1]) {
      e.Fail(Indexed("MaxLevelLeague", i) + " is " + std::to_string(tables.MaxLevelLeague[i]) + ", not above " +
             Indexed("MaxLevelLeague", i - 1) + " (" + std::to_string(tables.MaxLevelLeague[i - 1]) +
             "); each league needs more trophies than the one before");
    }
  }
  tables.maxScrapValue = ReadTable(e, "maxScrapValue", ProgressTables::kRarities, "one per rarity");
  // CheckScrapper ties rarity to position, so the tally follows kRarityBounds: rarity 1 has the 8
  // positions 1 to 8, and rarity 2 the 11 positions 9 to 19. Moving a bound therefore means
  // changing this table in progress.json as well.
  for (std::size_t r = 0; r < tables.maxScrapValue.size(); ++r) {
    std::int32_t count = 0;
    for (const ScrapperSO& s : scrappers) count += s.Rarity == static_cast<std::int32_t>(r) ? 1 : 0;
    if (tables.maxScrapValue[r] != count) {
      e.Fail(Indexed("maxScrapValue", r) + " is " + std::to_string(tables.maxScrapValue[r]) +
             ", but scrappers.json has " + std::to_string(count) + " " + std::string(kRarityNames[r]) + " scrappers");
    }
  }
  tables.TimeSkullValue = ReadCountdown(e, "TimeSkullValue");
  tables.TimeCandyValue = ReadCountdown(e, "TimeCandyValue");
  return tables;
}

// --- shop.json ----------------------------------------------------------------------------------

// A currency's price and payout lists, each entry above 0 and both of one length.
void ReadOffers(const ContentEntry& e, std::string_view priceKey, std::string_view rewardKey,
                std::vector<std::int32_t>& prices, std::vector<std::int32_t>& rewards) {
  prices = e.Ints(priceKey);
  rewards = e.Ints(rewardKey);
  // The equal lengths let the loop below, and later every offer index, use one number for both
  // lists. The price list sets the length, and a mismatch is reported against the reward list.
  RequireCount(e, rewardKey, rewards.size(), prices.size(), std::string("one per entry of ") + std::string(priceKey));
  for (std::size_t i = 0; i < prices.size(); ++i) {
    if (prices[i] <= 0) e.Fail(Indexed(priceKey, i) + " is " + std::to_string(prices[i]) + "; it must lie above 0");
    if (rewards[i] <= 0) e.Fail(Indexed(rewardKey, i) + " is " + std::to_string(rewards[i]) + "; it must lie above 0");
  }
}

// The parts are read in the order they depend on each other: the price and payout lists first,
// then the rows, whose offers are indices into those lists, then the badges, which must mark an
// offer found in a row.
ShopSO ReadShop(const ContentSource& source) {
  const ContentFile file = ReadFile(source, "shop.json");
  const ContentEntry root(file.document, file.name);
  ShopSO shop;
  ReadOffers(root, "GemPrice", "GemReward", shop.GemPrice, shop.GemReward);
  ReadOffers(root, "CoinPrice", "CoinReward", shop.CoinPrice, shop.CoinReward);
  ReadOffers(root, "StarPrice", "StarReward", shop.StarPrice, shop.StarReward);

  const auto& rows = root.Array("Rows");
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const ContentEntry e(rows[r], file.name + ": " + Indexed("Rows", r));
    ShopRow row;
    row.operation = static_cast<Exchange>(e.Choice("Operation", kExchangeNames));
    row.Offers = e.Ints("Offers");
    if (row.Offers.empty()) e.Fail("Offers is empty; a row shows at least one offer");
    // Every button must pass an index that both lists of its exchange hold.
    const std::size_t count = ListsOf(shop, row.operation).prices.size();
    // Valid indices run to count - 1; with no prices that is -1, so every offer of the row is
    // refused.
    for (std::size_t i = 0; i < row.Offers.size(); ++i)
      RequireRange(e, Indexed("Offers", i), row.Offers[i], 0, static_cast<std::int64_t>(count) - 1);
    shop.Rows.push_back(std::move(row));
  }

  // These three run in parallel: a badge's position in kBadges also picks the field of `shop` it
  // fills and its flag in `given`. A new badge needs an entry in both arrays, in the same place.
  constexpr std::string_view kBadges[] = {"POPULAR", "BEST_VALUE"};
  ShopOffer* badged[] = {&shop.Popular, &shop.BestValue};
  std::vector<bool> given(std::size(kBadges));
  const auto& badges = root.Array("Badges");
  for (std::size_t b = 0; b < badges.size(); ++b) {
    const ContentEntry e(badges[b], file.name + ": " + Indexed("Badges", b));
    const auto badge = static_cast<std::size_t>(e.Choice("Badge", kBadges));
    if (given[badge]) {
      e.Fail("Badge " + std::string(kBadges[badge]) + " is given a second time; the page shows it once");
    }
    given[badge] = true;
    const ShopOffer offer{static_cast<Exchange>(e.Choice("Operation", kExchangeNames)), e.Int("Index")};
    // All the rows are searched, since more than one may show the same exchange. The exchange and
    // the index must match within one row.
    const bool shown = std::any_of(shop.Rows.begin(), shop.Rows.end(), [&](const ShopRow& row) {
      return row.operation == offer.operation &&
             std::find(row.Offers.begin(), row.Offers.end(), offer.index) != row.Offers.end();
    });
    if (!shown) {
      e.Fail(std::string(kExchangeNames[static_cast<std::size_t>(offer.operation)]) + " offer " +
             std::to_string(offer.index) + " is in no row; a badge marks an offer the page shows");
    }
    *badged[badge] = offer;
  }
  // Repeats were refused above, so passing this loop means each badge was given exactly once. The
  // failure is reported on the whole file because there is no badge entry to point to.
  for (std::size_t b = 0; b < given.size(); ++b)
    if (!given[b]) root.Fail("Badges gives no " + std::string(kBadges[b]) + "; the page shows each badge once");
  return shop;
}

// --- start.json ----------------------------------------------------------------------------------

StartingState ReadStart(const ContentSource& source) {
  const ContentFile file = ReadFile(source, "start.json");
  const ContentEntry e(file.document, file.name);
  StartingState start;
  start.PlayerName = e.Text("PlayerName");
  start.Coins = e.Int("Coins");
  start.Gems = e.Int("Gems");
  start.Stars = e.Int("Stars");
  start.Tickets = e.Int("Tickets");
  start.Level = e.Int("Level");
  start.CurrentXp = e.Int("CurrentXp");
  start.CurrentTrophys = e.Int("CurrentTrophys");
  start.IconIndex = e.Int("IconIndex");
  start.Music = e.Bool("Music");
  start.Sfx = e.Bool("Sfx");
  start.OwnedScrappers = e.Ints("OwnedScrappers");

  // The starting name is saved like a chosen one, so it keeps the rule a stored record is read by.
  const auto nameLength = static_cast<std::int64_t>(platform::LetterCount(start.PlayerName));
  // The length is counted in letters by LetterCount, not in bytes, and an empty name passes.
  RequireRange(e, "PlayerName's length in letters", nameLength, 0, PlayerData::kNameLimit);
  RequireNotNegative(e, "Coins", start.Coins);
  RequireNotNegative(e, "Gems", start.Gems);
  RequireNotNegative(e, "Stars", start.Stars);
  RequireNotNegative(e, "Tickets", start.Tickets);
  RequireNotNegative(e, "CurrentXp", start.CurrentXp);
  RequireNotNegative(e, "CurrentTrophys", start.CurrentTrophys);
  // Levels count from 1, unlike the scrapper ids checked below, which count from 0.
  RequireRange(e, "Level", start.Level, 1, ProgressTables::kPlayerLevels);
  RequireRange(e, "IconIndex", start.IconIndex, 0, kScrapperCount - 1);
  // One flag per scrapper id. It finds repeats in the loop and then answers whether the profile
  // scrapper is owned.
  std::vector<bool> owned(kScrapperCount);
  for (std::size_t i = 0; i < start.OwnedScrappers.size(); ++i) {
    const std::int32_t id = start.OwnedScrappers[i];
    // The range is checked first because the id is used as an unchecked index into `owned` right
    // after.
    RequireRange(e, Indexed("OwnedScrappers", i), id, 0, kScrapperCount - 1);
    if (owned[static_cast<std::size_t>(id)]) {
      e.Fail(Indexed("OwnedScrappers", i) + " lists scrapper " + std::to_string(id) + " a second time");
    }
    owned[static_cast<std::size_t>(id)] = true;
  }
  // This also rules out an empty OwnedScrappers: with no flag set, every IconIndex fails here. The
  // index itself was put in range above.
  if (!owned[static_cast<std::size_t>(start.IconIndex)]) {
    e.Fail("IconIndex is " + std::to_string(start.IconIndex) +
           ", a scrapper missing from OwnedScrappers; the profile scrapper must be owned");
  }
  return start;
}

}  // namespace

// ReadProgress has to follow ReadScrappers, whose result it takes. The order of the others only
// decides which file's error is reported first when several are wrong.
Content LoadContent(const ContentSource& source) {
  Content content;
  content.Scrappers = ReadScrappers(source);
  content.Boxes = ReadBoxes(source);
  content.Quests = ReadQuests(source);
  content.Progress = ReadProgress(source, content.Scrappers);
  content.Start = ReadStart(source);
  content.Shop = ReadShop(source);
  return content;
}

// The folder is captured by reference, which holds because the source is used only until
// LoadContent returns.
Content LoadContent(const std::filesystem::path& contentFolder) {
  return LoadContent([&contentFolder](const std::string& name) {
    const std::filesystem::path path = contentFolder / name;
    const std::string reinstall = "; installing the game again restores it";
    std::error_code error;
    // The overload with an error code reports a missing file through the status instead of
    // throwing, so the failure can be worded here as a ContentError. A folder under the file's
    // name exists but is not a regular file, and gets " is not a file".
    const std::filesystem::file_status status = std::filesystem::status(path, error);
    if (!std::filesystem::is_regular_file(status))
      throw ContentError(name + ": " + path.string() + (std::filesystem::exists(status) ? " is not a file" : " is missing") +
                         reinstall);
    // The size is looked at before the file is opened, so an oversized one is never read into
    // memory. If the size cannot be had, this check is passed over and `error`, still set, causes
    // the failure after the read.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kLargestContentFile)
      throw ContentError(name + ": " + path.string() + " holds " + std::to_string(size) +
                         " bytes, more than a content file can (" + std::to_string(kLargestContentFile) + ")" +
                         reinstall);
    // Binary mode keeps the bytes as they are on disk, without the line-end translation that text
    // mode does on Windows.
    std::ifstream in(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (error || in.bad()) throw ContentError(name + ": cannot be read from " + path.string() + reinstall);
    return text;
  });
}

}  // namespace scrappers
