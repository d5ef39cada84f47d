#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "roster/RosterOrder.h"

namespace platform {
class FlowLayout;
class Label;
class SceneObject;
class ScrollView;
}  // namespace platform

namespace scrappers {

class GameManager;

// The store keys of the roster's sort and filter: this machine's player's choice, kept beside the
// save record as the reduced-motion switch is.
inline constexpr const char* kRosterSortKey = "RosterSort";
inline constexpr const char* kRosterFilterKey = "RosterFilter";

// The roster's grid as the player arranged it: the entries the filter lets through, in the order
// of the sort, row by row under the point offers, and a note in place of the grid when the filter
// lets none through. The detail screen turns through the same order.
class RosterShelf final : public platform::ComponentOf<RosterShelf> {
 public:
  platform::Ref<GameManager> GM;
  // Each scrapper's entry, by its position in the definitions.
  std::vector<platform::Ref<platform::SceneObject>> Entries;
  // The grid's flow, which places what is listed.
  platform::Ref<platform::FlowLayout> Flow;
  platform::Ref<platform::ScrollView> View;
  platform::Ref<platform::SceneObject> Offers;
  platform::Ref<platform::Label> SortText;
  platform::Ref<platform::Label> FilterText;
  platform::Ref<platform::Label> EmptyText;

  // The next sort or filter, kept at once for this run and the next ones.
  void SortButton();
  void FilterButton();
  // Lays the grid out again for the state and the language now.
  void Arrange();

  RosterSort Sort() const { return sort_; }
  RosterFilter Filter() const { return filter_; }
  // The positions listed, in order, as last arranged.
  const std::vector<std::size_t>& Listed() const { return listed_; }
  // The position listed `step` places from `position`; none past either end, or when `position`
  // is not listed.
  std::optional<std::int32_t> Beside(std::int32_t position, int step) const;

  // Takes the stored choice: before the first arrangement, and after an import or a wipe.
  void ReadStored();
  void OnCreate() override { ReadStored(); }
  void OnStart() override { Arrange(); }

 private:
  void Keep(const char* key, std::int32_t value);
  void ShowChoice();

  RosterSort sort_ = RosterSort::Rarity;
  RosterFilter filter_ = RosterFilter::All;
  std::vector<std::size_t> listed_;
};

}  // namespace scrappers
