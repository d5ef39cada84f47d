#include "progress/QuestController.h"

#include <string>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "progress/QuestProgress.h"
#include "state/Currency.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

void QuestController::OnStart() {
  GemText->SetText(std::to_string(cQuest.gemReward));
  CoinText->SetText(std::to_string(cQuest.coinReward));
  StarText->SetText(std::to_string(cQuest.starReward));
  Progress->SetMax(cQuest.maxValue);
}

void QuestController::OnFrame() {
  GameManager& gm = *GM;
  const std::size_t id = Index(cQuest.id);
  const auto counter = static_cast<float>(gm.qCurrentValue.at(id));
  // Latched: a counter that drops again later (a recount, the minutes wrapping) leaves it reached.
  if (Progress->Max() <= counter) gm.qDone.at(id) = true;
  const Shown state = Now();
  if (!written_ || state != shown_) Show(state);
}

QuestController::Shown QuestController::Now() const {
  const GameManager& gm = *GM;
  const std::size_t id = Index(cQuest.id);
  return {gm.qCurrentValue.at(id), gm.qRewardGiven.at(id), gm.qDone.at(id), LangVersion()};
}

void QuestController::Show(const Shown& state) {
  platform::KeyValueStore& store = *Engine().store;
  const Language& lang = Lang();
  // The condition follows the language: it is written again whenever a language's texts arrive.
  if (!written_ || state.texts != shown_.texts)
    Condition->SetText(ShapeForDisplay(store, Entry(lang.QUESTS, Index(cQuest.id))));
  const float max = Progress->Max();
  const bool reached = state.paid || state.done;
  Progress->SetValue(quest_progress::Shown(state.counter, max, reached));
  ProgressText->SetText(quest_progress::Text(state.counter, max, reached));
  CheckMark->SetActive(state.paid);
  LockMark->SetActive(!state.paid && !state.done);
  ButtonText->SetText(ShapeForDisplay(store, state.paid ? lang.CLAIMED : lang.GET_REWARD));
  GetButton->SetInteractable(!state.paid && state.done);
  shown_ = state;
  written_ = true;
}

void QuestController::GetReward() {
  GameManager& gm = *GM;
  const std::size_t id = Index(cQuest.id);
  // The button greys out at the next frame; a second press before then must pay nothing.
  if (!gm.qDone.at(id) || gm.qRewardGiven.at(id)) return;
  // A reward that a balance cannot hold is refused whole and stays to be claimed later.
  if (!CanHold(gm.Coins, cQuest.coinReward) || !CanHold(gm.Gems, cQuest.gemReward) ||
      !CanHold(gm.Stars, cQuest.starReward)) {
    return gm.Alert(ShapeForDisplay(*Engine().store, Lang().PURSE_FULL));
  }
  gm.Coins += cQuest.coinReward;
  gm.Gems += cQuest.gemReward;
  gm.Stars += cQuest.starReward;
  gm.qRewardGiven.at(id) = true;
  Show(Now());
  gm.MoneyLine();
  gm.SaveProgress();
}

}  // namespace scrappers
