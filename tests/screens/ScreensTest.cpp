// The game's screens drawn for real, offscreen, in five scripts and at the smallest and largest
// text size: each is written to build/screenshots/ to be looked at, and every text shown must fit
// its box and have glyphs in the fonts it is drawn with.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "economy/WaitTimer.h"
#include "minigame/CatchScrapper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/RichText.h"
#include "platform/ui/Utf8.h"
#include "platform/http/WebRequest.h"
#include "profile/ProgressFileActions.h"
#include "progress/QuestCounters.h"
#include "roster/ScrapperInfo.h"
#include "state/GameManager.h"
#include "support/GameFixture.h"
#include "support/OnScreen.h"
#include "support/OpenBoxes.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

// An object's rectangle on the screen.
struct Area {
  platform::Vec2 min;
  platform::Vec2 max;
  bool Overlaps(const Area& o) const { return min.x < o.max.x && o.min.x < max.x && min.y < o.max.y && o.min.y < max.y; }
};

Area AreaOf(const platform::SceneObject& object) {
  const platform::Affine world = object.LocalToWorld();
  const platform::Vec2 half{object.Size().x / 2, object.Size().y / 2};
  Area area{world.Apply({-half.x, -half.y}), world.Apply({-half.x, -half.y})};
  for (const platform::Vec2 corner : {platform::Vec2{half.x, -half.y}, {-half.x, half.y}, {half.x, half.y}}) {
    const platform::Vec2 p = world.Apply(corner);
    area.min = {std::min(area.min.x, p.x), std::min(area.min.y, p.y)};
    area.max = {std::max(area.max.x, p.x), std::max(area.max.y, p.y)};
  }
  return area;
}

bool Presses(const platform::SceneObject& object) {
  return object.GetComponent<platform::Button>() || object.GetComponent<platform::Toggle>() ||
         object.GetComponent<platform::InputField>();
}

// The shown objects in drawing order: the tree's order, later siblings on top.
void InDrawingOrder(const platform::SceneObject& object, std::vector<const platform::SceneObject*>& out) {
  if (!object.ActiveInHierarchy()) return;
  out.push_back(&object);
  for (const auto& child : object.Children()) InDrawingOrder(*child, out);
}

struct Looks {
  const char* language;
  int textPercent;
};

class ScreensTest : public ::testing::TestWithParam<Looks>, public testing::OnScreen {
 protected:
  ScreensTest() : OnScreen(GetParam().language, 1080, 1920, GetParam().textPercent) {}

