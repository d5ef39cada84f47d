#include "boxes/OpenMany.h"

#include "boxes/BoxPrice.h"
#include "boxes/OpenScript.h"
#include "boxes/RecapPanel.h"
#include "boxes/SkipReveals.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "progress/QuestManager.h"
#include "state/GameManager.h"
#include "state/Numbers.h"

namespace scrappers {

namespace {

// While the boxes open: no tap guards and no save per box, and silence rather than a thousand
// sounds at once. Undone however the run ends.
class ManyAtOnce {
 public:
  explicit ManyAtOnce(OpenScript& os) : os_(os), sound_(os.Owner().GetComponent<platform::AudioSource>()) {
    os_.BeginMany();
    if (sound_) {
      wasEnabled_ = sound_->Enabled();
      sound_->SetEnabled(false);
    }
  }
  ~ManyAtOnce() {
    os_.EndMany();
    if (sound_) sound_->SetEnabled(wasEnabled_);
  }
  ManyAtOnce(const ManyAtOnce&) = delete;
  ManyAtOnce& operator=(const ManyAtOnce&) = delete;

 private:
  OpenScript& os_;
  platform::AudioSource* sound_;
  bool wasEnabled_ = true;
};

// A step that gave a points item names the scrapper it went to.
void TallyPoints(OpenScript& os, RecapTally& tally) {
  if (!os.givenScrapper) return;
  tally.Points(*os.givenScrapper, os.givenPoints, os.givenTrophys);
  os.givenScrapper = nullptr;
}

}  // namespace

void OpenMany::OnFrame() {
  const OpenScript& os = *OS;
  if (os.OpenPanel->ActiveSelf()) OpenAllButton->SetActive(!PriceOf(os.Boxes.at(Index(os.currentBox))).free);
}

void OpenMany::OpenTen() { OpenAndShow(10); }

void OpenMany::OpenAll() { OpenAndShow(kMostAtOnce); }

void OpenMany::TapBox() {
  if (SkipReveals(*Engine().store)) return OpenAndShow(1);
  OS->MoneyPage();
}

// Asked for more than the box on the overlay, the player must be able to pay for one more at
// least; otherwise they hear why and stay on the box.
void OpenMany::OpenAndShow(std::int32_t boxes) {
  OpenScript& os = *OS;
  const BoxPrice price = PriceOf(os.Boxes.at(Index(os.currentBox)));
  if (boxes > 1 && !CanPay(*GM, price))
    return GM->Alert(ShapeForDisplay(*Engine().store, ShortfallText(price.currency)));
  Recap->Show(Open(boxes));
}

BoxRecap OpenMany::Open(std::int32_t boxes) {
  OpenScript& os = *OS;
  GameManager& gm = *GM;
  const std::int32_t kind = os.currentBox;
  const BoxPrice price = PriceOf(os.Boxes.at(Index(kind)));
  Quests->RecountOwned();
  RecapTally tally(gm, os.PriceNow(kind).questCounter);
  std::optional<Currency> shortOf;
  std::int32_t opened = 0;
  {
    const ManyAtOnce quiet(os);
    for (; opened < boxes; ++opened) {
      // The box on the overlay is paid for already; each further one is bought as its button
      // buys it.
      if (opened > 0) {
        if (!CanPay(gm, price)) {
          shortOf = price.currency;
          break;
        }
        gm.ChestPanelElements_ON(kind, false);
        os.OpenBox(kind);
      }
      os.MoneyPage();
      tally.Won(os.currentMoney, os.givenMoney);
      const std::size_t missing = gm.UnableScrapalList.size();
      os.givenScrapper = nullptr;
      os.ScrapperPage();
      if (gm.UnableScrapalList.size() < missing) tally.NewScrapper(*os.CurrentScrapper);
      TallyPoints(os, tally);
      while (os.BoxOpen()) {
        os.GetScrapperPoint();
        TallyPoints(os, tally);
      }
    }
  }
  Quests->RecountOwned();
  gm.ShowScrapPanel();
  gm.MoneyLine();
  gm.SaveProgress();
  return tally.Finish(gm, kind, opened, shortOf);
}

}  // namespace scrappers
