/*
 * Turns the words the content uses for each scrapper into the enums, numbers and colours the
 * pictures are drawn from. LookBook builds its list once through LooksOf, which first gives each
 * Id a made-up look and then puts ReadLook's result over those the content describes. ReadLook in
 * turn starts from a FallbackLook and overwrites it part by part, so one bad word costs one part
 * and not the whole look. A look's index in the list is its Id, and LookBook::Of depends on that.
 */
#include "art/Look.h"

#include <algorithm>
#include <optional>

#include "art/NameParts.h"
#include "art/Seed.h"
#include "platform/log/Log.h"

namespace art {

namespace {

// The enumerator whose name is `text`; the enumerators follow the order of their names.
template <class E, std::size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view text) {
  if (auto index = IndexOf(names, text)) return static_cast<E>(*index);
  return std::nullopt;
}

// Choice, Colour and Number write `out` only when the input is usable, so whatever the caller put
// there beforehand is the default. `problems` is borrowed and may be null, in which case the
// messages are dropped.
class Reader {
 public:
  Reader(int id, std::vector<std::string>* problems) : id_(id), problems_(problems) {}

  void Problem(const std::string& what) const {
    if (problems_ != nullptr) problems_->push_back("scrapper " + std::to_string(id_) + ": " + what);
  }

  template <class E, std::size_t N>
  void Choice(const std::string& word, const char* key, const std::array<std::string_view, N>& names, E& out) const {
    if (auto value = Named<E>(names, word)) {
      out = *value;
    } else {
      Problem(std::string("Look.") + key + " \"" + word + "\" is not a known value");
    }
  }

  void Colour(const std::string& word, const char* key, Rgb& out) const {
    if (auto value = ParseHex(word)) {
      out = *value;
    } else {
      Problem(std::string("Look.") + key + " is not a colour \"#RRGGBB\"");
    }
  }

  void Number(int value, const char* key, int lo, int hi, int& out) const {
    if (value < lo || value > hi) {
      Problem(std::string(key) + " is outside " + std::to_string(lo) + ".." + std::to_string(hi));
      return;
    }
    out = value;
  }

  // Unlike the other readers this one replaces `out` whatever it finds, so an empty list leaves no
  // accessories at all. Bad words are skipped one at a time: "gears", "gears", "cape" gives gears
  // and cape, with one problem.
  void Accessories(const std::vector<std::string>& words, std::vector<Accessory>& out) const {
    std::vector<Accessory> read;
    for (const std::string& word : words) {
      const std::optional<Accessory> value = Named<Accessory>(kAccessoryNames, word);
      if (!value) {
        Problem("Look.Accessories holds an unknown accessory \"" + word + "\"");
      } else if (std::find(read.begin(), read.end(), *value) != read.end()) {
        Problem("Look.Accessories names \"" + word + "\" twice");
      } else if (read.size() == kMaxAccessories) {
        Problem("Look.Accessories holds more than " + std::to_string(kMaxAccessories));
      } else {
        read.push_back(*value);
      }
    }
    out = std::move(read);
  }

 private:
  int id_;
  std::vector<std::string>* problems_;
};

// The hue each rarity leans to; chromatic scrappers take any.
constexpr std::array<double, 7> kRarityHue{0.6, 0.33, 0.58, 0.78, 0.0, 0.12, -1};

}  // namespace

