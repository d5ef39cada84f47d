#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Label;
class SceneObject;
}  // namespace platform

namespace scrappers {

class BoxHistoryKeeper;
class GameManager;

// One box of the history list.
struct HistoryRow {
  platform::Ref<platform::SceneObject> row;
  platform::Ref<platform::Image> box;
  platform::Ref<platform::Label> time;
  platform::Ref<platform::Image> currency;
  platform::Ref<platform::Label> amount;
  platform::Ref<platform::Label> trophies;
  platform::Ref<platform::Label> points;
  platform::Ref<platform::Label> got;
  platform::Ref<platform::Label> gotDetail;
  platform::Ref<platform::Image> mark;  // the new scrapper's rarity
};

// One line of the luck page: what came, and what the odds promised.
struct LuckLine {
  platform::Ref<platform::Label> got;
  platform::Ref<platform::Label> expected;
};

// The history panel: the boxes opened, newest first, a page at a time; and per box kind what
// they gave against what their odds promised, with how lucky that was. It sits on the panel, so
// it runs only while shown, and rewrites what changed: a box recorded, a page turned, a language.
class BoxHistoryView final : public platform::ComponentOf<BoxHistoryView> {
 public:
  static constexpr std::size_t kRowsPerPage = 8;

  platform::Ref<BoxHistoryKeeper> History;
  platform::Ref<GameManager> GM;

  platform::Ref<platform::SceneObject> ListPage;
  platform::Ref<platform::SceneObject> LuckPage;
  std::vector<platform::Ref<platform::Button>> Tabs;
  // The face of the chosen tab and box kind, and of the others.
  platform::Color Chosen;
  platform::Color Other;
  // By currency: coins, gems, star points.
  std::vector<platform::Picture> CurrencyIcons;
  // By box kind.
  std::vector<platform::Picture> BoxPictures;

  std::vector<HistoryRow> Rows;
  platform::Ref<platform::Button> Newer;
  platform::Ref<platform::Button> Older;
  platform::Ref<platform::Label> PageText;
  platform::Ref<platform::SceneObject> EmptyNote;
  platform::Ref<platform::SceneObject> FaultNote;

  std::vector<platform::Ref<platform::Button>> KindButtons;
  platform::Ref<platform::Label> Opened;
  LuckLine NewScrappers;
  std::vector<platform::Ref<platform::Label>> RarityNames;
  std::vector<LuckLine> Rarities;
  std::vector<LuckLine> Currencies;
  platform::Ref<platform::Label> Luck;
  // Shown once the history is full: older boxes are no longer counted.
  platform::Ref<platform::Label> Kept;

  std::size_t page = 0;
  std::int32_t kind = 0;
  bool luck = false;

  void ShowList();
  void ShowLuck();
  void SelectKind(std::int32_t boxKind);
  void NewerPage();
  void OlderPage();
  // Each time the panel opens, the luck page shows the kind of the box opened last.
  void OnEnable() override;
  void OnFrame() override;

 private:
  struct Shown {
    std::uint64_t boxes = 0;
    std::uint64_t texts = 0;
    std::size_t page = 0;
    std::int32_t kind = 0;
    bool luck = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  std::size_t Pages() const;
  void WriteList();
  void WriteLuck();

  Shown shown_;
  bool written_ = false;
};

}  // namespace scrappers