  // Draws a frame, writes it and checks every shown label.
  void Shoot(const std::string& screen) {
    driver.RunFrames(1);
    const auto folder = std::filesystem::path(SCRAPPERS_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    const std::string size = GetParam().textPercent == 100 ? "" : std::to_string(GetParam().textPercent) + "-";
    driver.Screenshot(folder / (std::string(GetParam().language) + "-" + size + screen + ".png"));
    ExpectTheNoticeCoversNothing(screen);
    for (const platform::Label* label : scene.FindAll<platform::Label>()) {
      if (!label->Owner().ActiveInHierarchy() || label->Text().empty()) continue;
      const std::string where = screen + ": " + label->Owner().Name() + " \"" + label->Text() + "\"";
      EXPECT_TRUE(label->Fits()) << where;
      frontend::FontSet& fonts = front.Fonts();
      const frontend::FaceId face = fonts.Primary(label->GetFont(), label->bold);
      for (const char32_t cp : platform::utf8::Decode(platform::VisibleText(label->Text()))) {
        if (cp <= 0x20 || cp == 0x200C || cp == 0x200D) continue;
        EXPECT_TRUE(fonts.Covers(fonts.Covering(face, cp), cp)) << where << " lacks U+" << std::hex
                                                               << static_cast<unsigned>(cp);
      }
    }
  }
  // While it shows, the no-connection notice lies over no text and no button drawn beneath it.
  void ExpectTheNoticeCoversNothing(const std::string& screen) {
    const platform::SceneObject* notice = main.gm->Disconnection.get();
    if (!notice->ActiveInHierarchy()) return;
    std::vector<const platform::SceneObject*> order;
    for (const auto& root : scene.Roots()) InDrawingOrder(*root, order);
    const Area covered = AreaOf(*notice);
    for (const platform::SceneObject* object : order) {
      if (object == notice) break;  // what comes after is drawn over it
      const platform::Label* label = object->GetComponent<platform::Label>();
      if (!Presses(*object) && !(label && !label->Text().empty())) continue;
      const bool encloses = [&] {
        for (const platform::SceneObject* up = notice->Parent(); up; up = up->Parent())
          if (up == object) return true;
        return false;
      }();
      if (encloses) continue;
      EXPECT_FALSE(AreaOf(*object).Overlaps(covered)) << screen << ": the notice covers " << object->Name();
    }
  }
  // Presses a navigation button and lets the pages settle.
  void GoToPage(const char* button) {
    Tap(button);
    driver.RunFrames(90);
  }
  void Close(const char* panel) { scene.Find(panel, true)->SetActive(false); }
};

TEST_P(ScreensTest, EveryScreenDrawsItsTextsWholeInTheirScripts) {
  driver.RunFrames(1);
  test.http.ServeAllFiles();  // the language file
  // Offline: the connection probe finds nothing there, so the no-connection notice shows.
  for (const auto& request : test.http.Pending())
    if (request->Url() == main.gm->url) request->Finish(0, "", "Could not connect to server");
  driver.RunFrames(2);
  EXPECT_TRUE(main.gm->Disconnection->ActiveInHierarchy());
  driver.RunFrames(35);
  driver.Press("TermsToggle");  // a toggle, not a button: its mark shows the confirm button
  EXPECT_TRUE(scene.Find("SET_NICKNAME")) << "accepting the terms shows the confirm button";
  Shoot("nickname");
  Close("NicknamePanel");
  Shoot("home");
  // Some seconds on: two skulls on their way up, each with its turning ray, and a candy burst.
  driver.RunFrames(480);
  const platform::SceneObject& candy = *scene.Find("CandyBackgroudPanel");
  for (int frame = 0; frame < 300 && candy.ChildCount() == 0; ++frame) driver.RunFrames(1);
  driver.RunFrames(20);
  EXPECT_EQ(candy.ChildCount(), 1u) << "a candy burst behind the profile scrapper";
  Shoot("home-layers");

  Tap("MiniGamesButton");
  Shoot("minigames");
  Tap("PlayGame0");
  driver.RunFrames(30);
  Shoot("catch");
  scene.Find("CatchGamePanel")->GetComponent<CatchScrapper>()->timeLeft = 0;  // the time is up
  driver.RunFrames(2);
  Shoot("catch-end");
  Close("CatchGamePanel");
  Close("MiniGamesPanel");
  GoToPage("Nav0");
  EXPECT_TRUE(scene.Find("AdvertBanner")) << "the banner shows on the Shop page";
  Shoot("shop");
  // A rewarded video under way, and the free reward's button waiting out its cool-down.
  Tap("FreeCoins");
  driver.RunFrames(200);
  Shoot("advert-rewarded");
  driver.RunFrames(700);
  Shoot("advert-rewarded-watched");
  Tap("AdvertClose");
  Shoot("shop-cool-down");
  // The bonus menu, whose first opening shows an interstitial; then its group, once in view.
  Tap("DailyBonus");
  driver.RunFrames(60);
  Shoot("advert-interstitial");
  driver.RunFrames(300);
  Tap("AdvertClose");
  Shoot("bonus-menu");
  scene.FindAll<WaitTimer>().front()->chronoTxt = 0.1f;
  driver.RunFrames(10);
  Shoot("bonus-group");
  Tap("ShopMenuClose");
  // Quests paid, reached and running.
  main.gm->qRewardGiven[0] = true;
  main.gm->qCurrentValue[quest_counters::kCoinBoxes] = 4;
  GoToPage("Nav2");
  Shoot("quests");
  GoToPage("Nav1");

  Tap("SettingsButton");
  Shoot("settings");
  Tap("RESET0");
  Shoot("reset");
  Close("ResetConfirm");
  // The progress file: where the export went, the import's question, and a file it refuses.
  support::TempFolder documents;
  ProgressFileActions& files = *scene.FindAll<ProgressFileActions>().front();
  files.File = documents / "Documents" / "scrappers-progress.json";
  Tap("ExportProgress");
  Shoot("export");
  Close("ProgressFileResult");
  Tap("ImportProgress");
  Shoot("import-confirm");
  std::ofstream(files.File) << R"({"format":"Scrappers progress","version":2})";
  Tap("ImportYes");
  Shoot("import-fault");
  Close("ProgressFileResult");
  Close("SettingsPanel");

  Tap("ProfileButton");
  Shoot("icons");
  Close("SelectIconPanel");

  Tap("Box0");
  Shoot("box");
  Tap("BoxTap");
  Shoot("currency");
  Tap("MoneyTap");
  Shoot("new-scrapper");
  Tap("NewScrapperTap");
  Shoot("points");
  // A star power, as a box gives one once every scrapper is at the highest upgrade level.
  {
    GameManager& gm = *main.gm;
    const auto have = gm.ScrapperHave;
    const auto levels = gm.ScrapperLevel;
    gm.ScrapperHave.assign(have.size(), true);
    gm.ScrapperLevel.assign(levels.size(), 11);
    gm.SortScrappers();
    main.os->ScrapperPage();
    Shoot("star-power");
    gm.ScrapperHave = have;
    gm.ScrapperLevel = levels;
    gm.ScrapperStarPower.assign(have.size(), false);
    gm.SortScrappers();
  }
  // The rest of that box, then ten coin boxes at once and their recap.
  main.os->itemsRemain = 0;
  Tap("StarPowerTap");
  main.gm->Coins = 5000;
  Tap("Box1");
  Tap("OpenTen");
  Shoot("recap");
  Close("RecapPanel");

  Close("OpenPanel");
  // A few boxes opened to the end, then their history, its luck page and a box's odds.
  main.gm->Coins = 1000;
  for (const std::int32_t kind : {0, 4, 1, 0, 4}) testing::OpenToTheEnd(*main.os, kind);
  Tap("HistoryButton");
  Shoot("history");
  Tap("LuckTab");
  Shoot("luck");
  Close("BoxHistoryPanel");
  Tap("Odds1");
  Shoot("odds");
  Close("BoxOddsPanel");

  // A collection under way, on the roster page.
  GameManager& gm = *main.gm;
  for (std::size_t i = 0; i < gm.ScrapperHave.size(); i += 3) {
    gm.ScrapperHave[i] = true;
    gm.ScrapperLevel[i] = 1 + static_cast<std::int32_t>(i % 12);
    gm.ScrapperPoints[i] = 15 * static_cast<std::int32_t>(i);
  }
  // Coming to its page rebuilds the roster.
  GoToPage("Nav3");
  Shoot("roster");

  // The detail screen of one scrapper at three levels, and the new skin an upgrade brings.
  for (const std::int32_t level : {1, 7, 11}) {
    gm.ScrapperLevel[0] = level;
    gm.ScrapperTrophys[0] = 4;
    Tap("Entry0");
    Shoot("detail-" + std::to_string(level));
    Tap("DetailClose");
  }
  gm.ScrapperLevel[0] = 3;
  gm.Coins = 5000;
  gm.ScrapperPoints[0] = 500;
  Tap("Entry0");
  Tap("UpgradeButton");
  Shoot("new-skin");
  Tap("NewSkinTap");
  Tap("DetailClose");
  // A chromatic one, not owned, whose entry lies further down the roster.
  Tap("Entry0");
  scene.FindAll<ScrapperInfo>().front()->ChangeCurrentBSO(60);
  Shoot("detail-chromatic");
}

std::vector<Looks> EveryLanguageAt(int textPercent) {
  std::vector<Looks> looks;
  for (const char* language : {"EN", "FR", "ES", "RU", "ZH", "HI", "AR"}) looks.push_back({language, textPercent});
  return looks;
}

std::string NameOf(const ::testing::TestParamInfo<Looks>& info) {
  return std::string(info.param.language) + "_" + std::to_string(info.param.textPercent);
}

INSTANTIATE_TEST_SUITE_P(Languages, ScreensTest, ::testing::ValuesIn(EveryLanguageAt(100)), NameOf);
INSTANTIATE_TEST_SUITE_P(LargestText, ScreensTest, ::testing::ValuesIn(EveryLanguageAt(150)), NameOf);

}  // namespace
}  // namespace scrappers
