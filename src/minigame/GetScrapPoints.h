#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace scrappers {

class CatchScrapper;

// On every catch target: finds the game by its tag and reports the tap on the target's button.
class GetScrapPoints final : public platform::ComponentOf<GetScrapPoints> {
 public:
  platform::Ref<CatchScrapper> CatchScrappers;

  void OnStart() override;
  void GetReward();

 private:
  void FindGame();
};

}  // namespace scrappers
