// The main screen's pages side by side in one scrolling view, the navigation bar under them,
// and the frame of each page: its title and what it says while it has nothing to show.
#include "localisation/LanguageController.h"
#include "navigation/PageFlick.h"
#include "navigation/PageKeys.h"
#include "navigation/swipe.h"
#include "platform/ui/EmptyNote.h"
#include "platform/ui/KeyShortcut.h"
#include "platform/ui/LargeTextPlaces.h"
#include "platform/ui/MirroredRow.h"
#include "platform/ui/ScrollView.h"
#include "scene/Build.h"
#include "scene/Screens.h"

namespace scrappers::screens {

namespace {

using namespace build;

constexpr float kBarHeight = 150;
constexpr platform::Color kCurrentLabel{1.0f, 0.80f, 0.22f, 1};

// A title banner at the top, and a note in the middle shown while the returned list has nothing
// in it.
struct FrameLabels {
  // These are references to the language controller's own fields, so when Frame assigns a label
  // through them it lands directly in, for example, language.SHOP.
  platform::Ref<platform::Label>& title;
  platform::Ref<platform::Label>& note;
};
platform::SceneObject& Frame(platform::SceneObject& page, const std::string& name, const char* icon,
                             FrameLabels labels) {
  platform::SceneObject& header = Panel(page, name + "Header", {0, 860}, {1040, 130}, palette::kPanel).Owner();
  labels.title = &Text(header, name + "Title", {0, 0}, {980, 100}, "", 56);
  labels.title->bold = true;

  platform::SceneObject& list = Node(page, name + "List", {0, -20}, {1080, 1480});
  // A sibling of the list and not a child of it: placed inside, the note would itself be something
  // in the list whose emptiness it reports.
  platform::SceneObject& note = Panel(page, name + "Empty", {0, 0}, {880, 620}, palette::kPanel, 40).Owner();
  Picture(note, name + "EmptyIcon", {0, 110}, {240, 240}, {icon});
  labels.note = &Text(note, name + "EmptyText", {0, -160}, {800, 200}, "", 46, palette::kTextDim);
  auto& empty = page.AddComponent<platform::EmptyNote>();
  empty.list = &list;
  empty.note = &note;
  return list;
}

void BuildBar(platform::SceneObject& main, swipe& pages, int count, LanguageController& language) {
  platform::SceneObject& bar = Panel(main, "NavigationBar", {0, -kHeight / 2 + kBarHeight / 2}, {kWidth, kBarHeight},
                                     palette::kPanel, 0)
                                   .Owner();
  pages.imageContent = &bar;
  // Larger text takes room from the icons above it.
  auto& large = bar.AddComponent<platform::LargeTextPlaces>();
  const float width = kWidth / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const std::string n = std::to_string(i);
    const float x = (static_cast<float>(i) - static_cast<float>(count - 1) / 2) * width;
    platform::Button& button = Button(bar, "Nav" + n, {x, 0}, {width - 16, kBarHeight - 16}, {0, 0, 0, 0});
    large.Add(Picture(button.Owner(), "NavIcon" + n, {0, 22}, {76, 76}, {"ui/nav/" + n}).Owner(), {0, 36}, {58, 58});
    platform::Label& label = Text(button.Owner(), "NavText" + n, {0, -44}, {width - 28, 48}, "", 34);
    large.Add(label.Owner(), {0, -30}, {width - 28, 72});
    label.bold = true;
    language.NavigationText.push_back(&label);
    button.Owner().AddComponent<platform::KeyShortcut>();
    button.onPress.Add(pages, [&button](swipe& s) { s.WhichBtnClicked(button); });
  }
}

}  // namespace

Pages BuildPages(platform::SceneObject& main, LanguageController& language) {
  const char* names[kPageCount] = {"ShopPage", "HomePage", "QuestsPage", "ScrappersPage"};

  platform::SceneObject& view = Node(main, "Pages", {0, 0}, {kWidth, kHeight});
  platform::SceneObject& content = Node(view, "PagesContent", {0, 0}, {kWidth * kPageCount, kHeight});
  auto& scrollbar = Node(main, "PagesScrollbar", {0, -kHeight / 2}, {kWidth, 0}).AddComponent<platform::ScrollBar>();
  const float home = static_cast<float>(kHomePage) / (kPageCount - 1);
  scrollbar.SetValue(home);
  auto& scroll = view.AddComponent<platform::ScrollView>();
  scroll.content = &content;
  scroll.horizontal = true;
  scroll.vertical = false;
  scroll.horizontalBar = &scrollbar;
  scroll.followsFocus = false;  // the pages turn by their own keys

  Pages out;
  out.bar = &scrollbar;
  platform::SceneObject* pages[kPageCount];
  for (int i = 0; i < kPageCount; ++i)
    pages[i] =
        &Node(content, names[i], {(static_cast<float>(i) - (kPageCount - 1) / 2.0f) * kWidth, 0}, {kWidth, kHeight});
  out.shop = pages[kShopPage];
  out.home = pages[kHomePage];
  out.quests = pages[kQuestsPage];
  out.scrappers = pages[kScrappersPage];
  out.shopList = &Frame(*out.shop, "Shop", "ui/nav/0", {language.SHOP, language.SHOP_EMPTY});
  out.questsList = &Frame(*out.quests, "Quests", "ui/nav/2", {language.Quests, language.QUESTS_EMPTY});

  // In Arabic the shop lies on the right, and the bar's buttons stand under their pages.
  MirrorsInRightToLeft(content, language.SHOP.get());
  auto& pager = content.AddComponent<swipe>();
  pager.row = content.GetComponent<platform::MirroredRow>();
  pager.colors = {palette::kTextDim, kCurrentLabel};
  pager.scrollbar = &scrollbar.Owner();
  pager.scroll_pos = home;  // the home page is shown first
  content.AddComponent<PageFlick>().pages = &pager;
  content.AddComponent<PageKeys>().pages = &pager;
  BuildBar(main, pager, kPageCount, language);
  MirrorsInRightToLeft(*pager.imageContent, language.SHOP.get());
  out.pages = &pager;
  return out;
}

}  // namespace scrappers::screens
