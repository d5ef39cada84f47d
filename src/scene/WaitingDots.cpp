// The dots that say where something waits: on the free videos and the bonus menu's button of the
// Shop, on Claim all, on each roster entry whose scrapper can be upgraded, and on the tab of each
// page that holds one.
#include "economy/WaitTimer.h"
#include "navigation/WaitingDots.h"
#include "platform/ui/Image.h"
#include "progress/QuestBoard.h"
#include "roster/ScrapperScript.h"
#include "roster/UpgradeReady.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers::screens {

namespace {

using namespace build;

constexpr float kDot = 36;

// A red dot in the top corner of `owner`, hidden until its cause holds.
platform::SceneObject& DotOn(platform::SceneObject& owner, platform::Vec2 inset = {18, 18}) {
  const platform::Vec2 size = owner.Size();
  platform::Image& dot = Panel(owner, owner.Name() + "Dot", {size.x / 2 - inset.x, size.y / 2 - inset.y},
                               {kDot, kDot}, palette::kWarn, kDot / 2);
  dot.pressTarget = false;
  dot.Owner().SetActive(false);
  return dot.Owner();
}

platform::SceneObject& Named(platform::SceneObject& root, std::string_view name) {
  platform::SceneObject* found = root.FindDescendant(name);
  if (!found) throw std::logic_error("no object named " + std::string(name) + " for its dot");
  return *found;
}

}  // namespace

void BuildWaitingDots(platform::SceneObject& main, GameManager& gm) {
  auto& dots = main.AddComponent<WaitingDots>();
  for (int page = 0; page < kPageCount; ++page) {
    // Beside the tab's icon, so that it never covers the tab's name.
    platform::SceneObject& tab = Named(main, "Nav" + std::to_string(page));
    dots.tabDots.push_back(&DotOn(tab, {tab.Size().x / 2 - 60, 22}));
  }

  WaitTimer& timer = *main.GetComponentInChildren<WaitTimer>(true);
  const char* rewardButtons[] = {"FreeCoins", "FreeGems", "FreeStars", "DailyBonus"};
  for (std::size_t i = 0; i < WaitTimer::Rewards().size(); ++i) {
    const WaitTimer::Reward& reward = WaitTimer::Rewards()[i];
    dots.spots.push_back({&DotOn(Named(main, rewardButtons[i])), kShopPage,
                          [&timer, &reward] { return timer.Ready(reward); }});
  }

  QuestBoard& board = *main.GetComponentInChildren<QuestBoard>(true);
  dots.spots.push_back({&DotOn(board.ClaimAllButton->Owner()), kQuestsPage, [&board] { return board.AnyClaimable(); }});

  ScrapperScript& roster = *main.GetComponentInChildren<ScrapperScript>(true);
  for (std::size_t i = 0; i < roster.ScrapperButton.size(); ++i) {
    dots.spots.push_back({&DotOn(roster.ScrapperButton[i]->Owner()), kScrappersPage, [&gm, i] {
                          const ScrapperSO& scrapper = gm.BSO.at(i);
                          return gm.ScrapperHave.at(Index(scrapper.Id)) && UpgradeReady(gm, scrapper);
                        }});
  }
}

}  // namespace scrappers::screens
