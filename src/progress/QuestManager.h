#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/system/DateTime.h"

namespace scrappers {

class GameManager;

// Recounts, every frame, the quest counters that follow from the state: the owned scrappers of
// each rarity and the minutes played since this run of the game began. The box counters are
// advanced by the purchase instead.
class QuestManager final : public platform::ComponentOf<QuestManager> {
 public:
  platform::Ref<GameManager> GM;
  // The moment the quest manager started, in the default text form, to the second.
  std::string EnterTime;
  // The time since then, in seconds, as last computed; negative if the clock was set back.
  std::int64_t CurrentTime = 0;

  // The number of owned scrappers at positions StartPos up to EndPos, excluded.
  std::int32_t CountScrapper(std::int32_t StartPos, std::int32_t EndPos) const;

  // The owned scrappers of each rarity into their counters, as every frame does; a step that
  // gives many scrappers within one frame calls it to read the counters at once.
  void RecountOwned();

  void OnStart() override;
  void OnFrame() override;

 private:
  platform::LocalDateTime entered_;
};

}  // namespace scrappers
