// The Quests page: the player's balances, the button that claims every reached quest, then the
// fifteen quests in a scrolling list, each with its condition, progress bar, three rewards and
// claim button.
#include "effects/TextTint.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "progress/QuestBoard.h"
#include "progress/QuestController.h"
#include "progress/QuestManager.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Offsets inside an entry run from its centre, so this size gives x from -500 to 500 and y from
// -125 to 125. At 1000 wide, with a margin of 16 on each side, an entry takes 1032 of the 1080
// units of the view.
constexpr platform::Vec2 kEntry{1000, 250};
constexpr float kGap = 16;

// The pointer to member lets one loop fill three different label fields of the controller.
struct Reward {
  const char* name;
  Currency currency;
  platform::Ref<platform::Label> QuestController::*label;
};

QuestController& BuildEntry(platform::SceneObject& list, GameManager& gm, const QuestSO& quest) {
  platform::SceneObject& entry =
      MirrorsInRightToLeft(Panel(list, "Quest" + std::to_string(quest.id), {0, 0}, kEntry, palette::kPanel).Owner());
  // Growth is kept to the height, because a wider entry would soon outgrow the view.
  entry.AddComponent<platform::GrowsWithText>().widens = false;
  auto& controller = entry.AddComponent<QuestController>();
  controller.GM = &gm;
  controller.cQuest = quest;

  controller.Condition =
      &Text(entry, "Condition", {-125, 72}, {710, 84}, "", 40, palette::kText, HorizontalAlign::Left);
  controller.Condition->bold = true;
  controller.Progress = &Bar(entry, "Progress", {-125, 0}, {710, 46}, palette::kAcceptFace);
  controller.ProgressText = &Outlined(Text(controller.Progress->Owner(), "ProgressText", {0, 0}, {690, 46}, "", 32));

  const Reward rewards[] = {{"Coin", Currency::Coins, &QuestController::CoinText},
                            {"Gem", Currency::Gems, &QuestController::GemText},
                            {"Star", Currency::Stars, &QuestController::StarText}};
  // The pills are centred at -385, -147 and 91. A step of 238 leaves 18 between pills 220 wide,
  // and the last ends at 201, short of the claim button's left edge at 255.
  float x = -385;
  for (const Reward& reward : rewards) {
    platform::SceneObject& pill =
        Panel(entry, std::string(reward.name) + "Reward", {x, -74}, {220, 64}, {0, 0, 0, 0.35f}, 32).Owner();
    Picture(pill, std::string(reward.name) + "Icon", {-72, 0}, {52, 52}, CurrencyIcon(reward.currency));
    platform::Label& amount = Text(pill, std::string(reward.name) + "Text", {28, 0}, {140, 56}, "0", 38,
                                   CurrencyColor(reward.currency), HorizontalAlign::Left);
    amount.bold = true;
    controller.*reward.label = &amount;
    x += 238;
  }

  platform::Button& claim = Button(entry, "GetButton", {370, 0}, {230, 150}, palette::kAcceptFace, "Claim", 40);
  // Until its first frame says otherwise, no quest is ready to be claimed.
  claim.SetInteractable(false);
  claim.onPress.Add(controller, &QuestController::GetReward);
  controller.GetButton = &claim;
  // The caption is found by name, the button's own name plus "Text", so renaming the button means
  // changing this string too.
  controller.ButtonText = claim.Owner().FindDescendant("GetButtonText")->GetComponent<platform::Label>();
  // The check and the lock share one centre. The check starts hidden and the lock shown, which
  // agrees with the disabled button.
  platform::Image& check = Picture(entry, "CheckMark", {468, 98}, {76, 76}, {"ui/check"});
  controller.CheckMark = &check.Owner();
  check.Owner().SetActive(false);
  // A quest still under way says so by a shape in the same corner, as well as by its faded button.
  controller.LockMark = &Picture(entry, "QuestLocked", {468, 98}, {60, 60}, {"ui/lock"}).Owner();
  return controller;
}

}  // namespace

void BuildQuestsPage(platform::SceneObject& list, platform::SceneObject& manager, GameManager& gm,
                     const Content& content) {
  auto& quests = manager.AddComponent<QuestManager>();
  quests.GM = &gm;

  // Half the height is the top edge, as positions run from the centre. The claim button spans 115
  // to 235 below it, and the view starts 250 below. For a list 1400 tall the view is 1150 tall and
  // reaches from 450 down to -700, the list's bottom edge.
  const float top = list.Size().y / 2;
  BuildCurrencyLines(list, gm, {0, top - 55});
  platform::Button& claimAll = Button(list, "ClaimAll", {0, top - 175}, {560, 120}, palette::kAcceptFace);
  platform::Label& caption =
      TranslatedLabel(claimAll.Owner(), "ClaimAllText", {0, 0}, {520, 100}, &Language::CLAIM_ALL, 44,
                      palette::kText, HorizontalAlign::Center);
  caption.bold = true;
  claimAll.Owner().AddComponent<TextTint>();
  claimAll.SetInteractable(false);

  const platform::Vec2 view{kWidth, list.Size().y - 250};
  // The entries grow taller with larger text, and the list with them.
  platform::SceneObject& entries = ScrollingList(list, "QuestsView", {0, -125}, view, view.y);
  auto& flow = entries.AddComponent<platform::FlowLayout>();
  flow.gap = kGap;
  flow.margin = kGap;
  auto& board = entries.AddComponent<QuestBoard>();
  board.Flow = &flow;
  board.ClaimAllButton = &claimAll;
  claimAll.onPress.Add(board, &QuestBoard::ClaimAll);
  // The board's entries follow the order of the content, as do the objects in the flow.
  for (const QuestSO& quest : content.Quests) board.Entries.push_back(&BuildEntry(entries, gm, quest));
  // Every entry was created at {0, 0}, so the flow places them once the last has been added.
  flow.Arrange();
}

}  // namespace scrappers::screens
