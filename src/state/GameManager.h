#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localisation/ScriptFonts.h"
#include "platform/log/RepeatedFailure.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"
#include "state/PlayerData.h"
#include "state/QuestSO.h"
#include "state/SaveHook.h"
#include "state/ScrapperSO.h"

namespace platform {
class Image;
class InputField;
class KeyValueStore;
class Label;
class SceneObject;
class Slider;
}  // namespace platform

namespace scrappers {

class OpenScript;
class SettingsController;

// The player's live state and the main screen. Exactly one exists, on the main scene; other
// components reach it through their GM reference or GameManager::Instance and use its fields
// directly.
class GameManager final : public platform::ComponentOf<GameManager> {
 public:
  static GameManager* Instance;

  // Links. The addresses the game probes and opens are settings.
  std::string url;
  std::string RateAddress;
  std::string PolicyAddress;
  std::string TermsAddress;
  PlayerData pData;
  platform::Ref<OpenScript> OS;
  platform::Ref<SettingsController> Settings;

  // Player state stored in the save record.
  std::vector<std::int32_t> qCurrentValue;
  std::vector<bool> qDone;
  std::vector<bool> qRewardGiven;
  std::vector<bool> ScrapperHave;
  std::vector<bool> ScrapperStarPower;
  std::vector<std::int32_t> ScrapperLevel;
  std::vector<std::int32_t> ScrapperLevelRank;
  std::vector<std::int32_t> ScrapperPoints;
  std::vector<std::int32_t> ScrapperTrophys;
  std::int32_t Level = 1;
  std::int32_t CurrentXp = 0;
  std::int32_t CurrentTrophys = 0;
  std::int32_t IconIndex = 0;
  std::vector<bool> Ad;
  std::string PlayerName;
  std::int32_t Coins = 0;
  std::int32_t Gems = 0;
  std::int32_t Stars = 0;
  bool Music = true;
  bool Sfx = true;

  // Player state that is not stored.
  std::int32_t LevelLeague = 1;
  std::int32_t Tickets = 0;
  std::vector<const ScrapperSO*> UnableScrapalList;
  std::vector<const ScrapperSO*> AbleScrapalList;
  std::vector<const ScrapperSO*> StarAbleScrappers;
  std::vector<const ScrapperSO*> StarYesScrappers;

  // Progress tables and content.
  std::vector<std::int32_t> MaxLevelXp;
  std::vector<std::int32_t> MaxLevelTrph;
  std::vector<std::int32_t> MaxLevelLeague;
  std::vector<platform::Picture> Rank;
  std::vector<platform::Picture> League;
  std::vector<ScrapperSO> BSO;
  std::vector<QuestSO> Quests;

  // Main screen elements.
  std::vector<platform::Ref<platform::SceneObject>> MainPanelElements;
  platform::Ref<platform::SceneObject> Blue;
  platform::Ref<platform::SceneObject> NicknamePanel;
  platform::Ref<platform::Label> NickNameText;
  platform::Ref<platform::SceneObject> AlertTemplate;
  platform::Ref<platform::SceneObject> CanvasTransform;
  std::vector<platform::Ref<platform::Label>> CoinsTexts;
  std::vector<platform::Ref<platform::Label>> GemsTexts;
  std::vector<platform::Ref<platform::Label>> StarsTexts;
  platform::Ref<platform::Label> TicketText;
  platform::Ref<platform::Label> CurrentTrophystext;
  platform::Ref<platform::Label> LevelText;
  platform::Ref<platform::Label> LevelSliderText;
  platform::Ref<platform::Label> TrphIconSLiderText;
  platform::Ref<platform::Label> PWLVL;
  platform::Ref<platform::Slider> LevelSlider;
  platform::Ref<platform::Slider> TrphIconSLider;
  platform::Ref<platform::Image> RankIcon;
  platform::Ref<platform::Image> LeagueIcon;
  platform::Ref<platform::Image> CurrentIcon;
  platform::Ref<platform::Image> CurrentScrapper;
  platform::Ref<platform::Image> a;
  platform::Ref<platform::Image> b;
  platform::Ref<platform::Image> c;
  platform::Ref<platform::Image> d;
  platform::Picture Gadget;
  platform::Picture PowerStar;
  platform::Ref<platform::SceneObject> Scrappers;
  platform::Ref<platform::SceneObject> TrphIconSLiderObject;
  std::vector<platform::Ref<platform::Image>> Icons;
  // The icon grid's cells, and their faces: plain, the profile scrapper's, the one tapped.
  std::vector<platform::Ref<platform::Image>> IconCells;
  platform::Color IconCellFace;
  platform::Color IconCurrentFace;
  platform::Color IconTappedFace;
  std::vector<platform::Ref<platform::SceneObject>> SelectIcon;
  std::vector<platform::Sound> SfxSound;
  platform::Ref<platform::Image> Background;
  std::vector<platform::Color> Colors;
  platform::Ref<platform::SceneObject> Disconnection;
  // Set by the application when its store was found damaged and repaired: the player is told.
  bool TellStoreDamaged = false;

