#include "art/Look.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "art/NameParts.h"
#include "art/Seed.h"
#include "platform/log/Log.h"

namespace art {

namespace {

using Json = nlohmann::ordered_json;

// First Ids of rarities 1 to 6; the roster is ordered by rarity.
constexpr std::array<int, 6> kRarityStarts{1, 9, 20, 33, 43, 50};

// The enumerator whose name is `text`; the enumerators follow the order of their names.
template <class E, std::size_t N>
std::optional<E> Named(const std::array<std::string_view, N>& names, std::string_view text) {
  if (auto index = IndexOf(names, text)) return static_cast<E>(*index);
  return std::nullopt;
}

class Reader {
 public:
  Reader(int id, std::vector<std::string>* problems) : id_(id), problems_(problems) {}

  void Problem(const std::string& what) const {
    if (problems_ != nullptr) problems_->push_back("scrapper " + std::to_string(id_) + ": " + what);
  }

  template <class E, std::size_t N>
  void Choice(const Json& look, const char* key, const std::array<std::string_view, N>& names, E& out) const {
    const auto it = look.find(key);
    if (it == look.end() || !it->is_string()) {
      Problem(std::string("Look.") + key + " is missing or not a text");
      return;
    }
    if (auto value = Named<E>(names, it->get_ref<const std::string&>())) {
      out = *value;
    } else {
      Problem(std::string("Look.") + key + " \"" + it->get<std::string>() + "\" is not a known value");
    }
  }

  void Colour(const Json& look, const char* key, Rgb& out) const {
    const auto it = look.find(key);
    std::optional<Rgb> value;
    if (it != look.end() && it->is_string()) value = ParseHex(it->get_ref<const std::string&>());
    if (value) {
      out = *value;
    } else {
      Problem(std::string("Look.") + key + " is not a colour \"#RRGGBB\"");
    }
  }

  void Number(const Json& entry, const char* key, int lo, int hi, int& out) const {
    const auto it = entry.find(key);
    if (it == entry.end() || !it->is_number_integer() || it->get<long long>() < lo || it->get<long long>() > hi) {
      Problem(std::string(key) + " is missing or outside " + std::to_string(lo) + ".." + std::to_string(hi));
      return;
    }
    out = it->get<int>();
  }

  void Accessories(const Json& look, std::vector<Accessory>& out) const {
    const auto it = look.find("Accessories");
    if (it == look.end() || !it->is_array()) {
      Problem("Look.Accessories is missing or not a list");
      return;
    }
    std::vector<Accessory> read;
    for (const Json& item : *it) {
      std::optional<Accessory> value;
      if (item.is_string()) value = Named<Accessory>(kAccessoryNames, item.get_ref<const std::string&>());
      if (!value) {
        Problem("Look.Accessories holds an unknown accessory " + item.dump());
      } else if (std::find(read.begin(), read.end(), *value) != read.end()) {
        Problem("Look.Accessories names " + item.dump() + " twice");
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

int RarityOfId(int id) {
  int rarity = 0;
  for (int start : kRarityStarts) {
    if (id >= start) ++rarity;
  }
  return rarity;
}

Look FallbackLook(int id) {
  Seed seed("look/" + std::to_string(id));
  Look look;
  look.id = id;
  look.rarity = RarityOfId(id);
  look.scrapperClass = ((id % 7) + 7) % 7;
  look.body = static_cast<Body>(seed.Below(static_cast<int>(kBodyNames.size())));
  look.head = static_cast<Head>(seed.Below(static_cast<int>(kHeadNames.size())));
  look.arms = static_cast<Arms>(seed.Below(static_cast<int>(kArmsNames.size())));
  const double leaning = kRarityHue[static_cast<std::size_t>(look.rarity)];
  const double hue = leaning < 0 ? seed.Unit() : leaning + seed.Range(-0.06, 0.06);
  const double saturation = look.rarity == 0 ? seed.Range(0.15, 0.3) : seed.Range(0.5, 0.75);
  look.primary = FromHsv(hue, saturation, seed.Range(0.62, 0.85));
  look.secondary = FromHsv(hue + seed.Range(0.4, 0.6), seed.Range(0.1, 0.35), seed.Range(0.55, 0.75));
  look.accent = FromHsv(hue + seed.Range(0.25, 0.45), 0.8, 1.0);
  const int wanted = std::min(kMaxAccessories, 1 + look.rarity + seed.Below(2));
  while (static_cast<int>(look.accessories.size()) < wanted) {
    const auto pick = static_cast<Accessory>(seed.Below(static_cast<int>(kAccessoryNames.size())));
    if (std::find(look.accessories.begin(), look.accessories.end(), pick) == look.accessories.end()) {
      look.accessories.push_back(pick);
    }
  }
  return look;
}

Look ReadLook(const Json& entry, int id, std::vector<std::string>* problems) {
  Look look = FallbackLook(id);
  const Reader reader(id, problems);
  if (!entry.is_object()) {
    reader.Problem("the entry is not an object");
    return look;
  }
  reader.Number(entry, "Rarity", 0, 6, look.rarity);
  reader.Number(entry, "Class", 0, 6, look.scrapperClass);
  const auto it = entry.find("Look");
  if (it == entry.end() || !it->is_object()) {
    reader.Problem("Look is missing or not an object");
    return look;
  }
  reader.Choice(*it, "Body", kBodyNames, look.body);
  reader.Choice(*it, "Head", kHeadNames, look.head);
  reader.Choice(*it, "Arms", kArmsNames, look.arms);
  reader.Colour(*it, "Primary", look.primary);
  reader.Colour(*it, "Secondary", look.secondary);
  reader.Colour(*it, "Accent", look.accent);
  reader.Accessories(*it, look.accessories);
  return look;
}

std::vector<Look> LoadLooks(const std::filesystem::path& scrappersJson, std::string* problem) {
  std::vector<Look> looks;
  for (int id = 0; id < kScrapperCount; ++id) looks.push_back(FallbackLook(id));
  const auto fail = [&](const std::string& why) {
    if (problem != nullptr) *problem = scrappersJson.string() + ": " + why;
    return looks;
  };
  std::ifstream in(scrappersJson, std::ios::binary);
  if (!in) return fail("cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  const Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded()) return fail("is not JSON");
  const auto list = doc.is_object() ? doc.find("Scrappers") : doc.end();
  if (list == doc.end() || !list->is_array()) return fail("has no list \"Scrappers\"");
  for (const Json& entry : *list) {
    const auto idField = entry.is_object() ? entry.find("Id") : entry.end();
    if (idField == entry.end() || !idField->is_number_integer()) continue;
    const long long id = idField->get<long long>();
    if (id < 0 || id >= kScrapperCount) continue;
    looks[static_cast<std::size_t>(id)] = ReadLook(entry, static_cast<int>(id));
  }
  return looks;
}

LookBook::LookBook(std::filesystem::path scrappersJson, bool report)
    : file_(std::move(scrappersJson)), report_(report) {}

const Look& LookBook::Of(int id) const {
  std::call_once(once_, [this] {
    std::string problem;
    looks_ = LoadLooks(file_, &problem);
    if (report_ && !problem.empty()) {
      // Every scrapper still gets its pictures, drawn from its Id, so the game stays playable.
      platform::StreamLog().Error("pictures: " + problem + "; scrappers are drawn from their Ids");
    }
  });
  return looks_[static_cast<std::size_t>(std::clamp(id, 0, kScrapperCount - 1))];
}

}  // namespace art
