#include "progress/QuestBoard.h"

#include <algorithm>

#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "progress/QuestController.h"
#include "progress/QuestOrder.h"

namespace scrappers {

namespace {

std::vector<QuestSO> QuestsOf(const std::vector<platform::Ref<QuestController>>& entries) {
  std::vector<QuestSO> quests;
  quests.reserve(entries.size());
  for (const auto& entry : entries) quests.push_back(entry->cQuest);
  return quests;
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
  const std::vector<QuestSO> quests = QuestsOf(Entries);
  ClaimAllButton->SetInteractable(AnyClaimable());
  std::vector<std::size_t> order = QuestDisplayOrder(gm, quests);
  if (order == shown_) return;
  for (std::size_t place = 0; place < order.size(); ++place) {
    platform::SceneObject& entry = Entries[order[place]]->Owner();
    const platform::Vec3 at = entry.LocalPosition();
    entry.SetLocalPosition({at.x, Top - static_cast<float>(place) * Step, at.z});
  }
  shown_ = std::move(order);
}

void QuestBoard::ClaimAll() {
  if (Entries.empty()) return;
  const GameManager& gm = *Entries.front()->GM;
  const std::vector<QuestSO> quests = QuestsOf(Entries);
  for (const std::size_t i : QuestDisplayOrder(gm, quests))
    if (QuestClaimable(gm, quests[i])) Entries[i]->GetReward();
  Arrange();
}

}  // namespace scrappers
