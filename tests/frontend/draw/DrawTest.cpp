#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

#include "frontend/Headless.h"
#include "frontend/Pixels.h"
#include "platform/ui/Animations.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace frontend {
namespace {

using platform::Color;
using platform::SceneObject;
using platform::Vec2;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kWhite{1, 1, 1, 1};

platform::Image& Box(SceneObject& parent, Vec2 at, Vec2 size, Color color) {
  SceneObject& o = parent.AddChild("box");
  o.SetLocalPosition({at.x, at.y, 0});
  o.SetSize(size);
  auto& image = o.AddComponent<platform::Image>();
  image.color = color;
  return image;
}

struct Probe {
  Vec2 at;  // design pixels from the middle of the screen, y up
  Color expected;
};

struct DrawCase {
  const char* what;
  std::function<void(SceneObject& canvas)> build;
  int frames;
  std::vector<Probe> probes;
};

void ExpectNear(Color actual, Color expected, const char* what, Vec2 at) {
  constexpr float kTolerance = 0.04f;
  EXPECT_TRUE(std::fabs(actual.r - expected.r) < kTolerance && std::fabs(actual.g - expected.g) < kTolerance &&
              std::fabs(actual.b - expected.b) < kTolerance)
      << what << " at (" << at.x << ", " << at.y << "): got " << actual.r << " " << actual.g << " " << actual.b;
}

TEST(DrawTest, ElementsLandWhereAndHowTheSceneSays) {
  const DrawCase cases[] = {
      {"a later sibling is drawn on top",
       [](SceneObject& c) {
         Box(c, {0, 0}, {400, 400}, kRed);
         Box(c, {200, 0}, {400, 400}, kBlue);
       },
       1,
       {{{-150, 0}, kRed}, {{100, 0}, kBlue}, {{0, 300}, kBlack}}},
      {"a wide slider fill is cut to its value from the left",
       [](SceneObject& c) {
         platform::Image& track = Box(c, {0, 0}, {800, 100}, kGrey);
         auto& slider = track.Owner().AddComponent<platform::Slider>();
         slider.fill = &Box(track.Owner(), {0, 0}, {800, 100}, kGreen);
         slider.SetValue(0.25f);
       },
       1,
       {{{-350, 0}, kGreen}, {{-100, 0}, kGrey}, {{300, 0}, kGrey}}},
      {"a wide slider fill asked to grow from the right is cut to its value from the right",
       [](SceneObject& c) {
         platform::Image& track = Box(c, {0, 0}, {800, 100}, kGrey);
         auto& slider = track.Owner().AddComponent<platform::Slider>();
         slider.fill = &Box(track.Owner(), {0, 0}, {800, 100}, kGreen);
         slider.fillsFromRight = true;
         slider.SetValue(0.25f);
       },
       1,
       {{{350, 0}, kGreen}, {{100, 0}, kGrey}, {{-300, 0}, kGrey}}},
      {"a tall slider fill grows from the bottom",
       [](SceneObject& c) {
         platform::Image& track = Box(c, {0, 0}, {100, 800}, kGrey);
         auto& slider = track.Owner().AddComponent<platform::Slider>();
         slider.fill = &Box(track.Owner(), {0, 0}, {100, 800}, kGreen);
         slider.SetValue(0.25f);
       },
       1,
       {{{0, -350}, kGreen}, {{0, 0}, kGrey}}},
      {"clipping cuts children to the clip rectangle",
       [](SceneObject& c) {
         SceneObject& clip = c.AddChild("clip");
         clip.SetSize({200, 200});
         clip.AddComponent<platform::ClipRect>();
         Box(clip, {0, 0}, {800, 100}, kRed);
       },
       1,
       {{{0, 0}, kRed}, {{300, 0}, kBlack}, {{-300, 0}, kBlack}}},
      {"a scroll bar's handle sits on its track at the bar's value",
       [](SceneObject& c) {
         platform::Image& track = Box(c, {0, 0}, {60, 800}, kGrey);
         auto& bar = track.Owner().AddComponent<platform::ScrollBar>();
         bar.horizontal = false;
         bar.handleSize = 0.25f;
         bar.handle = &Box(track.Owner(), {0, 0}, {10, 10}, kWhite);
         bar.SetValue(0);
       },
       1,
       {{{0, -350}, kWhite}, {{0, -150}, kGrey}, {{0, 350}, kGrey}}},
      {"a turned object is drawn turned",
       [](SceneObject& c) {
         Box(c, {0, 0}, {400, 100}, kRed).Owner().SetLocalRotation(90);
       },
       1,
       {{{0, 150}, kRed}, {{150, 0}, kBlack}}},
      {"a plain fill with a corner radius has round corners",
       [](SceneObject& c) {
         Box(c, {0, 0}, {400, 400}, kRed).cornerRadius = 120;
       },
       1,
       {{{0, 0}, kRed}, {{190, 0}, kRed}, {{190, 190}, kBlack}}},
      {"fading applies to the whole subtree",
       [](SceneObject& c) {
         SceneObject& alert = c.AddChild("alert");
         auto& fade = alert.AddComponent<platform::FadeOut>();
         fade.stay = 0;
         fade.fadeDuration = 1;
         Box(alert, {0, 0}, {400, 400}, kWhite);
       },
       30,
       {{{0, 0}, kGrey}}},
      {"a button that cannot be pressed is drawn dimmer",
       [](SceneObject& c) {
         platform::Image& face = Box(c, {0, 0}, {400, 200}, kWhite);
         face.Owner().AddComponent<platform::Button>().SetInteractable(false);
       },
       1,
       {{{0, 0}, {0.56f, 0.56f, 0.56f, 1}}}},
  };
  for (const DrawCase& c : cases) {
    Headless h;
    c.build(h.Canvas());
    h.driver.RunFrames(c.frames);
    const SurfacePtr pixels = h.front.ReadPixels();
    for (const Probe& p : c.probes) {
      // 540 x 960 shows the 1080 x 1920 design at half size.
      const int x = static_cast<int>((540 + p.at.x) / 2);
      const int y = static_cast<int>((960 - p.at.y) / 2);
      ExpectNear(PixelAt(*pixels, x, y), p.expected, c.what, p.at);
    }
  }
}

// With pictures made in the background, as in the window, a hidden panel drawn ahead appears
// with its picture in the frame it is shown in; without, the picture comes a frame or more later.
TEST(DrawTest, AHiddenPanelDrawnAheadAppearsWithItsPicture) {
  for (const bool ahead : {true, false}) {
    FrontendOptions options = FrontendOptions::Offscreen(540, 960, {});
    options.picturesInBackground = true;
    platform::TestServices test;
    Frontend front(std::move(options));
    platform::Scene scene(Headless::ServicesFor(test, front));
    HeadlessDriver driver(front, scene, test.clock);
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.SetLocalScale({1.0f / 96, 1.0f / 96, 1});
    canvas.SetSize({1080, 1920});
    SceneObject& panel = canvas.AddChild("panel");
    panel.SetSize({1080, 1920});
    panel.SetActive(false);
    if (ahead) panel.AddComponent<platform::DrawnAhead>();
    Box(panel, {0, 0}, {400, 400}, kWhite).picture = {"box/0"};
    driver.RunFrames(1);  // the first frame waits for every picture asked for
    panel.SetActive(true);
    driver.RunFrames(1);
    const Color middle = PixelAt(*front.ReadPixels(), 270, 480);
    EXPECT_EQ(middle.r + middle.g + middle.b > 0.2f, ahead) << (ahead ? "drawn ahead" : "not drawn ahead");
  }
}

// Frames that start the same as the one before are partly copied from a texture drawn once:
// whatever changes, anywhere, shows in the next frame.
TEST(DrawTest, EveryChangeShowsInTheNextFrameBeneathAShadeOrOverIt) {
  Headless h;
  SceneObject& canvas = h.Canvas();
  platform::Image& screen = Box(canvas, {0, 0}, {1080, 1920}, kRed);
  platform::Image& shade = Box(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
  platform::Image& card = Box(canvas, {300, 0}, {100, 100}, kWhite);
  const auto expect = [&](const char* what, Color middle, Color atCard) {
    h.driver.RunFrames(3);
    const SurfacePtr pixels = h.front.ReadPixels();
    ExpectNear(PixelAt(*pixels, 270, 480), middle, what, {0, 0});
    ExpectNear(PixelAt(*pixels, 420, 480), atCard, what, {300, 0});
  };
  expect("a red screen beneath the shade", {0.5f, 0, 0, 1}, kWhite);
  screen.color = kBlue;
  expect("the screen beneath turned blue", {0, 0, 0.5f, 1}, kWhite);
  card.color = kGreen;
  expect("the card over the shade turned green", {0, 0, 0.5f, 1}, kGreen);
  shade.Owner().SetActive(false);
  expect("the shade gone", kBlue, kGreen);
  Box(canvas, {0, 0}, {1080, 1920}, kGrey);
  expect("an opaque screen over everything", kGrey, kGrey);
}

platform::Image& Card(SceneObject& parent, Vec2 at, Vec2 size, Color color) {
  platform::Image& card = Box(parent, at, size, color);
  card.cornerRadius = 40;
  return card;
}

// Only the places that changed are drawn anew, and a panel that appears is drawn over the frame
// kept from before: after a mover has gone its way (turned too, keeping its turn as it moved on,
// and beneath an opaque card with rounded corners) while something far from it changed colour, and while a panel appeared
// beneath a box that stays on top and went again, the frame is pixel for pixel the one drawn whole.
TEST(DrawTest, AFrameDrawnAnewOnlyWhereItChangedIsTheFrameDrawnWhole) {
  struct Step {
    Vec2 mover;
    float turn;
    Color far;
    Vec2 farAt;  // large enough to hide what lies beneath it from the changes
    bool panel;
  };
  const Step steps[] = {{{-300, 0}, 0, kBlue, {-350, -750}, false},   {{-280, 30}, 0, kBlue, {-350, -750}, false},
                        {{0, 400}, 30, kBlue, {-330, -700}, false},   {{10, 420}, 35, kGreen, {-330, -700}, true},
                        {{-400, 60}, 40, kGreen, {-330, -700}, true}, {{-415, 35}, 40, kGreen, {-330, -700}, true},
                        {{-200, -150}, 0, kGreen, {-300, -720}, true}, {{-190, -140}, 0, kGreen, {-300, -720}, false}};
  struct Parts {
    platform::Image* mover;
    platform::Image* far;
    SceneObject* panel;
  };
  const auto build = [](Headless& h) {
    SceneObject& canvas = h.Canvas();
    Box(canvas, {0, 0}, {1080, 1920}, kRed);
    platform::Image& mover = Box(canvas, {0, 0}, {160, 90}, {1, 1, 1, 0.8f});  // see-through: turned copies are kept
    Box(canvas, {-420, 40}, {240, 140}, {0, 1, 0, 0.6f}).Owner().SetLocalRotation(20);  // kept with the mover
    Box(canvas, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
    Card(canvas, {0, 300}, {600, 400}, kGrey);
    SceneObject& panel = canvas.AddChild("panel");
    panel.SetSize({1080, 1920});
    Box(panel, {0, 0}, {1080, 1920}, {0, 0, 0, 0.5f});
    Card(panel, {0, -200}, {500, 300}, kBlue);
    panel.SetActive(false);
    platform::Image& far = Box(canvas, {-350, -750}, {300, 300}, kBlue);
    Box(canvas, {200, -150}, {120, 120}, kWhite);  // over the panel's card
    return Parts{&mover, &far, &panel};
  };
  const auto place = [](const Parts& parts, const Step& step) {
    parts.mover->Owner().SetLocalPosition({step.mover.x, step.mover.y, 0});
    parts.mover->Owner().SetLocalRotation(step.turn);
    parts.far->color = step.far;
    parts.far->Owner().SetLocalPosition({step.farAt.x, step.farAt.y, 0});
    parts.panel->SetActive(step.panel);
  };
  Headless inPlaces;
  const Parts parts = build(inPlaces);
  for (const Step& step : steps) {
    place(parts, step);
    inPlaces.driver.RunFrames(1);
    Headless whole;
    place(build(whole), step);
    whole.driver.RunFrames(1);

    const SurfacePtr a = inPlaces.front.ReadPixels();
    const SurfacePtr b = whole.front.ReadPixels();
    int differing = 0;
    for (int y = 0; y < a->h; ++y)
      for (int x = 0; x < a->w; ++x) {
        const Color p = PixelAt(*a, x, y);
        const Color q = PixelAt(*b, x, y);
        if (std::fabs(p.r - q.r) > 0.02f || std::fabs(p.g - q.g) > 0.02f || std::fabs(p.b - q.b) > 0.02f) ++differing;
      }
    EXPECT_EQ(differing, 0) << "with the mover at " << step.mover.x << ", " << step.mover.y;
  }
  // And the frame is what it should be: no trace of where the mover was or of the panel, the card
  // beneath the shade, and the box.
  const SurfacePtr a = inPlaces.front.ReadPixels();
  const auto at = [&](Vec2 design) {
    return PixelAt(*a, static_cast<int>((540 + design.x) / 2), static_cast<int>((960 - design.y) / 2));
  };
  ExpectNear(at({-300, 0}), {0.5f, 0, 0, 1}, "where the mover was", {-300, 0});
  ExpectNear(at({0, 300}), kGrey, "the card beneath the shade", {0, 300});
  ExpectNear(at({-100, -200}), {0.5f, 0, 0, 1}, "where the panel's card was", {-100, -200});
  ExpectNear(at({200, -150}), kWhite, "the box", {200, -150});
  ExpectNear(at({-300, -720}), kGreen, "the far box", {-300, -720});
}

}  // namespace
}  // namespace frontend
