/*
 * Fills a panel from a BoxRecap: the totals, then one list with up to three sections, for new
 * finds, gains and quests. Show sets a row's texts before Place measures it, and Place stacks it
 * by its distance from the top, since the list's height is known only once everything is placed. A
 * second pass turns those distances into positions around the list's centre, and FitCard then fits
 * the card to the list. Rows come from pools kept between calls, so those a shorter recap leaves
 * over are hidden.
 */
#include "boxes/RecapPanel.h"

#include <algorithm>

#include "boxes/BoxPrice.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "progress/QuestProgress.h"
#include "state/GameManager.h"
#include "state/Numbers.h"
#include "state/RarityMark.h"

namespace scrappers {

namespace {

constexpr platform::Color kReached{0.24f, 0.78f, 0.36f, 1};
constexpr platform::Color kStarPower{1.0f, 0.80f, 0.22f, 1};
constexpr float kSectionGap = 30;

platform::Label& LabelOf(platform::SceneObject& row, std::string_view name) {
  return *row.FindDescendant(name)->GetComponent<platform::Label>();
}

// Zero reads as "+0"; a negative amount brings its own minus sign.
std::string Plus(std::int64_t amount) { return (amount >= 0 ? "+" : "") + std::to_string(amount); }

platform::HorizontalAlign Flipped(platform::HorizontalAlign align) {
  switch (align) {
    case platform::HorizontalAlign::Left:
      return platform::HorizontalAlign::Right;
    case platform::HorizontalAlign::Right:
      return platform::HorizontalAlign::Left;
    case platform::HorizontalAlign::Center:
      break;
  }
  return align;
}

}  // namespace

void RecapPanel::Show(BoxRecap recap) {
  GameManager& gm = *GM;
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  const bool arabic = IsArabic(store);
  Panel->SetActive(true);
  Boxes->SetText(ShapeForDisplay(store, lang.RECAP_BOXES + " " + std::to_string(recap.opened)));
  for (std::size_t currency = 0; currency < Won.size(); ++currency)
    Won[currency]->SetText(Plus(recap.won.at(currency)));
  Stopped->Owner().SetActive(recap.shortOf.has_value());
  if (recap.shortOf) Stopped->SetText(ShapeForDisplay(store, ShortfallText(*recap.shortOf)));

  float top = 0;
  const std::size_t fresh = recap.newScrappers.size() + recap.starPowers.size();
  NewHeader->SetActive(fresh > 0);
  if (fresh > 0) Place(*NewHeader, top, arabic);
  for (std::size_t i = 0; i < fresh; ++i) {
    platform::SceneObject& row = Row(newRows_, *NewRow, i);
    // New scrappers and star powers share one section and one pool: with two scrappers and one
    // star power, row 2 shows starPowers[0].
    const bool star = i >= recap.newScrappers.size();
    const std::size_t id =
        Index(star ? recap.starPowers[i - recap.newScrappers.size()] : recap.newScrappers[i]);
    const ScrapperSO& scrapper = gm.BSO.at(id);
    platform::Label& name = LabelOf(row, "Name");
    name.SetText(ShapeForDisplay(store, Entry(lang.ScrappersNames, id)));
    name.SetColor(star ? kStarPower : scrapper.RarityTextColor);
    platform::SceneObject& mark = *row.FindDescendant("Mark");
    mark.SetActive(!star);  // a star power is no rarity
    mark.GetComponent<platform::Image>()->picture = RarityMark(scrapper.Rarity);
    platform::Label& kind = LabelOf(row, "Rarity");
    kind.SetText(ShapeForDisplay(store, star ? lang.STAR_POWER : Entry(lang.RARITIES, Index(scrapper.Rarity))));
    kind.SetColor(star ? kStarPower : scrapper.RarityTextColor);
    Place(row, top, arabic);
  }
  for (std::size_t i = fresh; i < newRows_.size(); ++i) newRows_[i]->SetActive(false);

  GainsHeader->SetActive(!recap.gains.empty());
  if (!recap.gains.empty()) {
    // The gap parts two sections, so the first one shown starts at the very top.
    if (top > 0) top += kSectionGap;
    Place(*GainsHeader, top, arabic);
  }
  for (std::size_t i = 0; i < recap.gains.size(); ++i) {
    const BoxRecap::Gain& gain = recap.gains[i];
    platform::SceneObject& row = Row(gainRows_, *GainRow, i);
    row.FindDescendant("Icon")->GetComponent<platform::Image>()->picture = gm.BSO.at(Index(gain.id)).Icon;
    LabelOf(row, "Name").SetText(ShapeForDisplay(store, Entry(lang.ScrappersNames, Index(gain.id))));
    LabelOf(row, "Points").SetText(Plus(gain.points));
    LabelOf(row, "Trophies").SetText(Plus(gain.trophies));
    Place(row, top, arabic);
  }
  for (std::size_t i = recap.gains.size(); i < gainRows_.size(); ++i) gainRows_[i]->SetActive(false);

  QuestsHeader->SetActive(!recap.quests.empty());
  if (!recap.quests.empty()) {
    if (top > 0) top += kSectionGap;
    Place(*QuestsHeader, top, arabic);
  }
  for (std::size_t i = 0; i < recap.quests.size(); ++i) {
    const BoxRecap::QuestMove& move = recap.quests[i];
    platform::SceneObject& row = Row(questRows_, *QuestRow, i);
    const auto quest = std::find_if(gm.Quests.begin(), gm.Quests.end(), [&](const QuestSO& q) { return q.id == move.id; });
    // A quest that is not in the list gets target 0, and so counts as reached unless its counter
    // is negative.
    const float target = quest == gm.Quests.end() ? 0 : quest->maxValue;
    LabelOf(row, "Condition").SetText(ShapeForDisplay(store, Entry(lang.QUESTS, Index(move.id))));
    platform::Label& progress = LabelOf(row, "Progress");
    const bool reached = static_cast<float>(move.after) >= target;
    progress.SetText(quest_progress::Text(move.after, target, reached));
    progress.SetColor(reached ? kReached : platform::Color::White());
    // Widened before subtracting, so that two 32-bit counters far apart cannot overflow.
    LabelOf(row, "Gain").SetText(Plus(std::int64_t{move.after} - move.before));
    Place(row, top, arabic);
  }
  for (std::size_t i = recap.quests.size(); i < questRows_.size(); ++i) questRows_[i]->SetActive(false);

  // The list is as tall as what it holds, and shows its top first.
  const platform::Vec2 size = Content->Size();
  Content->SetSize({size.x, top});
  // Local positions count from the centre, with y upwards: in a list 200 high, a first row of
  // height 40 was stored at 20 and moves to 80, which puts its top at the edge, 100.
  const float half = top / 2;
  // A hidden header is converted too, which does no harm: Place sets its y anew when it is next
  // shown.
  for (platform::SceneObject* object : {NewHeader.get(), GainsHeader.get(), QuestsHeader.get()}) {
    platform::Vec3 at = object->LocalPosition();
    object->SetLocalPosition({at.x, half - at.y, at.z});
  }
  for (auto* pool : {&newRows_, &gainRows_, &questRows_})
    for (platform::SceneObject* row : *pool) {
      // A hidden row was not placed this time, so its y is no distance to convert.
      if (!row->ActiveSelf()) continue;
      platform::Vec3 at = row->LocalPosition();
      row->SetLocalPosition({at.x, half - at.y, at.z});
    }
  FitCard(top);
  if (auto* scroll = Content->Parent()->GetComponent<platform::ScrollView>()) {
    scroll->SetNormalizedPosition({0, 1});
    scroll->Apply();
  }
  // Moved last, since the code above still reads the recap, partly through references.
  shown_ = std::move(recap);
}

// What the list does not need is taken off the card's bottom: everything on the card keeps its
// distance from the top, and the list ends as far above the card's bottom as before.
void RecapPanel::FitCard(float listHeight) {
  if (!Card) return;
  platform::SceneObject& view = *Content->Parent();
  // The built sizes and positions are taken once, on the first call; later calls work from them,
  // so the shrinking does not add up from one recap to the next.
  if (builtAt_.empty()) {
    builtHeight_ = Card->Size().y;
    listRoom_ = view.Size().y;
    for (std::size_t i = 0; i < Card->ChildCount(); ++i)
      builtAt_.emplace_back(&Card->Child(i), Card->Child(i).LocalPosition().y);
  }
  // With room for 600, a list of 400 leaves 200 spare; one of 900 leaves none, and the card keeps
  // its built height.
  const float spare = listRoom_ - std::clamp(listHeight, 0.0f, listRoom_);
  Card->SetSize({Card->Size().x, builtHeight_ - spare});
  for (const auto& [object, y] : builtAt_) {
    const platform::Vec3 at = object->LocalPosition();
    // Heights change around the centre, so a card 200 shorter has its top 100 lower, and its
    // children go down by 100. The list's view loses the same 200 in height, so with its y kept
    // both its edges stay as far from the card's edges as before.
    object->SetLocalPosition({at.x, object == &view ? y : y - spare / 2, at.z});
  }
  view.SetSize({view.Size().x, listRoom_ - spare});
}

// Copies the model under Content until the pool reaches row i; later recaps fill the same copy
// again. The model itself is left as it is.
platform::SceneObject& RecapPanel::Row(std::vector<platform::SceneObject*>& pool, const platform::SceneObject& model,
                                       std::size_t i) {
  while (pool.size() <= i) pool.push_back(&GetScene().Copy(model, Content.get()));
  pool[i]->SetActive(true);
  return *pool[i];
}

// Rows and headers go one under another from the top; `top` is where the next one starts, and
// the object's y is first its distance from the top, turned into a position once all are placed.
void RecapPanel::Place(platform::SceneObject& object, float& top, bool arabic) {
  Mirror(object, arabic);
  if (auto* grows = object.GetComponent<platform::GrowsWithText>()) grows->Apply();  // to the text size now
  // Read after the growth above, or a row that grew would overlap the next one.
  const float height = object.Size().y;
  const platform::Vec3 at = object.LocalPosition();
  object.SetLocalPosition({at.x, top + height / 2, at.z});
  top += height;
}

void RecapPanel::Mirror(platform::SceneObject& object, bool arabic) {
  bool& mirrored = mirrored_[&object];
  // Mirroring undoes itself when repeated, so it runs only when the direction changes; a second
  // recap in the same language would otherwise flip the row back.
  if (mirrored == arabic) return;
  mirrored = arabic;
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    platform::SceneObject& child = object.Child(i);
    const platform::Vec3 at = child.LocalPosition();
    child.SetLocalPosition({-at.x, at.y, at.z});
    if (auto* label = child.GetComponent<platform::Label>()) label->align = Flipped(label->align);
  }
}

}  // namespace scrappers
