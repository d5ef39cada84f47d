// The Shop page's free rewards: three cards that pay a little of a currency for a rewarded
// advert, and the daily bonus button that opens the bonus menu: the 400-coin bonus, and the
// group of three that a 60-second countdown brings into view.
#include "boxes/AdBoxOffer.h"
#include "economy/AdManager.h"
#include "economy/WaitTimer.h"
#include "localisation/LanguageController.h"
#include "platform/ads/AdvertisingLayer.h"
#include "platform/ui/CallCountdown.h"
#include "platform/ui/ShownEvent.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "scene/ShopCards.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;

using shop_cards::kGap;

// A "Free" button with the sign of a video on it, leading from the right in a right-to-left
// language. While the button is locked, the time until `unlockCall` unlocks it shows instead.
platform::Button& VideoButton(platform::SceneObject& parent, const std::string& name, platform::Vec2 at,
                              platform::Vec2 size, WaitTimer& timer, const char* unlockCall,
                              LanguageController& language) {
  platform::Button& button = Button(parent, name, at, size, palette::kAcceptFace);
  platform::SceneObject& face = Row(button.Owner(), name + "Face", {0, 0}, size);
  Picture(face, name + "Icon", {-size.x / 2 + 50, 0}, {60, 60}, {"ui/video"});
  platform::Label& caption = Text(face, name + "Text", {30, 0}, {size.x - 110, size.y - 20}, "", 44);
  caption.bold = true;
  language.FREE_LINK_AD.push_back(&caption);
  platform::Label& wait = Text(button.Owner(), name + "Wait", {0, 0}, {size.x - 20, size.y - 20}, "", 48);
  wait.bold = true;
  wait.Owner().SetActive(false);
  auto& countdown = button.Owner().AddComponent<platform::CallCountdown>();
  countdown.owner = &timer;
  countdown.call = unlockCall;
  countdown.hidden = &face;
  countdown.time = &wait;
  return button;
}

void RewardCard(platform::SceneObject& row, std::size_t position, const WaitTimer::Reward& reward, WaitTimer& timer,
                void (WaitTimer::*claim)(), LanguageController& language) {
  static const char* const kNames[] = {"FreeCoins", "FreeGems", "FreeStars"};
  const std::string name = kNames[position];
  platform::SceneObject& card = shop_cards::Card(row, name + "Card", position, reward.currency, reward.payout);
  platform::Button& button = VideoButton(card, name, {0, -105}, {290, 120}, timer, reward.unlockCall, language);
  button.onPress.Add(timer, claim);
  timer.*reward.button = &button;
}

// A button of the group: a picture, a caption, and what it does before the group locks. While
// the group is locked, the time until it unlocks shows in place of the caption.
platform::Button& GroupButton(platform::SceneObject& parent, const std::string& name, float x, platform::Picture picture,
                              platform::Ref<platform::Label>& caption, WaitTimer& timer) {
  platform::Button& button = Button(parent, name, {x, 0}, {280, 330}, palette::kPanelLight);
  Picture(button.Owner(), name + "Picture", {0, 72}, {150, 150}, std::move(picture));
  caption = &Text(button.Owner(), name + "Text", {0, -105}, {260, 100}, "", 36);
  caption->bold = true;
  platform::Label& wait = Text(button.Owner(), name + "Wait", {0, -105}, {260, 100}, "", 44, palette::kTextDim);
  wait.bold = true;
  wait.Owner().SetActive(false);
  auto& countdown = button.Owner().AddComponent<platform::CallCountdown>();
  countdown.owner = &timer;
  countdown.call = "startInvoking";
  countdown.hidden = &caption->Owner();
  countdown.time = &wait;
  button.Owner().SetActive(false);
  return button;
}

