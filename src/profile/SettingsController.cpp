/*
 * Buttons change a value in the game manager, the scene or the store, and OnFrame copies the
 * current values to the audio sources, pictures and labels, so no button updates the display
 * itself. Music and sound effects are kept by the game manager's SaveProgress, while motion, text
 * size and skipped reveals go through StoreSetting under keys of their own. ReadStored brings the
 * stored motion and text size back into the scene. Reset changes the game manager's values in
 * memory and leaves storing them to its caller.
 */
#include "profile/SettingsController.h"

#include <string>

#include "boxes/SkipReveals.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

// A setting kept beside the save record holds for this run even when it cannot be stored; the
// player hears that it will not be kept.
template <typename Write>
void StoreSetting(GameManager& gm, const char* what, Write write) {
  platform::KeyValueStore& store = *gm.Engine().store;
  // Only a StoreError ends here in a log line and an alert; another exception passes on to the
  // button's caller.
  try {
    write(store);
  } catch (const platform::StoreError& e) {
    gm.Engine().log->Error(std::string("the ") + what + " could not be stored: " + e.what());
    gm.Alert(ShapeForDisplay(store, Lang().CANNOT_SAVE));
  }
}

}  // namespace

void SettingsController::MusicButton() {
  GM->Music = !GM->Music;
  GM->SaveProgress();
}

void SettingsController::SfxButton() {
  GM->Sfx = !GM->Sfx;
  GM->SaveProgress();
}

void SettingsController::MotionButton() {
  platform::MotionSetting& motion = GetScene().Motion();
  motion.SetReduced(!motion.Reduced());
  // The write reads the scene's value after the flip, so turning reduction on stores 1 and turning
  // it off stores 0.
  StoreSetting(*GM, "reduced-motion setting",
               [&](platform::KeyValueStore& store) { store.SetInt(kReducedMotionKey, motion.Reduced() ? 1 : 0); });
}

void SettingsController::OnCreate() { ReadStored(); }

void SettingsController::ReadStored() {
  ReadStoredMotion();
  ReadStoredTextSize();
}

void SettingsController::TextSizeButton() {
  platform::TextSizeSetting& size = GetScene().TextSize();
  size.SetPercent(size.NextPercent());
  StoreSetting(*GM, "text size", [&](platform::KeyValueStore& store) { store.SetInt(kTextSizeKey, size.Percent()); });
}

void SettingsController::ReadStoredTextSize() {
  try {
    GetScene().TextSize().SetPercent(Engine().store->GetInt(kTextSizeKey, 100));
  } catch (const platform::StoreError& e) {
    Engine().log->Error(std::string("the text size could not be read, texts stay at 100%: ") + e.what());
  }
}

void SettingsController::FullscreenButton() { GetScene().Fullscreen().Toggle(); }

void SettingsController::ReadStoredMotion() {
  try {
    // A key that was never stored reads as 0, which leaves motion on; any other number than 0
    // reduces it.
    GetScene().Motion().SetReduced(Engine().store->GetInt(kReducedMotionKey, 0) != 0);
  } catch (const platform::StoreError& e) {
    Engine().log->Error(std::string("the reduced-motion setting could not be read, motion stays on: ") + e.what());
  }
}

void SettingsController::SkipRevealsButton() {
  // The old value is read inside the write, so a StoreError from that read is reported just like
  // one from storing.
  StoreSetting(*GM, "skip-reveals setting",
               [](platform::KeyValueStore& store) { SetSkipReveals(store, !SkipReveals(store)); });
}

void SettingsController::OnFrame() {
  // Muting follows the flags anew each frame, so a flag changed by a button, an import or a reset
  // is heard without further calls.
  for (auto& source : Music) source->SetMuted(!GM->Music);
  for (auto& source : Sfx) source->SetMuted(!GM->Sfx);
  platform::KeyValueStore& store = *Engine().store;
  const auto& onOff = Lang().ON_OFF;
  const auto show = [&](platform::Image& image, platform::Label& text, bool on) {
    image.picture = on ? On : Off;
    text.SetText(ShapeForDisplay(store, Entry(onOff, on ? 0 : 1)));
  };
  show(*MusicImage, *MusicText, GM->Music);
  show(*SfxImage, *SfxText, GM->Sfx);
  // This switch shows On while motion is reduced, not while things move.
  show(*MotionImage, *MotionText, GetScene().Motion().Reduced());
  show(*SkipImage, *SkipText, SkipReveals(store));
  TextSizeText->SetText(ShapeForDisplay(store, std::to_string(GetScene().TextSize().Percent()) + "%"));
  show(*FullscreenImage, *FullscreenText, GetScene().Fullscreen().On());
}

void SettingsController::Reset() {
  GameManager& gm = *GM;
  for (std::size_t i = 0; i < gm.Ad.size(); ++i) gm.Ad[i] = false;
  for (std::size_t i = 0; i < gm.Quests.size(); ++i) {
    gm.qCurrentValue.at(i) = 0;
    gm.qDone.at(i) = false;
    gm.qRewardGiven.at(i) = false;
  }
  // The scrapper's Id, not its place in BSO, picks the slot in each of these lists.
  for (const ScrapperSO& scrapper : gm.BSO) {
    const auto id = static_cast<std::size_t>(scrapper.Id);
    gm.ScrapperHave.at(id) = false;
    gm.ScrapperStarPower.at(id) = false;
    // Levels and ranks start at 1, not 0, because promotion looks up a threshold at rank - 1.
    gm.ScrapperLevel.at(id) = 1;
    gm.ScrapperLevelRank.at(id) = 1;
    gm.ScrapperPoints.at(id) = 0;
    gm.ScrapperTrophys.at(id) = 0;
  }
  gm.Coins = 0;
  gm.Gems = 0;
  gm.Stars = 0;
  gm.Level = 1;
  gm.LevelLeague = 1;
  gm.CurrentXp = 0;
  gm.IconIndex = 0;
  gm.CurrentTrophys = 0;
  gm.Music = true;
  gm.Sfx = true;
}

// The full reset is the settings' own; the game manager asks for it when its saved record
// cannot be read.
void GameManager::FullReset() { Settings->Reset(); }

}  // namespace scrappers
