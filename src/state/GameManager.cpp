#include "state/GameManager.h"

#include <stdexcept>
#include <string>

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/audio/Audio.h"
#include "platform/log/Log.h"
#include "platform/random/Random.h"
#include "platform/scene/Scene.h"
#include "platform/store/KeyValueStore.h"
#include "platform/ui/Label.h"

namespace scrappers {

GameManager* GameManager::Instance = nullptr;

GameManager::GameManager()
    : url("https://www.debian.org/"),
      RateAddress("https://scrappers.example.org/"),
      PolicyAddress("https://scrappers.example.org/privacy"),
      TermsAddress("https://scrappers.example.org/terms") {}

GameManager::~GameManager() {
  if (Instance == this) Instance = nullptr;
}

void GameManager::OnCreate() {
  platform::KeyValueStore& store = *Engine().store;
  if (store.HasKey(kFirstStartKey)) {
    // The scene gave the starting nickname; a record that still holds it, with no nickname
    // confirmed, was left at the nickname panel. One that cannot be read is reset without asking.
    const std::string startingName = PlayerName;
    try {
      LoadData();
      if (!store.HasKey(kNicknameChosenKey) && PlayerName == startingName) ShowNicknamePanel();
    } catch (const std::exception& e) {
      KeepUnreadableRecord(e.what());
      // The record that failed must not stay behind: a later save would fail on it too.
      pData = PlayerData{};
      FullReset();
    }
  } else {
    BeginAsFirstStart();
  }
  Instance = this;
}

void GameManager::BeginAsFirstStart() {
  ShowNicknamePanel();
  // The record goes first: a start killed after it and before the marker is a first start
  // again, and one killed before it has nothing stored. The marker without a record would be
  // taken for a broken record and reset to nothing.
  SaveProgress();
  Engine().store->SetInt(kFirstStartKey, 1);
}

void GameManager::ShowNicknamePanel() {
  NicknamePanel->SetActive(true);
  Blue->SetActive(true);
  for (auto& element : MainPanelElements) element->SetActive(false);
}

void GameManager::OnStart() {
  MainPanelElements_ON();
  StartSeasonalLayers();
  NickNameText->SetText(ShapeTyped(PlayerName));
  ChooseNicknameFont();
  StartRoutine("InternetVerification", InternetVerification());
  SortScrappers();
}

void GameManager::Alert(std::string_view alertText) {
  platform::SceneObject& alert = GetScene().Copy(*AlertTemplate, {0, 0, 0}, 0, CanvasTransform);
  auto* label = alert.GetComponentInChildren<platform::Label>();
  if (!label) throw std::logic_error("the alert template has no text label");
  label->SetFont(Fonts.LanguageFont(StoredLanguage(*Engine().store), "CN"));
  label->SetText(std::string(alertText));
}

void GameManager::ChooseNicknameFont() {
  if (const platform::Font* font = Fonts.NicknameFont(PlayerName)) NickNameText->SetFont(*font);
}

void GameManager::OnFrame() {
  SaveIfRequested();
  // Told once the language has arrived, so that the player reads it in their own.
  if (TellStoreDamaged && !Lang().STORE_DAMAGED.empty()) {
    TellStoreDamaged = false;
    Alert(ShapeForDisplay(*Engine().store, Lang().STORE_DAMAGED));
  }
  RunSeasonalCountdowns(DeltaTime());
}

void GameManager::MainPanelElements_ON() {
  for (auto& element : MainPanelElements) element->SetActive(true);
  Engine().log->Info("Skull panel routine paused");
  Blue->SetActive(false);
  SkullPos2 = false;
  StopRoutines("SpawnSkullsPanel");
  const ScrapperSO& profile = BSO.at(static_cast<std::size_t>(IconIndex));
  const int clip = Engine().random->Int(0, static_cast<int>(profile.IDSound.size()));
  if (auto* voice = Owner().GetComponent<platform::AudioSource>())
    voice->PlayOneShot(profile.IDSound.at(static_cast<std::size_t>(clip)));
  UpdateScrapPanel();
  MoneyLine();
  SortScrappers();
}

void GameManager::MainPanelElements_OFF() {
  for (auto& element : MainPanelElements) element->SetActive(false);
  Engine().log->Info("Skull panel routine launched");
  Blue->SetActive(true);
  SkullPos2 = true;
  // One skull panel routine at most, however often the main screen is left.
  StopRoutines("SpawnSkullsPanel");
  StartRoutine("SpawnSkullsPanel", SpawnSkullsPanel());
}

void GameManager::ChestPanelElements_ON(std::int32_t index, bool showMoney) {
  if (showMoney) MoneyLine();
  // These thresholds are the candy layer's own; the prices of the boxes differ from them.
  bool leaves = false;
  switch (index) {
    case 0:
      leaves = true;
      break;
    case 1:
      leaves = Coins >= 200;
      break;
    case 2:
      leaves = Gems >= 100;
      break;
    case 3:
      leaves = Stars >= 50;
      break;
    default:
      break;
  }
  if (!leaves) return;
  Candy->SetActive(false);
  SkullCandy = false;
  StopRoutines("CandyBackg");
}

// One candy routine at most: each box closed would otherwise add one more that runs for good.
void GameManager::ChestPanelElements_OFF() {
  Candy->SetActive(true);
  SkullCandy = true;
  StopRoutines("CandyBackg");
  StartRoutine("CandyBackg", CandyBackg());
}

void GameManager::MoneyLine() {
  for (auto& label : CoinsTexts) label->SetText(std::to_string(Coins));
  for (auto& label : GemsTexts) label->SetText(std::to_string(Gems));
  for (auto& label : StarsTexts) label->SetText(std::to_string(Stars));
}

void GameManager::OnAppPause(bool /*paused*/) { TrySave(true); }

// The application is going away: the player is not told, the exit code says it.
void GameManager::OnAppQuit() {
  if (FinishBeforeQuit) FinishBeforeQuit();
  TrySave(false);
}

}  // namespace scrappers
