// The screens as players with each of the three kinds of colour blindness see them, through the
// simulation matrices of Machado, Oliveira and Fernandes (2009) at full severity: the renderings
// are written to build/screenshots/colour-blind/ to be looked at, and the seven rarities must
// stay apart by their marks alone.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "frontend/draw/Display.h"
#include "support/OnScreen.h"
#include "support/OpenBoxes.h"

namespace scrappers {
namespace {

struct Vision {
  const char* name;
  std::array<float, 9> matrix;  // on linear RGB, row by row
};

constexpr Vision kVisions[] = {
    {"protanopia", {0.152286f, 1.052583f, -0.204868f, 0.114503f, 0.786281f, 0.099216f, -0.003882f, -0.048116f, 1.051998f}},
    {"deuteranopia", {0.367322f, 0.860646f, -0.227968f, 0.280085f, 0.672501f, 0.047413f, -0.011820f, 0.042940f, 0.968881f}},
    {"tritanopia", {1.255528f, -0.076749f, -0.178779f, -0.078411f, 0.930809f, 0.147602f, 0.004733f, 0.691367f, 0.303900f}},
};

float ToLinear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
float ToSrgb(float c) { return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f; }

// A frame as one kind of vision sees it, and the lightness of each of its pixels.
struct Seen {
  int width = 0;
  frontend::SurfacePtr pixels;
  std::vector<float> lightness;
};

Seen SeenBy(const Vision& vision, const SDL_Surface& frame) {
  Seen seen{frame.w, frontend::NewSurface(frame.w, frame.h), {}};
  seen.lightness.reserve(static_cast<std::size_t>(frame.w * frame.h));
  const auto& m = vision.matrix;
  for (int y = 0; y < frame.h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(frame.pixels) + y * frame.pitch);
    auto* out = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(seen.pixels->pixels) + y * seen.pixels->pitch);
    for (int x = 0; x < frame.w; ++x) {
      const std::uint32_t p = row[x];
      const float r = ToLinear(static_cast<float>((p >> 16) & 0xFF) / 255);
      const float g = ToLinear(static_cast<float>((p >> 8) & 0xFF) / 255);
      const float b = ToLinear(static_cast<float>(p & 0xFF) / 255);
      const float c[3] = {std::clamp(m[0] * r + m[1] * g + m[2] * b, 0.0f, 1.0f),
                            std::clamp(m[3] * r + m[4] * g + m[5] * b, 0.0f, 1.0f),
                            std::clamp(m[6] * r + m[7] * g + m[8] * b, 0.0f, 1.0f)};
      std::uint32_t pixel = 0xFF000000u;
      for (int k = 0; k < 3; ++k)
        pixel |= static_cast<std::uint32_t>(std::lround(ToSrgb(c[k]) * 255)) << (16 - 8 * k);
      out[x] = pixel;
      seen.lightness.push_back(0.2126f * c[0] + 0.7152f * c[1] + 0.0722f * c[2]);
    }
  }
  return seen;
}

// Where a mark stands out from what lies around it, by lightness alone: the part of its box
// that differs from the box's corner, which no mark reaches.
std::vector<bool> Silhouette(const Seen& seen, const SDL_Rect& box) {
  const float around = seen.lightness[static_cast<std::size_t>(box.y * seen.width + box.x)];
  std::vector<bool> inside;
  for (int y = box.y; y < box.y + box.h; ++y)
    for (int x = box.x; x < box.x + box.w; ++x)
      inside.push_back(std::fabs(seen.lightness[static_cast<std::size_t>(y * seen.width + x)] - around) > 0.1f);
  return inside;
}

// The share of the two shapes that only one of them covers.
double Apart(const std::vector<bool>& a, const std::vector<bool>& b) {
  int either = 0;
  int one = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    either += a[i] || b[i];
    one += a[i] != b[i];
  }
  return either == 0 ? 0 : static_cast<double>(one) / either;
}

class ColourBlindTest : public ::testing::Test, public testing::OnScreen {
 protected:
  ColourBlindTest() : OnScreen("EN", 1080, 1920) {}

  // The screen's pixels of a mark, all of one size, centred on it.
  SDL_Rect BoxOf(const char* name) {
    const platform::SceneObject& mark = *scene.Find(name);
    const platform::Vec3 at = mark.Position();
    const platform::Vec2 centre = scene.MainCamera().WorldToScreen({at.x, at.y});
    const int side = static_cast<int>(mark.Size().x);
    return {static_cast<int>(centre.x) - side / 2, static_cast<int>(centre.y) - side / 2, side, side};
  }

  // Draws the screen, writes it as each vision sees it and checks that its marks stay apart.
  void Look(const std::string& screen, const std::string& markPrefix = "") {
    driver.RunFrames(1);
    const frontend::SurfacePtr frame = front.ReadPixels();
    const auto folder = std::filesystem::path(SCRAPPERS_BUILD_DIR) / "screenshots" / "colour-blind";
    std::filesystem::create_directories(folder);
    for (const Vision& vision : kVisions) {
      const Seen seen = SeenBy(vision, *frame);
      frontend::WritePng(*seen.pixels, folder / (std::string(vision.name) + "-" + screen + ".png"));
      if (markPrefix.empty()) continue;
      std::vector<std::vector<bool>> marks;
      for (int r = 0; r < 7; ++r)
        marks.push_back(Silhouette(seen, BoxOf((markPrefix + std::to_string(r) + "Mark").c_str())));
      for (int a = 0; a < 7; ++a)
        for (int b = a + 1; b < 7; ++b)
          EXPECT_GT(Apart(marks[static_cast<std::size_t>(a)], marks[static_cast<std::size_t>(b)]), 0.2)
              << screen << ", " << vision.name << ": the marks of rarities " << a << " and " << b << " look alike";
    }
  }
};

TEST_F(ColourBlindTest, TheSevenRaritiesStayApartByTheirMarksInEveryKindOfColourBlindness) {
  driver.RunFrames(1);
  test.http.ServeAllFiles();
  driver.RunFrames(2);
  scene.Find("NicknamePanel", true)->SetActive(false);
  GameManager& gm = *main.gm;
  gm.Coins = 5000;
  for (const std::int32_t kind : {0, 4, 1, 0, 4, 1}) testing::OpenToTheEnd(*main.os, kind);

  Tap("Odds1");
  Look("odds", "OddsRarity");
  scene.Find("BoxOddsPanel")->SetActive(false);
  Tap("HistoryButton");
  Look("history");
  Tap("LuckTab");
  Look("luck", "LuckRarity");
  scene.Find("BoxHistoryPanel")->SetActive(false);
  Tap("Box0");
  Tap("BoxTap");
  Tap("MoneyTap");
  Look("new-scrapper");
  scene.Find("OpenPanel")->SetActive(false);
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); i += 2) gm.ScrapperHave[i] = true;
  Tap("Nav3");
  driver.RunFrames(90);
  Look("roster");
  Tap("Nav2");
  driver.RunFrames(90);
  Look("quests");
}

}  // namespace
}  // namespace scrappers