  // Fonts and alphabets by script.
  ScriptFonts Fonts;

  // Seasonal backgrounds.
  platform::Ref<platform::SceneObject> SkullParent;
  platform::Ref<platform::SceneObject> SkullTemplate;
  bool SkullPos = false;
  platform::Ref<platform::SceneObject> BackgroundPanel;
  platform::Ref<platform::SceneObject> SkullPanel;
  bool SkullPos2 = false;
  platform::Ref<platform::SceneObject> CandyBackgroudPanel;
  platform::Ref<platform::SceneObject> CandyPanel;
  platform::Ref<platform::SceneObject> Candy;
  bool SkullCandy = true;
  float TimeSkullValue = 0;
  float TimerSkull = 0;
  float TimeCandyValue = 0;
  float TimeCandy = 0;
  std::vector<platform::Vec3> SkullPositions;

  GameManager();
  GameManager(const GameManager&) = default;
  ~GameManager() override;

  // The operations, by the subsystem whose file defines them.

  // state/GameManager.cpp: the engine's hooks, the main screen and the currency lines.
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;
  // The nickname and terms panel over everything, as a first start shows it.
  void ShowNicknamePanel();
  // What a first start does with the live state: asks for the nickname, stores the record and
  // marks the store, so that the next start returns to it.
  void BeginAsFirstStart();
  void MainPanelElements_ON();
  void MainPanelElements_OFF();
  // `showMoney` false leaves the currency lines for the caller to write once (boxes opened many
  // at once).
  void ChestPanelElements_ON(std::int32_t index, bool showMoney = true);
  void ChestPanelElements_OFF();
  void MoneyLine();

  // state/SaveRecord.cpp: the save record.
  // Stores the record: whatever changes the progress for good (a box fully opened, a purchase,
  // an exchange or a claimed reward, a setting, a reset) calls it, so that a crash or a kill
  // loses nothing that was done. The first call in a frame writes at once; later ones in the
  // same frame are written together in the game manager's next every-frame step.
  void SaveProgress();
  // Stores `hook`'s keys in every write of the save record from now on.
  void JoinSave(SaveHook hook) { saveHooks_.push_back(std::move(hook)); }
  // Run at a quit before the last save: a box that was paid for is given whole there.
  std::function<void()> FinishBeforeQuit;
  // Whether the last attempt to store the progress failed; the game then ends with an error.
  bool LastSaveFailed() const { return lastSaveFailed_; }
  // A record's text read and checked whole against this game: its content and its live arrays.
  // Throws naming the first fault; this is every rule a load applies.
  PlayerData ReadRecord(std::string_view text) const;
  // The text stored under "SAVEDATA" (empty when there is none). Throws when an integer is
  // stored there instead, which no record is.
  static std::string StoredRecordText(platform::KeyValueStore& store);
  // The live state as the record's text, as a save would store it.
  std::string LiveRecordText();
  // Takes the record now in the store as the live state, as a returning start does (after an
  // import), and shows it.
  void TakeStoredProgress();

