// The game's screens drawn for real, offscreen, in the seven languages and at the smallest and
// largest text size: each is written to build/screenshots/ to be looked at, and every text shown
// must fit its box, have glyphs in the fonts it is drawn with and stand out from what is drawn
// behind it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <vector>

#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "frontend/Pixels.h"
#include "economy/WaitTimer.h"
#include "minigame/CatchScrapper.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/Image.h"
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

// Relative luminance and the contrast ratio of two colours, as the accessibility guidelines
// measure them: 1 for the same colour, 21 for black on white.
double Luminance(platform::Color c) {
  const auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92 : std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}
double Contrast(platform::Color a, platform::Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

// Large print, read at 3:1 (smaller text needs 4.5:1): 24 pixels, or 18.7 in bold, in the window
// of half the design size.
constexpr float kLargeText = 48;
constexpr float kLargeBoldText = 37;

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
    driver.Screenshot(Shots() / (Prefix() + screen + ".png"));
    ExpectTheNoticeCoversNothing(screen);
    ExpectReadable(screen);
    for (const platform::Label* label : scene.FindAll<platform::Label>()) {
      if (!label->Owner().ActiveInHierarchy() || label->Text().empty()) continue;
      const std::string where = screen + ": " + label->Owner().Name() + " \"" + label->Text() + "\"";
      ExpectWhole(where, *label);
      Measure(screen, *label);
      ExpectGrownWithItsCard(where, *label);
    }
  }
  // The label's text fits its box and has glyphs in the fonts it is drawn with.
  void ExpectWhole(const std::string& where, const platform::Label& label) {
    EXPECT_TRUE(label.Fits()) << where;
    frontend::FontSet& fonts = front.Fonts();
    const frontend::FaceId face = fonts.Primary(label.GetFont(), label.bold);
    for (const char32_t cp : platform::utf8::Decode(platform::VisibleText(label.Text()))) {
      if (cp <= 0x20 || cp == 0x200C || cp == 0x200D) continue;
      EXPECT_TRUE(fonts.Covers(fonts.Covering(face, cp), cp)) << where << " lacks U+" << std::hex
                                                             << static_cast<unsigned>(cp);
    }
  }
  // How far a label grew from its size at 100% text: the largest growth seen for each label
  // (its name and text), summed up per step in build/screenshots/<language>-<size>-text-sizes.txt.
  void Measure(const std::string& screen, const platform::Label& label) {
    if (GetParam().textPercent == 100) return;
    const platform::TextLines usual = services.textLayout->Lay(
        {label.Text(), label.GetFont(), label.FontSize(), label.Owner().Size(), label.wrap, label.MinFontSize()});
    const float growth = label.DrawnSize() / usual.size;
    float& kept = growth_[label.Owner().Name() + " \"" + OneLine(label.Text()) + "\""];
    if (growth > kept) kept = growth;
    // Opened by the first label measured, so that a test that measures none leaves the file alone.
    if (!sizes_.is_open()) sizes_.open(Shots() / (Prefix() + "text-sizes.txt"));
    sizes_ << screen << "\t" << label.Owner().Name() << "\t" << usual.size << "\t" << label.DrawnSize() << "\t"
           << OneLine(label.Text()) << "\n";
  }
  // A card that grows with the text gives its labels the room they had at 100%, so each is drawn
  // as much larger as the text size asks (within one of the 5% steps a text shrinks by to fit).
  void ExpectGrownWithItsCard(const std::string& where, const platform::Label& label) {
    const float factor = static_cast<float>(GetParam().textPercent) / 100;
    bool grows = false;
    for (const platform::SceneObject* up = &label.Owner(); up && !grows; up = up->Parent())
      if (const auto* card = up->GetComponent<platform::GrowsWithText>()) grows = card->widens;
    if (!grows || factor == 1) return;
    const platform::Vec2 box = label.Owner().Size();
    const platform::TextLines usual = services.textLayout->Lay(
        {label.Text(), label.GetFont(), label.FontSize(), {box.x / factor, box.y / factor}, label.wrap, label.MinFontSize()});
    EXPECT_GE(label.DrawnSize(), usual.size * factor * 0.95f) << where << " is drawn at " << label.DrawnSize();
  }
  void TearDown() override {
    if (growth_.empty()) return;
    const float asked = static_cast<float>(GetParam().textPercent) / 100;
    int full = 0, most = 0, some = 0, none = 0;
    for (const auto& [label, growth] : growth_) {
      if (growth >= asked - 0.01f) ++full;
      else if (growth >= 1.24f) ++most;
      else if (growth > 1.01f) ++some;
      else ++none;
    }
    std::ofstream(Shots() / (Prefix() + "text-growth.txt"))
        << growth_.size() << " labels: " << full << " reach the size, " << most << " reach 125% or more, " << some
        << " grow less, " << none << " do not grow\n";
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
  // Every label's letters against the pixels drawn behind them: the frame is drawn again without
  // the label, and where the two differ are its letters (so whatever covers a label leaves that
  // part out), in the colours drawn: tags, tints and fades included. A label with a solid
  // outline is read against its outline instead. Each label's ratio goes to
  // build/screenshots/<language>-contrast.txt.
  void ExpectReadable(const std::string& screen) {
    const frontend::SurfacePtr shown = front.ReadPixels();
    const platform::Camera& camera = scene.MainCamera();
    std::vector<const platform::SceneObject*> order;
    for (const auto& root : scene.Roots()) InDrawingOrder(*root, order);
    // Each label's box on the screen, a little wider for letters that run over it.
    struct Box {
      int x0, y0, x1, y1;
      bool Meets(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };
    const auto boxOf = [&](const platform::Label& label) {
      const Area area = AreaOf(label.Owner());
      const platform::Vec2 a = camera.WorldToScreen(area.min), b = camera.WorldToScreen(area.max);
      return Box{std::max(0, static_cast<int>(std::min(a.x, b.x)) - 8), std::max(0, static_cast<int>(std::min(a.y, b.y)) - 8),
                 std::min(shown->w, static_cast<int>(std::max(a.x, b.x)) + 8),
                 std::min(shown->h, static_cast<int>(std::max(a.y, b.y)) + 8)};
    };
    std::vector<platform::Label*> drawn;
    for (platform::Label* label : scene.FindAll<platform::Label>())
      if (label->ActiveAndEnabled() && !label->Text().empty()) drawn.push_back(label);
    // One drawing without any text serves every label whose box meets no other's; the others
    // are drawn again without just themselves.
    for (platform::Label* label : drawn) label->SetEnabled(false);
    front.Draw(scene);
    const frontend::SurfacePtr textless = front.ReadPixels();
    for (platform::Label* label : drawn) label->SetEnabled(true);
    for (platform::Label* label : drawn) {
      if (UnderAPanel(*label, order) || OutOfUse(*label)) continue;
      const Box box = boxOf(*label);
      const bool alone = std::none_of(drawn.begin(), drawn.end(), [&](const platform::Label* other) {
        return other != label && box.Meets(boxOf(*other));
      });
      frontend::SurfacePtr own;
      if (!alone) {
        label->SetEnabled(false);
        front.Draw(scene);
        own = front.ReadPixels();
        label->SetEnabled(true);
      }
      const SDL_Surface& bare = alone ? *textless : *own;
      const int x0 = box.x0, x1 = box.x1, y0 = box.y0, y1 = box.y1;
      struct Letter {
        platform::Color ink, behind;
        float difference;
      };
      std::vector<Letter> letters;
      for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
          const platform::Color ink = frontend::PixelAt(*shown, x, y), behind = frontend::PixelAt(bare, x, y);
          const float difference = std::abs(ink.r - behind.r) + std::abs(ink.g - behind.g) + std::abs(ink.b - behind.b);
          if (difference >= 0.1f) letters.push_back({ink, behind, difference});
        }
      if (letters.empty()) continue;  // nothing of it drawn here: covered, or outside the screen
      const auto* outline = label->Owner().GetComponent<platform::TextOutline>();
      if (outline && outline->Enabled() && outline->width >= 2 && outline->color.a >= 0.9f) {
        // Its letters are read against their rim, wherever they lie.
        const double ratio = Contrast(label->GetColor(), outline->color);
        ContrastFile() << screen << "\t" << label->Owner().Name() << "\t" << ratio << "\toutlined\t" << OneLine(label->Text()) << "\n";
        EXPECT_GE(ratio, 4.5) << screen << ": " << label->Owner().Name() << " \"" << label->Text() << "\"";
        continue;
      }
      // The half of the letters' pixels that differ most, past their soft edges, each against
      // what lies behind it; the lowest tenth of those decides, so that a few pixels of a busy
      // picture do not, and a word in another colour does.
      std::sort(letters.begin(), letters.end(), [](const Letter& l, const Letter& r) { return l.difference > r.difference; });
      letters.resize(std::max<std::size_t>(1, letters.size() / 2));
      std::vector<double> ratios;
      for (const Letter& letter : letters) ratios.push_back(Contrast(letter.ink, letter.behind));
      std::nth_element(ratios.begin(), ratios.begin() + ratios.size() / 10, ratios.end());
      const double ratio = ratios[ratios.size() / 10];
      const float size = label->DrawnSize();
      const double needed = size >= kLargeText || (label->bold && size >= kLargeBoldText) ? 3.0 : 4.5;
      ContrastFile() << screen << "\t" << label->Owner().Name() << "\t" << ratio << "\t" << needed << "\t" << OneLine(label->Text()) << "\n";
      EXPECT_GE(ratio, needed) << screen << ": " << label->Owner().Name() << " \"" << label->Text() << "\"";
    }
  }
  // A control out of use is drawn greyed on purpose, its label with it.
  static bool OutOfUse(const platform::Label& label) {
    for (const platform::SceneObject* up = &label.Owner(); up; up = up->Parent()) {
      const auto* button = up->GetComponent<platform::Button>();
      const auto* toggle = up->GetComponent<platform::Toggle>();
      if ((button && button->LooksOutOfUse()) || (toggle && !toggle->interactable)) return true;
    }
    return false;
  }
  // Whether a picture drawn later covers the whole label: a panel or its shade over a page.
  static bool UnderAPanel(const platform::Label& label, const std::vector<const platform::SceneObject*>& order) {
    const Area text = AreaOf(label.Owner());
    auto later = std::find(order.begin(), order.end(), &label.Owner());
    if (later == order.end()) return false;
    for (++later; later != order.end(); ++later) {
      const platform::Image* image = (*later)->GetComponent<platform::Image>();
      if (!image || !image->Enabled() || image->color.a < 0.3f) continue;
      const Area over = AreaOf(**later);
      if (over.min.x <= text.min.x && over.min.y <= text.min.y && over.max.x >= text.max.x && over.max.y >= text.max.y)
        return true;
    }
    return false;
  }
  // Presses a navigation button and lets the pages settle.
  void GoToPage(const char* button) {
    Tap(button);
    driver.RunFrames(90);
  }
  void Close(const char* panel) { scene.Find(panel, true)->SetActive(false); }

  static std::filesystem::path Shots() {
    const auto folder = std::filesystem::path(SCRAPPERS_BUILD_DIR) / "screenshots";
    std::filesystem::create_directories(folder);
    return folder;
  }
  // "EN-" at the usual text size, "EN-150-" at another.
  static std::string Prefix() {
    const Looks& looks = GetParam();
    return std::string(looks.language) + "-" + (looks.textPercent == 100 ? "" : std::to_string(looks.textPercent) + "-");
  }
  // Opened by the first label measured, so that a test of this fixture that reads no contrast
  // leaves the screens run's figures in place.
  std::ofstream& ContrastFile() {
    if (!contrast_.is_open()) contrast_.open(Shots() / (Prefix() + "contrast.txt"));
    return contrast_;
  }
  std::ofstream contrast_;
  std::ofstream sizes_;
  std::map<std::string, float> growth_;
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

// Every look's name of every scrapper, on the detail screen and on the panel an upgrade opens.
TEST_P(ScreensTest, EverySkinNameFitsTheDetailScreenAndTheNewSkinPanel) {
  driver.RunFrames(1);
  test.http.ServeAllFiles();  // the language file
  driver.RunFrames(1);
  GameManager& gm = *main.gm;
  ScrapperInfo& info = *scene.FindAll<ScrapperInfo>().front();
  for (std::size_t id = 0; id < gm.BSO.size(); ++id) {
    info.ChangeCurrentBSO(static_cast<std::int32_t>(id));
    for (std::int32_t level = 1; level <= static_cast<std::int32_t>(kPowerLevels); ++level) {
      gm.ScrapperLevel[id] = level;
      info.OnFrame();
      info.GetNewSkin();
      ExpectWhole("detail: " + info.ScrapperName->Text(), *info.ScrapperName);
      ExpectWhole("new-skin: " + info.GetedScrapperName->Text(), *info.GetedScrapperName);
    }
  }
}

// What leads a pair stands on the side its language reads from, on the home page, a roster card,
// the detail screen and the history: left in six languages, right in Arabic; and of two arrows side by
// side, each points to its own side.
TEST_P(ScreensTest, PairsLeadFromTheSideTheirLanguageReads) {
  driver.RunFrames(1);
  test.http.ServeAllFiles();  // the language file
  driver.RunFrames(1);
  Close("NicknamePanel");
  const bool rightToLeft = std::string(GetParam().language) == "AR";
  // Names are looked for on the screen looked at: the home page has a trophy icon too.
  const platform::SceneObject* screen = nullptr;
  const auto object = [&](const char* name) -> const platform::SceneObject& {
    const platform::SceneObject* found = screen->FindDescendant(name);
    if (!found) throw std::logic_error(std::string("no ") + name);
    return *found;
  };
  const auto centre = [&](const char* name) {
    const Area area = AreaOf(object(name));
    return (area.min.x + area.max.x) / 2;
  };
  const auto expectLeads = [&](const char* first, const char* second) {
    EXPECT_EQ(centre(first) > centre(second), rightToLeft) << first << " before " << second;
  };
  const auto expectPointsOutward = [&](const char* arrow) {
    EXPECT_EQ(object(arrow).LocalRotation(), centre(arrow) < 0 ? 180.0f : 0.0f) << arrow;
  };

  driver.RunFrames(2);
  screen = scene.Find("HomePage");
  expectLeads("RankIcon", "TrphIconSLider");
  expectLeads("a", "d");
  expectLeads("Box0", "Box4");
  screen = scene.Find("MainPanel");
  expectLeads("Nav0", "Nav3");
  expectLeads("ShopPage", "ScrappersPage");

  main.gm->ScrapperHave[0] = true;
  main.gm->ScrapperTrophys[0] = 4;
  GoToPage("Nav3");
  screen = scene.Find("Entry0");
  expectLeads("Rank", "LevelTrophy");
  Tap("Entry0");
  driver.RunFrames(1);
  screen = scene.Find("ScrapperInfo");
  const std::pair<const char*, const char*> detail[] = {
      {"RarityText", "ClassInfoText"}, {"PowerBadge", "StarPower"},          {"Rank", "TrphLevelSlider"},
      {"TrophyIcon", "TrphLevelSlText"}, {"Gadget1", "StarPower2"},          {"ATTACK", "SUPERATTACK"},
      {"UpgradeButton", "SelectIconInfo"}, {"DetailPrevious", "DetailNext"}};
  for (const auto& [first, second] : detail) expectLeads(first, second);
  // The speech mark a tap shows keeps clear of the power badge, on whichever side that stands.
  EXPECT_FALSE(AreaOf(object("SpeechMark")).Overlaps(AreaOf(object("PowerBadge"))));
  // The line under the class stays under it.
  EXPECT_NEAR(centre("Line2"), centre("ClassInfoText"), 1.0f);
  expectPointsOutward("DetailPrevious");
  expectPointsOutward("DetailNext");
  Tap("DetailClose");

  for (const std::int32_t kind : {0, 1, 0, 1, 0, 1, 0, 1, 0}) testing::OpenToTheEnd(*main.os, kind);
  GoToPage("Nav1");
  Tap("HistoryButton");
  driver.RunFrames(1);
  screen = scene.Find("BoxHistoryPanel");
  expectLeads("HistoryNewer", "HistoryOlder");
  expectPointsOutward("HistoryNewer");
  expectPointsOutward("HistoryOlder");
  Tap("LuckTab");
  driver.RunFrames(1);
  expectLeads("LuckKind0", "LuckKind4");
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