void BuildBonusMenu(platform::SceneObject& canvas, WaitTimer& timer, AdManager& adverts, AdBoxOffer& adBox,
                    LanguageController& language) {
  platform::SceneObject& menu = Overlay(canvas, "ShopMenu", {960, 1250});
  platform::SceneObject& card = *menu.FindDescendant("ShopMenuCard");
  timer.shopMenu = &menu;
  timer.shopContent = &card;

  platform::Label& title = Text(card, "DailyBonusTitle", {-60, 550}, {760, 90}, "", 56);
  title.bold = true;
  language.DAILY_BONUS.push_back(&title);
  platform::Button& close = Button(card, "ShopMenuClose", {405, 550}, {120, 120}, palette::kPanelLight);
  Picture(close.Owner(), "ShopMenuCloseIcon", {0, 0}, {80, 80}, {"ui/close"});
  Shortcut(close, {platform::Key::Back});
  close.onPress.Add(timer, &WaitTimer::scalechanger);

  // The row turns by its first text, so the words come before the payout's digits.
  platform::SceneObject& bonus =
      MirrorsInRightToLeft(Panel(card, "ShopBonus", {0, 250}, {900, 430}, palette::kPanelLight, 30).Owner());
  platform::Label& watch = Text(bonus, "ShopBonusWatch", {170, 80}, {500, 110}, "", 44);
  language.FREE_VIDEO_AD.push_back(&watch);
  Picture(bonus, "ShopBonusPile", {-270, 30}, {300, 300}, CurrencyPile(Currency::Coins));
  const WaitTimer::Reward& shopBonus = WaitTimer::Rewards()[3];
  Text(bonus, "ShopBonusPayout", {-270, -150}, {320, 80}, "+" + std::to_string(shopBonus.payout), 60, palette::kCoins)
      .bold = true;
  platform::Button& free = VideoButton(bonus, "FreeShop", {170, -90}, {460, 130}, timer, shopBonus.unlockCall, language);
  free.onPress.Add(timer, &WaitTimer::addshop);
  timer.btnshop = &free;

  platform::Label& heading = Text(card, "BonusesTitle", {0, -30}, {860, 80}, "", 50);
  heading.bold = true;
  language.BONUSES.push_back(&heading);
  // The countdown's round face is on the label's own object, so that it shows and hides with it.
  timer.txt2 = &Text(card, "BonusCountdown", {0, -300}, {220, 220}, "60", 84, palette::kCoins);
  timer.txt2->bold = true;
  auto& face = timer.txt2->Owner().AddComponent<platform::Image>();
  face.color = palette::kPanelLight;
  face.cornerRadius = 110;
  // Said over the countdown, and hidden with it.
  language.READY_IN = &Text(timer.txt2->Owner(), "BonusReadyIn", {0, 150}, {700, 70}, "", 40, palette::kTextDim);
  timer.txt2->Owner().SetActive(false);

  platform::Ref<platform::Label> watchCaption, moreCaption, boxCaption;
  platform::SceneObject& group = Row(card, "BonusGroup", {0, -300}, {900, 330});
  platform::Button& gems = GroupButton(group, "BonusGems", -300, CurrencyPile(Currency::Gems), watchCaption, timer);
  // What the video pays, as the other free rewards show theirs.
  Outlined(Text(gems.Owner(), "BonusGemsPayout", {0, -24}, {240, 40}, "+" + std::to_string(AdManager::kVideoGems), 38,
                palette::kGems))
      .bold = true;
  platform::Button& more = GroupButton(group, "BonusMoreGames", 0, {"ui/nav/0"}, moreCaption, timer);
  platform::Button& box = GroupButton(group, "BonusStarBox", 300, {"box/advert"}, boxCaption, timer);
  language.FREE_VIDEO_AD.push_back(watchCaption);
  language.MORE_GAMES = moreCaption;
  language.FREE_STAR_BOX = boxCaption;
  gems.onPress.Add(adverts, &AdManager::ShowRewardedvideoAd);
  // The page opens once the group's interstitial has closed, not behind it.
  more.onPress.Add(adverts, [](AdManager& manager) {
    manager.ads->WhenNoneShows([&manager] { manager.OpenStorePage(); });
  });
  // The box opens over the pages, so the menu makes way first.
  box.onPress.Add(timer, &WaitTimer::scalechanger);
  box.onPress.Add(adBox, &AdBoxOffer::WatchForBox);
  for (platform::Button* button : {&gems, &more, &box}) button->onPress.Add(timer, &WaitTimer::BtnClick);
  timer.btnn = &gems;
  timer.btnnn = &more;
  timer.scrap = &box;
}

}  // namespace

// The gap under it is the list's.
float FreeRewardsHeight() { return shop_cards::kRow + kGap + 140; }

void BuildFreeRewards(platform::SceneObject& section, platform::SceneObject& canvas, GameManager& gm,
                      const Adverts& adverts, AdBoxOffer& adBox, LanguageController& language) {
  auto& timer = section.AddComponent<WaitTimer>();
  timer.GM = &gm;
  timer.ads = adverts.layer;

  const float top = section.Size().y / 2;
  // Like the exchange rows, the cards run from the right in a right-to-left language.
  platform::SceneObject& row = Row(section, "FreeRow", {0, top - shop_cards::kRow / 2}, {kWidth, shop_cards::kRow});
  language.BONUSES.push_back(&shop_cards::RowTitle(row, "Free", {"ui/video"}));
  void (WaitTimer::*claims[])() = {&WaitTimer::addcoins, &WaitTimer::addgems, &WaitTimer::addstars};
  for (std::size_t i = 0; i < 3; ++i) RewardCard(row, i, WaitTimer::Rewards()[i], timer, claims[i], language);

  platform::Button& daily = Button(section, "DailyBonus", {0, top - shop_cards::kRow - kGap - 70}, {1000, 130}, palette::kButton);
  MirrorsInRightToLeft(daily.Owner());
  Picture(daily.Owner(), "DailyBonusIcon", {-430, 0}, {96, 96}, CurrencyPile(Currency::Coins));
  platform::Label& caption = Text(daily.Owner(), "DailyBonusText", {40, 0}, {780, 100}, "", 48);
  caption.bold = true;
  language.DAILY_BONUS.push_back(&caption);
  daily.onPress.Add(timer, &WaitTimer::scaleNormal);
  daily.onPress.Add(timer, &WaitTimer::showInter);

  BuildBonusMenu(canvas, timer, *adverts.manager, adBox, language);
  // The countdown starts the first time the menu opens, and runs from then on.
  auto& shown = timer.shopMenu->AddComponent<platform::ShownEvent>();
  shown.onShown.Add(timer, [](WaitTimer& t) {
    if (!t.chekeer) t.chrono();
  });
}

}  // namespace scrappers::screens
