/*
 * Writes the ownership and play-time entries of the shared counter array every frame. Ownership is
 * counted afresh from the flags, not adjusted by differences, so it corrects itself after whatever
 * changed them. Play time is measured from the moment OnStart records, so OnStart has to run
 * before the first frame.
 */
#include "progress/QuestManager.h"

#include <stdexcept>

#include "platform/Services.h"
#include "progress/QuestCounters.h"
#include "state/Content.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

std::int32_t QuestManager::CountScrapper(std::int32_t StartPos, std::int32_t EndPos) const {
  std::int32_t owned = 0;
  for (std::int32_t i = StartPos; i < EndPos; ++i) owned += GM->ScrapperHave.at(Index(i)) ? 1 : 0;
  return owned;
}

void QuestManager::OnStart() {
  EnterTime = platform::FormatDateTime(Engine().dateTime->Now());
  // Read back from its text, so that the play time counts from the start of that second.
  const std::optional<platform::LocalDateTime> entered = platform::ParseDateTime(EnterTime);
  if (!entered) throw std::logic_error("the start time \"" + EnterTime + "\" does not read back");
  entered_ = *entered;
}

void QuestManager::RecountOwned() {
  GameManager& gm = *GM;
  for (std::size_t rarity = 0; rarity < quest_counters::kRarities; ++rarity) {
    // Neighbouring bounds form one half-open range, so kRarityBounds needs one entry more than
    // there are rarities: eight for seven.
    gm.qCurrentValue.at(quest_counters::kOwnedOfRarity + rarity) =
        CountScrapper(kRarityBounds.at(rarity), kRarityBounds.at(rarity + 1));
  }
}

void QuestManager::OnFrame() {
  GameManager& gm = *GM;
  RecountOwned();
  CurrentTime = platform::SecondsBetween(entered_, Engine().dateTime->Now());
  for (const std::size_t counter : quest_counters::kPlayMinutes)
    gm.qCurrentValue.at(counter) = platform::MinutesPart(CurrentTime);
}

}  // namespace scrappers