Look FallbackLook(int id, int rarity) {
  // Each draw moves the seed on, so adding, removing or reordering draws changes all the parts
  // drawn after it.
  Seed seed("look/" + std::to_string(id));
  Look look;
  look.id = id;
  look.rarity = rarity;
  // The second % brings negative Ids into 0..6 too: -1 gives 6.
  look.scrapperClass = ((id % 7) + 7) % 7;
  look.body = static_cast<Body>(seed.Below(static_cast<int>(kBodyNames.size())));
  look.head = static_cast<Head>(seed.Below(static_cast<int>(kHeadNames.size())));
  look.arms = static_cast<Arms>(seed.Below(static_cast<int>(kArmsNames.size())));
  // The rarity is used as an index unchecked, so callers must pass 0..6.
  const double leaning = kRarityHue[static_cast<std::size_t>(look.rarity)];
  // Both branches take one draw, which keeps the later draws in step whatever the rarity.
  const double hue = leaning < 0 ? seed.Unit() : leaning + seed.Range(-0.06, 0.06);
  const double saturation = look.rarity == 0 ? seed.Range(0.15, 0.3) : seed.Range(0.5, 0.75);
  look.primary = FromHsv(hue, saturation, seed.Range(0.62, 0.85));
  look.secondary = FromHsv(hue + seed.Range(0.4, 0.6), seed.Range(0.1, 0.35), seed.Range(0.55, 0.75));
  look.accent = FromHsv(hue + seed.Range(0.25, 0.45), 0.8, 1.0);
  // Rarity 0 wants 1 or 2 accessories, rarity 4 wants 5 or 6, and higher ones stop at 6. The loop
  // below redraws repeats, and ends because there are more accessory names than can be wanted.
  const int wanted = std::min(kMaxAccessories, 1 + look.rarity + seed.Below(2));
  while (static_cast<int>(look.accessories.size()) < wanted) {
    const auto pick = static_cast<Accessory>(seed.Below(static_cast<int>(kAccessoryNames.size())));
    if (std::find(look.accessories.begin(), look.accessories.end(), pick) == look.accessories.end()) {
      look.accessories.push_back(pick);
    }
  }
  return look;
}

Look ReadLook(const AuthoredLook& authored, std::vector<std::string>* problems) {
  const Reader reader(authored.id, problems);
  int rarity = 0;
  // Rarity is settled first because FallbackLook indexes a table with it; one out of range stays
  // 0.
  reader.Number(authored.rarity, "Rarity", 0, 6, rarity);
  Look look = FallbackLook(authored.id, rarity);
  reader.Number(authored.scrapperClass, "Class", 0, 6, look.scrapperClass);
  reader.Choice(authored.body, "Body", kBodyNames, look.body);
  reader.Choice(authored.head, "Head", kHeadNames, look.head);
  reader.Choice(authored.arms, "Arms", kArmsNames, look.arms);
  reader.Colour(authored.primary, "Primary", look.primary);
  reader.Colour(authored.secondary, "Secondary", look.secondary);
  reader.Colour(authored.accent, "Accent", look.accent);
  reader.Accessories(authored.accessories, look.accessories);
  look.rarityColor = authored.rarityColor;
  return look;
}

std::vector<Look> LooksOf(const ArtContent& content, std::vector<std::string>* problems) {
  std::vector<Look> looks;
  for (int id = 0; id < kScrapperCount; ++id) looks.push_back(FallbackLook(id, 0));
  for (const AuthoredLook& authored : content.scrappers) {
    // Ids without a slot are passed over with no problem noted. When two entries share an Id, the
    // later one wins.
    if (authored.id < 0 || authored.id >= kScrapperCount) continue;
    looks[static_cast<std::size_t>(authored.id)] = ReadLook(authored, problems);
  }
  return looks;
}

LookBook::LookBook(const ArtContent& content, bool report) {
  std::vector<std::string> problems;
  looks_ = LooksOf(content, &problems);
  // Every scrapper still gets its pictures, the parts art cannot use drawn from its Id.
  if (report)
    for (const std::string& problem : problems)
      platform::StreamLog().Error("pictures: " + problem + "; that part is drawn from the Id");
}

const Look& LookBook::Of(int id) const {
  return looks_[static_cast<std::size_t>(std::clamp(id, 0, kScrapperCount - 1))];
}

Rgb LookBook::RarityColor(int rarity) const {
  for (const Look& look : looks_)
    if (look.rarity == rarity) return look.rarityColor;
  return palette::kSteel;
}

}  // namespace art
