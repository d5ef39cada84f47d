// Contact sheets of the pictures, for a person to look at: run with SCRAPPERS_ART_PREVIEW set
// to a folder and open the PNGs written there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "art/ContentFixture.h"
#include "art/pictures/ContactSheet.h"
#include "art/pictures/PictureGenerator.h"

namespace {

namespace fs = std::filesystem;

// One picture to draw: the name that PictureGenerator::Render takes, and the width and height to
// draw it at.
struct Ask {
  std::string name;
  int width;
  int height;
};

// Both ends of the range are included, and the number goes between `pattern` and `tail`:
// Each("scrapper/", 0, 67, 128, 128, "/main") gives 68 asks, from scrapper/0/main to
// scrapper/67/main. A `from` above `to` gives an empty list.
std::vector<Ask> Each(const std::string& pattern, int from, int to, int w, int h, const std::string& tail = "") {
  std::vector<Ask> out;
  for (int i = from; i <= to; ++i) out.push_back({pattern + std::to_string(i) + tail, w, h});
  return out;
}

// Puts the parts end to end in the order given, which is the order of the cells on the sheet.
// Taking an initializer_list lets lists from Each stand beside ones written out in braces.
std::vector<Ask> Join(std::initializer_list<std::vector<Ask>> parts) {
  std::vector<Ask> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// This test compares no pictures: it only draws and writes them, so what they look like is left to
// the person who opens the sheets.
TEST(ArtPreview, WritesContactSheets) {
  const char* folder = std::getenv("SCRAPPERS_ART_PREVIEW");
  // A variable that is unset and one that is empty both skip. GTEST_SKIP returns from the test
  // here, before any folder is made or picture drawn.
  if (folder == nullptr || *folder == '\0') GTEST_SKIP() << "set SCRAPPERS_ART_PREVIEW to a folder to get the sheets";
  const fs::path out(folder);
  fs::create_directories(out);
  const art::PictureGenerator pictures(art::testing::ShippedContent());

  // Draws each ask in turn and writes them as one PNG in the output folder.
  const auto sheet = [&](const std::string& file, int columns, const std::vector<Ask>& asks) {
    std::vector<art::SheetCell> cells;
    for (const Ask& a : asks) {
      // The cell's text is the name after its first slash, so "scrapper/5/main" becomes "5/main".
      // A name without a slash stays whole, since npos + 1 wraps round to 0.
      const auto slash = a.name.find('/');
      cells.push_back({a.name.substr(slash + 1), pictures.Render(a.name, a.width, a.height)});
    }
    art::WriteContactSheet(cells, columns, out / file);
  };

  sheet("scrappers-main.png", 12, Each("scrapper/", 0, 67, 128, 128, "/main"));
  sheet("scrappers-icon.png", 12, Each("scrapper/", 0, 67, 96, 96, "/icon"));
  // Eight scrappers in eight columns, so each of the three kinds of picture fills one row and the
  // same scrapper stays in the same column.
  sheet("scrappers-locked.png", 8,
        Join({Each("scrapper/", 0, 7, 128, 128, "/main-locked"), Each("scrapper/", 0, 7, 128, 128, "/icon-locked"),
              Each("scrapper/", 0, 7, 128, 128, "/full")}));
  std::vector<Ask> skins;
  // Skins 1 to 12 fill the twelve columns, so each scrapper here has a row to itself.
  for (int id : {0, 3, 5, 9, 44, 60}) {
    const auto row = Each("scrapper/" + std::to_string(id) + "/skin/", 1, 12, 160, 160);
    skins.insert(skins.end(), row.begin(), row.end());
  }
  sheet("scrappers-skins.png", 12, skins);
  std::vector<Ask> abilities;
  // Four abilities, the same four locked and three stats make 11 cells, the sheet's column count,
  // so each scrapper takes one row. Adding a picture here means changing that count too.
  for (int id : {0, 4, 9, 21, 50, 61}) {
    const std::string s = "scrapper/" + std::to_string(id);
    const auto unlocked = Each(s + "/ability/", 0, 3, 96, 96);
    const auto locked = Each(s + "/ability/", 0, 3, 96, 96, "/locked");
    abilities.insert(abilities.end(), unlocked.begin(), unlocked.end());
    abilities.insert(abilities.end(), locked.begin(), locked.end());
    for (const char* stat : {"/attack", "/health", "/advantage"}) abilities.push_back({s + stat, 96, 96});
  }
  abilities.push_back({"ability/locked-gadget", 96, 96});
  abilities.push_back({"ability/locked-star-power", 96, 96});
  sheet("scrappers-abilities.png", 11, abilities);
  // The rarity badges come twice, at 96 and at 40, to show how they read when small.
  sheet("badges.png", 12,
        Join({Each("badge/rank/", 1, 35, 96, 96), Each("badge/league/", 0, 12, 96, 96),
              Each("badge/rarity/", 0, 6, 96, 96), Each("badge/rarity/", 0, 6, 40, 40)}));
  sheet("boxes-currency.png", 6,
        Join({Each("box/", 0, 4, 160, 160),
              {{"box/advert", 160, 160},
               {"currency/coins", 160, 160},
               {"currency/gems", 160, 160},
               {"currency/stars", 160, 160},
               {"currency/coins/pile", 160, 160},
               {"currency/gems/pile", 160, 160},
               {"currency/stars/pile", 160, 160}}}));
  sheet("backgrounds.png", 5,
        Join({{{"background/main", 270, 480}},
              Each("background/overlay/", 0, 6, 270, 480),
              {{"reveal/mask", 270, 480}, {"reveal/chromatic", 270, 480}}}));
  sheet("layers.png", 4,
        {{"seasonal/skull", 200, 200},
         {"seasonal/ray", 200, 200},
         {"seasonal/skull-panel", 400, 400},
         {"seasonal/candy", 400, 400},
         {"reveal/band", 400, 90},
         {"reveal/chromatic-band", 400, 90},
         {"no/such/picture", 120, 120}});
  sheet("interface.png", 8,
        Join({{{"ui/panel", 300, 200},
               {"ui/button", 220, 90},
               {"ui/button-wide", 300, 90},
               {"ui/bar", 300, 40},
               {"ui/bar-fill", 300, 40},
               {"ui/toggle-on", 120, 64},
               {"ui/toggle-off", 120, 64},
               {"ui/check", 96, 96},
               {"ui/lock", 96, 96},
               {"ui/gear", 96, 96},
               {"ui/trophy", 96, 96},
               {"ui/star", 96, 96},
               {"ui/close", 96, 96},
               {"ui/arrow", 96, 96}},
              Each("ui/nav/", 0, 3, 96, 96),
              Each("background/icon/", 0, 7, 96, 96)}));
  SUCCEED() << "contact sheets written to " << out;
}

}  // namespace
