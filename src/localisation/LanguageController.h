#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "localisation/ScriptFonts.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Listeners.h"

namespace platform {
class Label;
}

namespace scrappers {

struct Language;

// Picks the first language from the system's, loads the file of the stored language after
// every change, writes its texts into the labels it holds and gives every label of the scene the
// language's font (and, for Arabic, its display form). The screens' builders hand it their
// labels; the scene then checks with RequireLabels that none is missing.
class LanguageController final : public platform::ComponentOf<LanguageController> {
 public:
  template <class T>
  using Refs = std::vector<platform::Ref<T>>;
  using LabelRef = platform::Ref<platform::Label>;

  // The button cycles through these, wrapping from the last to the first.
  static constexpr const char* kCycle[] = {"FR", "ES", "RU", "ZH", "HI", "AR", "EN"};
  static constexpr const char* defaultLanguage = "EN";

  platform::Ref<const ScriptFonts> Fonts;
  bool ShowTashkeel = false;
  bool UseHinduNumbers = false;
  LabelRef Debug0;
  LabelRef Debug1;
  LabelRef Debug2;

  // Single labels, one text each.
  LabelRef FreeBox, SHOP, TOTAL, CATCH_SCRAPPER_END, SCRAPPER_INFO, Quests, SETTINGS_TITLE, SELECTICON_TITLE,
      MINIGAME_TITLE, NICKNAME_TITLE, SET_NICKNAME, STAR_POWER, RESET_WARNING, ADS, POLICY_txt, TERMS, LANGUE,
      NEWSKIN, NEWSCRAPPER, RATE, GO, CLIC, DescInfo, Select, UPGRADEINFO, POPULAR, BEST_VALUE, GEMS, BLING, STARS,
      CONNEXION, CHECK_CONNEXION, RECONNEXION, OPENBOX_BLING, ITEMS_REMAIN;
  // Composed labels.
  LabelRef TRY_YOUR_LUCK;
  Refs<platform::Label> EXTRA;
  // Label groups, each written up to its fixed count. A label the scene does not show stays
  // unbound and is not written.
  Refs<platform::Label> NavigationText, Settings, FREE_LINK_AD, MiniGamesNames, MINIGAME, PLAY_GAME, COINS,
      FREE_VIDEO_AD, POLICY, RESET, DAILY_BONUS, BONUSES, GEMS_PACK, COINS_PACK, BLINGS_PACK;
  // Our own texts: the empty pages' notes, the terms hint, the reduced-motion switch, the bonus
  // menu's buttons and the mini-games still to come.
  LabelRef SHOP_EMPTY, QUESTS_EMPTY, TERMS_HINT, REDUCED_MOTION, MORE_GAMES, FREE_STAR_BOX,
      READY_IN;
  // Opening many boxes and its recap; the settings' own rows and the progress file.
  LabelRef OPEN_TEN, OPEN_ALL, RECAP_TITLE, RECAP_NEW, RECAP_POINTS, RECAP_QUESTS;
  LabelRef SKIP_REVEALS, EXPORT_PROGRESS, IMPORT_PROGRESS, PROGRESS_FILE, IMPORT_WARNING;
  LabelRef TEXT_SIZE, FULLSCREEN;
  // The controls panel: its title and the settings' button to it, and its "Default" button.
  Refs<platform::Label> CONTROLS;
  LabelRef CONTROL_DEFAULT;
  Refs<platform::Label> COMING_SOON;
  // Told once a language has been written into the labels above, in the same frame, for what
  // writes its own texts, so that the frame drawn next shows them all.
  platform::Listeners<> onChanged;

  void OnCreate() override;
  void SetDefaultLanguage();
  void ChangeLanguage(platform::Label& buttonText);
  platform::Routine Translate();
  void OnLanguageChanged();
  void AllFixer_Text();

  // Throws, naming them all, when labels it writes are missing: one that no screen handed over, a
  // group short of its count, an EXTRA without a label. `notShown` names the fields of screens
  // the scene does not build; naming a field that was handed over, or no field at all, is an
  // error too, so that the list cannot go stale.
  void RequireLabels(std::span<const std::string_view> notShown) const;

  // The file of a language code, relative to the packaged data folder; empty for a code that
  // has none, so that no stored value can name a file outside the language folder.
  static std::string LanguageFile(std::string_view code);

 private:
  // A single label by the name of its field, and the text it shows.
  struct SingleLabel {
    const char* name;
    const LabelRef* label;
    const std::string* text;
  };
  // A label group by the name of its field: label i shows entry i of `entries` or, without
  // entries, every label shows `text`.
  struct LabelGroup {
    const char* name;
    const Refs<platform::Label>* labels;
    std::size_t count;
    const std::vector<std::string>* entries;
    const std::string* text;
  };
  std::vector<SingleLabel> Singles(const Language& lang) const;
  std::vector<LabelGroup> Groups(const Language& lang) const;
  void WriteGroup(const LabelGroup& group);
};

}  // namespace scrappers
