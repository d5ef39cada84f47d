#include "minigame/GetScrapPoints.h"

#include "minigame/CatchScrapper.h"
#include "platform/scene/Scene.h"

namespace scrappers {

void GetScrapPoints::OnStart() { FindGame(); }

void GetScrapPoints::GetReward() {
  // A tap can come before the target's first frame has started it.
  if (!CatchScrappers) FindGame();
  if (CatchScrappers) CatchScrappers->GetReward(Owner());
}

void GetScrapPoints::FindGame() {
  platform::SceneObject* game = GetScene().FindWithTag(CatchScrapper::kTag);
  CatchScrappers = game ? game->GetComponent<CatchScrapper>() : nullptr;
}

}  // namespace scrappers