  // state/Connectivity.cpp: the connectivity check and the pages outside the game.
  platform::Routine InternetVerification();
  void Rate();
  void Policy();
  void Terms();

  // roster/SortScrappers.cpp: the four roster lists.
  void SortScrappers();
  std::int32_t ScrappersCount() const;

  // progress/ScrapPanel.cpp: the progress panel. UpdateScrapPanel applies the promotions the
  // state allows and shows the result; boxes opened many at once apply them alone at each step
  // and show what the last one left once, at the end.
  // `starPowerLevels` false leaves out the walk that sets the level of each scrapper whose star
  // power is owned, for a caller that knows none has changed since the last refresh.
  void UpdateScrapPanel();
  void ApplyPromotions(bool starPowerLevels = true);
  void ShowScrapPanel();

  // A transient alert, in the current language's font.
  void Alert(std::string_view alertText);

  // profile/Nickname.cpp, profile/IconSelection.cpp: the nickname, the profile icon and the
  // background colour.
  void SetName(platform::InputField& NameField);
  // The icon grid opens on the profile scrapper; a tap only marks an icon, and the confirm
  // button takes the marked one when it is owned.
  void OpenIconChoice();
  // Says that a nickname holds no more letters than it has.
  void NicknameFull();
  void IconSelect();
  void ChangeIcon(std::int32_t index);
  // Makes an owned scrapper the profile one and stores it; one not owned is refused with the
  // alert and the refusal sound, and nothing changes. Whether it was taken.
  bool TakeProfileScrapper(std::int32_t index);
  void Change(std::int32_t index);

  // profile/SettingsController.cpp: the full reset, the settings' own.
  void FullReset();

  // effects/SeasonalBackgrounds.cpp: the seasonal layers' routines and their countdowns.
  platform::Routine SpawnSkulls();
  platform::Routine SpawnSkullsPanel();
  platform::Routine CandyBackg();
  // The start step's part: the skulls, and the candy layer once its countdown has run out.
  void StartSeasonalLayers();
  // The every-frame step's part: each countdown runs while its layer's flag is set.
  void RunSeasonalCountdowns(float delta);

 private:
  // state/SaveRecord.cpp.
  void LoadData();
  void SaveData();
  void KeepUnreadableRecord(const std::string& reason);
  // effects/SeasonalBackgrounds.cpp.
  bool LayersMove() const;
  void SaveIfRequested();
  void TrySave(bool tellPlayer);
  // The nickname label takes the font of the script the name is written in.
  void ChooseNicknameFont();

  // profile/IconSelection.cpp.
  void ShowIconChoice();

  // The icon tapped in the grid, not yet confirmed: the stored choice stays an owned scrapper.
  std::int32_t tappedIcon_ = 0;

  // progress/ScrapPanel.cpp: what one refresh of the progress panel shows, taken while its
  // promotions are applied.
  struct ScrapPanelValues {
    std::int32_t profileLevel = 1;  // before the star power is applied
    std::int32_t powerLevel = 1;
    std::int32_t rank = 1;
    std::int32_t trophies = 0;
    std::int32_t trophiesNeeded = 0;
    bool rankAtTop = false;
    std::int32_t xpNeeded = 0;
    bool levelAtTop = false;
  };
  ScrapPanelValues scrapPanelValues_;
  // What the icon grid shows as owned, as the progress panel last wrote it.
  std::vector<bool> iconsShowHave_;
  bool saveRequested_ = false;
  std::vector<SaveHook> saveHooks_;
  bool lastSaveFailed_ = false;
  platform::RepeatedFailure saving_{"saving the progress"};
  std::uint64_t savedFrame_ = ~std::uint64_t{0};
};

}  // namespace scrappers
