/*
 * Works out the quests' display order every frame and lays the list out again only when that order
 * has changed. Claiming goes through each entry's own GetReward, so the board itself holds no
 * payment rules, and it ends by arranging the list anew.
 */
#include "progress/QuestBoard.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/FlowLayout.h"
#include "progress/QuestController.h"
#include "progress/QuestOrder.h"

namespace scrappers {

namespace {

void QuestsOf(const std::vector<platform::Ref<QuestController>>& entries, std::vector<const QuestSO*>& quests) {
  quests.clear();
  for (const auto& entry : entries) quests.push_back(&entry->cQuest);
}

}  // namespace

bool QuestBoard::AnyClaimable() const {
  return std::any_of(Entries.begin(), Entries.end(),
                     [](const auto& entry) { return QuestClaimable(*entry->GM, entry->cQuest); });
}

void QuestBoard::OnFrame() { Arrange(); }

void QuestBoard::Arrange() {
  if (Entries.empty()) return;
  const GameManager& gm = *Entries.front()->GM;
  QuestsOf(Entries, quests_);
  ClaimAllButton->SetInteractable(AnyClaimable());
  QuestDisplayOrder(gm, quests_, order_);
  if (order_ == shown_) return;
  Flow->order.clear();
  // The order holds positions in quests_, which was filled in the order of Entries, so the same
  // index finds the entry.
  for (const std::size_t i : order_) Flow->order.push_back(&Entries[i]->Owner());
  Flow->Arrange();  // in place at once, not a frame later
  shown_ = order_;
}

void QuestBoard::ClaimAll() {
  if (Entries.empty()) return;
  const GameManager& gm = *Entries.front()->GM;
  QuestsOf(Entries, quests_);
  std::vector<std::size_t> order;
  QuestDisplayOrder(gm, quests_, order);
  // An entry whose reward does not fit a balance refuses it, and the loop still goes on to the
  // rest.
  for (const std::size_t i : order)
    if (QuestClaimable(gm, *quests_[i])) Entries[i]->GetReward();
  Arrange();
}

}  // namespace scrappers
