// Layouts that make room for larger text: cards that grow, flows of cards that take fewer a row,
// and places drawn again for the largest text.
#include <gtest/gtest.h>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/LargeTextPlaces.h"
#include "platform/ui/Layout.h"
#include "platform/ui/MirroredRow.h"

namespace platform {
namespace {

class TextSizeLayoutTest : public ::testing::Test {
 protected:
  // Lays the scene out at once, so the new places can be checked without running a frame.
  void Size(int percent) {
    scene.TextSize().SetPercent(percent);
    LayoutNow(scene);
  }
  static void ExpectAt(const SceneObject& object, Vec2 at) {
    EXPECT_NEAR(object.LocalPosition().x, at.x, 0.01f) << object.Name();
    EXPECT_NEAR(object.LocalPosition().y, at.y, 0.01f) << object.Name();
  }

  TestServices services;
  Scene scene{services.Get()};
  HeadlessRunner runner{scene, services.clock};
};

// A grid of 100 x 50 cards, 10 apart, in a flow 340 wide, beneath a banner as wide as the flow.
TEST_F(TextSizeLayoutTest, CardsGrowWithTheTextAndTheFlowTakesFewerARow) {
  SceneObject& grid = scene.CreateObject("grid");
  // The height is left at 0 because the flow works it out from its rows.
  grid.SetSize({340, 0});
  auto& flow = grid.AddComponent<FlowLayout>();
  flow.gap = 10;
  flow.margin = 5;
  SceneObject& banner = grid.AddChild("banner");
  banner.SetSize({340, 40});
  std::vector<SceneObject*> cards;
  for (int i = 0; i < 4; ++i) {
    SceneObject& card = grid.AddChild("card" + std::to_string(i));
    card.SetSize({100, 50});
    card.AddComponent<GrowsWithText>();
    card.AddComponent<Image>().cornerRadius = 10;
    SceneObject& name = card.AddChild("name");
    name.SetLocalPosition({20, -10, 0});
    name.SetSize({80, 20});
    cards.push_back(&card);
  }
  cards[3]->SetActive(false);  // a hidden card takes no place

  struct Case {
    // 100% comes again after 150% to show that sizes are taken from the originals: growth that
    // built on itself would not lead back to 100 x 50.
    int percent;
    float height;
    Vec2 first, second, third;
  };
  // 100%: three a row (3 x 100 + 2 x 10 = 320 of 340), centred; 150%: 150 wide, two a row.
  const Case cases[] = {
      {100, 5 + 40 + 10 + 50 + 5, {-110, -25}, {0, -25}, {110, -25}},
      {150, 5 + 40 + 10 + 75 + 10 + 75 + 5, {-80, 17.5f}, {80, 17.5f}, {-80, -67.5f}},
      {100, 5 + 40 + 10 + 50 + 5, {-110, -25}, {0, -25}, {110, -25}},
  };
  // At 150%, 3 x 150 + 2 x 10 = 470 no longer fits in 340, but 2 x 150 + 10 = 310 does. The row
  // then starts at -155, and its first card is centred at -80. The third card, alone on its row,
  // keeps that column and is not centred. The height of 220 puts the top at 110; less 55 for
  // margin, banner and gap, and half a card of 37.5, the first row lies at 17.5.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.percent);
    Size(c.percent);
    EXPECT_FLOAT_EQ(grid.Size().y, c.height);
    ExpectAt(banner, {0, c.height / 2 - 5 - 20});
    ExpectAt(*cards[0], c.first);
    ExpectAt(*cards[1], c.second);
    ExpectAt(*cards[2], c.third);
    const float f = static_cast<float>(c.percent) / 100;
    EXPECT_FLOAT_EQ(cards[0]->Size().x, 100 * f);
    EXPECT_FLOAT_EQ(cards[0]->GetComponent<Image>()->cornerRadius, 10 * f);
    // What is inside a card grows with it, in place as well as in size: at 150% the name moves to
    // (30, -15) and is 30 high.
    ExpectAt(*cards[0]->FindDescendant("name"), {20 * f, -10 * f});
    EXPECT_FLOAT_EQ(cards[0]->FindDescendant("name")->Size().y, 20 * f);
  }  // An order of its own, filled from the right: only those, in that order.
  // The banner and the second card are left out, so the height is that of one row with its
  // margins, 60. The columns remain those of three cards a row, taken from the right: 110, then 0.
  flow.order = {cards[2], cards[0]};
  flow.rightToLeft = true;
  flow.Arrange();
  EXPECT_FLOAT_EQ(grid.Size().y, 5 + 50 + 5);
  ExpectAt(*cards[2], {110, 0});
  ExpectAt(*cards[0], {0, 0});
}

TEST_F(TextSizeLayoutTest, AFullWidthCardGrowsInHeightAndStaysMirrored) {
  SceneObject& row = scene.CreateObject("row");
  row.SetSize({600, 100});
  row.AddComponent<MirroredRow>();
  // The width stays at 600, and the children keep their widths and their distance from the middle.
  // Only heights and vertical places grow.
  row.AddComponent<GrowsWithText>().widens = false;
  SceneObject& title = row.AddChild("title");
  title.SetLocalPosition({-200, 20, 0});
  title.SetSize({180, 40});
  title.AddComponent<Label>().SetText("مرحبا");
  SceneObject& dot = row.AddChild("dot");
  dot.SetLocalPosition({250, 30, 0});
  dot.SetSize({20, 20});
  runner.RunFrames(1);  // the Arabic title mirrors the row
  ExpectAt(title, {200, 20});

  // The title's y goes from 20 to 30 and its height from 40 to 60, while x stays on the mirrored
  // side at 200.
  Size(150);
  EXPECT_EQ(row.Size(), (Vec2{600, 150}));
  ExpectAt(title, {200, 30});
  EXPECT_EQ(title.Size(), (Vec2{180, 60}));
  EXPECT_EQ(dot.Size(), (Vec2{20, 20}));  // a square stays as it was
  ExpectAt(dot, {-250, 45});
  // Going down from 150 also starts from the original places: 20 x 1.25 = 25, not a share of the
  // 30 reached before.
  Size(125);
  ExpectAt(title, {200, 25});
  EXPECT_FLOAT_EQ(row.Size().y, 125);
}

TEST_F(TextSizeLayoutTest, PlacesDrawnForTheLargestTextHoldInProportionBetween) {
  SceneObject& bar = scene.CreateObject("bar");
  SceneObject& label = bar.AddChild("label");
  label.SetLocalPosition({0, -40, 2});
  label.SetSize({200, 40});
  label.AddComponent<Image>().cornerRadius = 20;
  auto& large = bar.AddComponent<LargeTextPlaces>();
  // The place and size to hold at 150%. Those the label has now are the ones for 100%.
  large.Add(label, {0, -20}, {200, 80});

  struct Case {
    int percent;
    float y, height, radius;
  };
  // 125% is half way between the two drawings: y is half way from -40 to -20, so -30, and the
  // height half way from 40 to 80, so 60. Depth and corner radius have no large counterpart and
  // stay as they were.
  for (const Case& c : {Case{150, -20, 80, 20}, Case{125, -30, 60, 20}, Case{100, -40, 40, 20}}) {
    SCOPED_TRACE(c.percent);
    Size(c.percent);
    ExpectAt(label, {0, c.y});
    EXPECT_FLOAT_EQ(label.LocalPosition().z, 2);
    EXPECT_FLOAT_EQ(label.Size().y, c.height);
    EXPECT_FLOAT_EQ(label.GetComponent<Image>()->cornerRadius, c.radius);
  }
}

TEST_F(TextSizeLayoutTest, PlacesForLargeTextStandMirroredInAMirroredRow) {
  SceneObject& row = scene.CreateObject("row");
  row.AddComponent<MirroredRow>();
  SceneObject& name = row.AddChild("name");
  name.SetLocalPosition({-200, 0, 0});
  name.AddComponent<Label>().SetText("مرحبا");
  auto& large = row.AddComponent<LargeTextPlaces>();
  // Given as drawn, before mirroring, on the same side as the name's own place. The mirrored row
  // turns -180 into 180 at 150%, and back at 100% the name returns to 200.
  large.Add(name, {-180, 10}, {300, 90});
  runner.RunFrames(1);  // the Arabic name mirrors the row
  ExpectAt(name, {200, 0});
  Size(150);
  ExpectAt(name, {180, 10});
  Size(100);
  ExpectAt(name, {200, 0});
}

}  // namespace
}  // namespace platform
