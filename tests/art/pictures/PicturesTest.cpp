/*
 * Renders pictures by name through the picture generator and checks the raw ARGB pixels, with no
 * stored reference images. The names come partly from the tables of Names.md by way of NamesOf and
 * partly from hand-picked lists. Fixture tests get a fresh generator each, while the
 * PicturesOfScrappers tests build their own over the content they need. Two renders are compared
 * at the same size, because a difference in size alone would make the pixel vectors unequal.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "art/ContentFixture.h"
#include "art/NameList.h"
#include "art/pictures/PictureGenerator.h"

namespace {

namespace fs = std::filesystem;

const art::ArtContent kFixture = art::testing::FixtureContent();

// Pixels are packed as ARGB with alpha in the top byte: 0x80FF0000 gives 0x80.
std::uint32_t Alpha(std::uint32_t p) { return p >> 24; }

// In premultiplied form a colour channel can never exceed its alpha. 0x80800000 passes, while
// 0x80FF0000 fails because 255 is above 128. An empty picture passes.
bool Premultiplied(const art::Pixels& p) {
  return std::all_of(p.argb.begin(), p.argb.end(), [](std::uint32_t v) {
    const std::uint32_t a = Alpha(v);
    return ((v >> 16) & 0xFF) <= a && ((v >> 8) & 0xFF) <= a && (v & 0xFF) <= a;
  });
}

// How much of the picture is painted, counting translucent glows by their opacity.
double Paint(const art::Pixels& p) {
  // The sum is in whole opaque pixels: a pixel of alpha 255 adds 1, one of alpha 51 adds 0.2.
  double sum = 0;
  for (std::uint32_t v : p.argb) sum += Alpha(v) / 255.0;
  return sum;
}

// GoogleTest builds a new fixture object for each test, so no test sees a generator that another
// has already used.
class PicturesTest : public ::testing::Test {
 protected:
  art::PictureGenerator pictures{kFixture};
};

TEST_F(PicturesTest, EveryListedNameIsKnownAndDrawnForReal) {
  const std::vector<std::string> names = art::testing::NamesOf("Pictures");
  // NamesOf returns an empty list when the document can't be opened or the heading isn't found.
  // Without this check the loop below would then pass without testing anything.
  ASSERT_GT(names.size(), 2000u);
  // Drawn at the same 40 by 30 as the listed pictures, so that the comparison below is about
  // content and not size.
  const art::Pixels placeholder = pictures.Render("no/such/picture", 40, 30);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(pictures.Knows(name));
    const art::Pixels p = pictures.Render(name, 40, 30);
    ASSERT_EQ(p.width, 40);
    ASSERT_EQ(p.height, 30);
    ASSERT_EQ(p.argb.size(), 40u * 30u);
    // 5% of 1200 pixels, so the picture needs more than 60 opaque pixels' worth of paint.
    EXPECT_GT(Paint(p), 0.05 * 40 * 30) << "nearly empty";
    // Catches a name that Knows accepts but Render still answers with the placeholder.
    EXPECT_NE(p.argb, placeholder.argb);
    EXPECT_TRUE(Premultiplied(p));
  }
}

TEST_F(PicturesTest, UnknownNamesDrawTheMagentaPlaceholder) {
  const art::Pixels reference = pictures.Render("not/a/picture", 64, 64);
  // The 64 by 64 picture has 4096 pixels, so each of the two opaque colours must cover roughly a
  // quarter or more.
  const auto magenta = std::count(reference.argb.begin(), reference.argb.end(), 0xFFFF00FFu);
  const auto black = std::count(reference.argb.begin(), reference.argb.end(), 0xFF000000u);
  EXPECT_GT(magenta, 1000);
  EXPECT_GT(black, 1000);
  // Mostly near misses: numbers just outside their range (68, -1, rank 0 and 36), a leading zero,
  // a stray slash at either end, a part too many or too few, and a singular or plural slip. Name
  // matching has to be exact for these to be refused.
  for (const char* name : {"",
                           "scrapper",
                           "scrapper/68/main",
                           "scrapper/-1/main",
                           "scrapper/01/main",
                           "scrapper/0/main/",
                           "/scrapper/0/main",
                           "scrapper/0/skin/0",
                           "scrapper/0/skin/13",
                           "scrapper/0/ability/4",
                           "scrapper/0/ability/0/open",
                           "scrapper/0/face",
                           "badge/rank/0",
                           "badge/rank/36",
                           "badge/league/13",
                           "box/5",
                           "box/advert/1",
                           "currency/coins/heap",
                           "currency/bolts",
                           "background/overlay/7",
                           "background/icon/8",
                           "ui/nav/4",
                           "ui/window",
                           "reveal/masks",
                           "seasonal/bat"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(pictures.Knows(name));
    EXPECT_EQ(pictures.Render(name, 64, 64).argb, reference.argb);
  }
}

// Rendering twice with one generator shows that earlier renders leave no trace in the result; the
// second generator shows that the pixels depend on the content, name and size alone.
TEST_F(PicturesTest, TheSameNameAndSizeAlwaysGiveTheSamePixels) {
  const art::PictureGenerator other(kFixture);
  for (const char* name : {"scrapper/4/skin/1", "scrapper/9/skin/12", "scrapper/40/icon", "scrapper/2/ability/3/locked",
                           "badge/rank/27", "currency/gems/pile", "seasonal/candy", "background/main"}) {
    SCOPED_TRACE(name);
    const art::Pixels first = pictures.Render(name, 96, 72);
    EXPECT_EQ(first.argb, pictures.Render(name, 96, 72).argb);
    EXPECT_EQ(first.argb, other.Render(name, 96, 72).argb);
  }
}

TEST_F(PicturesTest, OddSizesGiveAPictureOfThatSize) {
  // The size asked for, then the size expected back.
  struct Size {
    int w, h, wantW, wantH;
  };
  // A negative side counts as 0 and the other side is kept: -5 by 10 comes back as 0 by 10 with no
  // pixels. The thin sizes try shapes far from the proportions a picture would normally have.
  for (const Size& s :
       {Size{0, 0, 0, 0}, Size{1, 1, 1, 1}, Size{3, 200, 3, 200}, Size{300, 2, 300, 2}, Size{-5, 10, 0, 10}}) {
    // The last name is unknown, so the placeholder has to obey the size rules too.
    for (const char* name : {"scrapper/3/skin/12", "ui/button-wide", "reveal/band", "badge/rank/35", "nothing"}) {
      SCOPED_TRACE(std::string(name) + " " + std::to_string(s.w) + "x" + std::to_string(s.h));
      const art::Pixels p = pictures.Render(name, s.w, s.h);
      EXPECT_EQ(p.width, s.wantW);
      EXPECT_EQ(p.height, s.wantH);
      EXPECT_EQ(p.argb.size(), static_cast<std::size_t>(s.wantW) * static_cast<std::size_t>(s.wantH));
    }
  }
}

TEST(PicturesOfScrappers, EveryScrapperLooksDifferent) {
  // The first pair fixes the element type of the list, which lets the second be a plain brace
  // list.
  for (const auto& [which, content] : {std::pair{"fixture", kFixture}, {"shipped", art::testing::ShippedContent()}}) {
    SCOPED_TRACE(which);
    const art::PictureGenerator pictures(content);
    for (const char* kind : {"/main", "/icon", "/ability/0", "/ability/2"}) {
      // A set keeps equal pixel vectors once, so two scrappers that look alike leave it with fewer
      // than 68 entries.
      std::set<std::vector<std::uint32_t>> seen;
      for (int id = 0; id < 68; ++id)
        seen.insert(pictures.Render("scrapper/" + std::to_string(id) + kind, 64, 64).argb);
      EXPECT_EQ(seen.size(), 68u) << kind;
    }
  }
}

TEST(PicturesOfScrappers, SkinsDifferAtEveryLevelAndGrowTowardsTheStarPower) {
  const art::PictureGenerator pictures(kFixture);
  // Id 0 wears one accessory, id 5 six, id 30 has no content entry at all.
  for (int id : {0, 5, 30}) {
    SCOPED_TRACE(id);
    std::vector<art::Pixels> skins;
    for (int level = 1; level <= 12; ++level) {
      // Level 1 lands at index 0 and level 12 at index 11; the paint comparison below relies on
      // this.
      skins.push_back(pictures.Render("scrapper/" + std::to_string(id) + "/skin/" + std::to_string(level), 128, 128));
    }
    std::set<std::vector<std::uint32_t>> distinct;
    for (const art::Pixels& p : skins) distinct.insert(p.argb);
    EXPECT_EQ(distinct.size(), 12u);
    // Level 12 must carry over 20% more paint than level 1. The levels between are only required
    // to differ, not to grow step by step.
    EXPECT_GT(Paint(skins[11]), Paint(skins[0]) * 1.2) << "the star power skin should outshine the first";
  }
}

TEST(PicturesOfScrappers, LockedPicturesHideTheScrapper) {
  const art::PictureGenerator pictures(kFixture);
  for (int id : {0, 4, 9, 50}) {
    SCOPED_TRACE(id);
    const std::string s = "scrapper/" + std::to_string(id);
    const art::Pixels open = pictures.Render(s + "/main", 96, 96);
    const art::Pixels locked = pictures.Render(s + "/main-locked", 96, 96);
    for (int y = 0; y < open.height; ++y) {
      // Collected anew for each row, so the fill may change shade from top to bottom but not from
      // left to right.
      std::set<std::uint32_t> solid;
      for (int x = 0; x < open.width; ++x) {
        const std::size_t i = static_cast<std::size_t>(y * open.width + x);
        // The same outline...
        EXPECT_EQ(Alpha(locked.argb[i]), Alpha(open.argb[i]));
        // Only fully opaque pixels count. At a translucent edge the premultiplied value changes
        // with alpha, so one fill colour would show up as several.
        if (Alpha(locked.argb[i]) == 255) solid.insert(locked.argb[i]);
      }
      // ...filled with one dark colour per row: no details show through.
      ASSERT_LE(solid.size(), 1u) << "row " << y;
      if (!solid.empty()) {
        const std::uint32_t p = *solid.begin();
        // The brightest channel must stay below 0x70, which is 112 of 255. Rows with no opaque
        // pixel have no colour to check.
        EXPECT_LT(std::max({(p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF}), 0x70u);
      }
    }
    EXPECT_NE(pictures.Render(s + "/icon-locked", 96, 96).argb, pictures.Render(s + "/icon", 96, 96).argb);
  }
}

}  // namespace
