#include "localisation/LanguageController.h"

#include <algorithm>
#include <iterator>

#include "localisation/Coloured.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/http/WebRequest.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/SystemLanguage.h"
#include "platform/ui/Label.h"
#include "state/GameManager.h"

namespace scrappers {

namespace {

void Write(const platform::Ref<platform::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// The code's position in the cycle, -1 for a code outside it.
std::ptrdiff_t PositionInCycle(std::string_view code) {
  const auto& cycle = LanguageController::kCycle;
  const auto found = std::find(std::begin(cycle), std::end(cycle), code);
  return found == std::end(cycle) ? -1 : std::distance(std::begin(cycle), found);
}

}  // namespace

std::string LanguageController::LanguageFile(std::string_view code) {
  if (PositionInCycle(code) < 0) return {};
  return "Languages/" + std::string(code) + ".json";
}

void LanguageController::OnCreate() {
  if (!Engine().store->HasKey(kLanguageKey)) SetDefaultLanguage();
  StartRoutine("Translate", Translate());
}

void LanguageController::SetDefaultLanguage() {
  platform::KeyValueStore& store = *Engine().store;
  if (store.HasKey(kLanguageKey)) return;
  using platform::SystemLanguage;
  const SystemLanguage system = Engine().systemLanguage->Current();
  std::string code = defaultLanguage;
  switch (system) {
    case SystemLanguage::Arabic:
      code = "AR";
      break;
    case SystemLanguage::Belarusian:
    case SystemLanguage::Russian:
    case SystemLanguage::Ukrainian:
      code = "RU";
      break;
    case SystemLanguage::French:
      code = "FR";
      break;
    case SystemLanguage::ChineseTraditional:
      code = "ZH";
      break;
    case SystemLanguage::Spanish:
      code = "ES";  // the cycle's own Spanish code, so that the first start finds its file
      break;
    default:
      break;
  }
  store.SetString(kLanguageKey, code);
  Engine().log->Info("Default language set to: " + code);
}

void LanguageController::ChangeLanguage(platform::Label& buttonText) {
  platform::KeyValueStore& store = *Engine().store;
  const std::ptrdiff_t position = PositionInCycle(store.GetString(kLanguageKey, defaultLanguage));
  const std::string next = kCycle[static_cast<std::size_t>(position + 1) % std::size(kCycle)];
  store.SetString(kLanguageKey, next);
  buttonText.SetText(next);
  StartRoutine("Translate", Translate());
}

platform::Routine LanguageController::Translate() {
  platform::Services& engine = Engine();
  const std::string code = StoredLanguage(*engine.store);
  const std::string file = LanguageFile(code);
  const std::string path = (engine.dataFolder / ("Languages/" + code + ".json")).string();
  engine.log->Info(path);
  Write(Debug1, path);
  if (file.empty()) {
    // Not a language of the game: there is no file for it, whatever the code says.
    const std::string error = "no language file for the code \"" + code + "\"";
    engine.log->Error(error);
    Write(Debug0, code + error);
    co_return;
  }
  const std::shared_ptr<platform::WebRequest> request = engine.http->ReadPackaged(file);
  co_await platform::WaitFinished{request};

  const std::string now = StoredLanguage(*engine.store);
  if (!request->Error().empty()) {
    engine.log->Error(request->Error());
    Write(Debug0, now + request->Error());
    co_return;
  }
  const std::string& bytes = request->Body();
  try {
    // The first three bytes are the byte-order mark; they are dropped unread.
    if (bytes.size() < 3) throw std::runtime_error("the file is shorter than its byte-order mark");
    ReplaceLang(ParseLanguage(std::string_view(bytes).substr(3)));
  } catch (const std::exception& e) {
    engine.log->Error(path + " could not be read: " + e.what());
    co_return;
  }
  Write(Debug0, now);
  Write(Debug2, Lang().LANGUE);
  OnLanguageChanged();
}

void LanguageController::WriteGroup(const char* name, Refs<platform::Label>& labels, std::size_t count,
                                    const std::vector<std::string>& texts, bool eachEntry) {
  if (labels.empty()) return;  // the scene shows no such group
  if (labels.size() < count) {
    Engine().log->Error(std::string("the label group ") + name + " holds " + std::to_string(labels.size()) + " of its " +
                        std::to_string(count) + " labels");
    return;
  }
  for (std::size_t i = 0; i < count; ++i) labels[i]->SetText(eachEntry ? Entry(texts, i) : Entry(texts, 0));
}

void LanguageController::OnLanguageChanged() {
  const Language& lang = Lang();
  const std::pair<LabelRef*, const std::string*> singles[] = {
      {&FreeBox, &lang.FREE_BOX},
      {&SHOP, &lang.SHOP},
      {&TOTAL, &lang.TOTAL},
      {&CATCH_SCRAPPER_END, &lang.CATCH_SCRAPPER_END},
      {&SCRAPPER_INFO, &lang.SCRAPPER_INFO},
      {&Quests, &Entry(lang.Navigation, 2)},
      {&SETTINGS_TITLE, &lang.SETTINGS_TITLE},
      {&SELECTICON_TITLE, &lang.SELECTICON_TITLE},
      {&MINIGAME_TITLE, &lang.MINIGAME_TITLE},
      {&NICKNAME_TITLE, &lang.NICKNAME_TITL},
      {&SET_NICKNAME, &lang.SET_NICKNAME},
      {&STAR_POWER, &lang.STAR_POWER},
      {&RESET_WARNING, &lang.RESET_WARNING},
      {&ADS, &lang.ADS},
      {&POLICY_txt, &lang.POLICY_txt},
      {&TERMS, &lang.TERMS},
      {&LANGUE, &lang.LANGUE},
      {&NEWSKIN, &lang.NEWSKIN},
      {&NEWSCRAPPER, &lang.NEWSCRAPPER},
      {&RATE, &lang.RATE},
      {&GO, &lang.GO},
      {&CLIC, &lang.CLIC},
      {&DescInfo, &lang.DescInfo},
      {&Select, &lang.Select},
      {&UPGRADEINFO, &lang.UPGRADEINFO},
      {&POPULAR, &lang.POPULAR},
      {&BEST_VALUE, &lang.BEST_VALUE},
      {&GEMS, &lang.GEMS},
      {&BLING, &lang.BLING},
      {&STARS, &lang.STARS},
      {&CONNEXION, &lang.CONNEXION},
      {&CHECK_CONNEXION, &lang.CHECK_CONNEXION},
      {&RECONNEXION, &lang.RECONNECT},
      {&OPENBOX_BLING, &lang.OPENBOX_BLING},
  };
  for (const auto& [label, text] : singles) Write(*label, *text);

  const bool arabic = IsArabic(*Engine().store);
  // Arabic texts are reversed when shaped, so their tags are written mirrored and in reverse.
  Write(TRY_YOUR_LUCK, arabic ? lang.TRY_YOUR_LUCK + " >/color<>/size<" + lang.ADS + ">size=7<>color=#13FF00<"
                              : lang.TRY_YOUR_LUCK + "<size=7><color=#13FF00>" + lang.ADS + "</color></size>");
  for (auto& label : EXTRA)
    label->SetText(arabic ? Coloured("yellow", lang.EXTRA, true) + " " : " " + Coloured("yellow", lang.EXTRA, false));

  WriteGroup("NavigationText", NavigationText, 4, lang.Navigation, true);
  WriteGroup("Settings", Settings, 4, lang.SETTINGS, true);
  WriteGroup("FREE_LINK_AD", FREE_LINK_AD, 4, {lang.FREE_LINK_AD}, false);
  WriteGroup("MiniGamesNames", MiniGamesNames, 3, lang.MINIGAME_NAME, true);
  WriteGroup("MINIGAME", MINIGAME, 3, {lang.MINIGAME}, false);
  WriteGroup("PLAY_GAME", PLAY_GAME, 3, {lang.PLAY_GAME}, false);
  WriteGroup("COINS", COINS, 3, {lang.COINS}, false);
  WriteGroup("FREE_VIDEO_AD", FREE_VIDEO_AD, 2, {lang.FREE_VIDEO_AD}, false);
  WriteGroup("POLICY", POLICY, 2, {lang.POLICY}, false);
  WriteGroup("RESET", RESET, 2, {lang.RESET}, false);
  WriteGroup("DAILY_BONUS", DAILY_BONUS, 2, {lang.DAILY_BONUS}, false);
  WriteGroup("BONUSES", BONUSES, 2, {lang.BONUSES}, false);
  WriteGroup("GEMS_PACK", GEMS_PACK, 2, {lang.GEMS_PACK}, false);
  WriteGroup("COINS_PACK", COINS_PACK, 2, {lang.COINS_PACK}, false);
  WriteGroup("BLINGS_PACK", BLINGS_PACK, 2, {lang.BLINGS_PACK}, false);

  AllFixer_Text();
}

void LanguageController::AllFixer_Text() {
  const std::string code = StoredLanguage(*Engine().store);
  const platform::Font& font = GM->LanguageFont(code, "CH");
  const platform::ShapeOptions options{.keepDiacritics = ShowTashkeel, .hinduDigits = UseHinduNumbers};
  for (platform::Label* label : GetScene().FindAll<platform::Label>()) {
    std::string text = label->Text();
    if (code == "AR") text = platform::ShapeArabic(text, options);
    label->SetFont(font);
    label->SetText(std::move(text));
  }
}

}  // namespace scrappers
