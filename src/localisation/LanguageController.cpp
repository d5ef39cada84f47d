/*
 * Loads the stored language's packaged file and rewrites the scene's texts from it. At creation a
 * first code is stored if there is none; a press of the language button stores the next code of
 * the cycle. Both then start Translate, which takes the code from the store, waits for the file,
 * replaces the process-wide table and calls OnLanguageChanged. That writes the plain texts, then
 * has AllFixer_Text set fonts and shape Arabic, and last lets translated texts and listeners
 * follow. Singles and Groups pair labels with texts, both for this writing and for the check in
 * RequireLabels.
 */
#include "localisation/LanguageController.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "localisation/Coloured.h"
#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "localisation/ShowParagraph.h"
#include "localisation/TextFixer.h"
#include "localisation/TranslatedText.h"
#include "platform/Services.h"
#include "platform/http/WebRequest.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/store/KeyValueStore.h"
#include "platform/system/SystemLanguage.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"

namespace scrappers {

namespace {

// An unbound label (of a screen the scene does not build) is not written.
void Write(const platform::Ref<platform::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

// A long text whose label carries a fixer goes through it, and is shaped there rather than by
// AllFixer_Text.
void WriteSingle(platform::KeyValueStore& store, const platform::Ref<platform::Label>& label, const std::string& text) {
  // The label is dereferenced here, so the test for an unbound one comes first; an unbound label
  // falls to Write, which skips it.
  if (label && label->Owner().GetComponent<TextFixer>())
    ShowParagraph(store, *label, text);
  else
    Write(label, text);
}

// The code's position in the cycle, -1 for a code outside it.
std::ptrdiff_t PositionInCycle(std::string_view code) {
  const auto& cycle = LanguageController::kCycle;
  const auto found = std::find(std::begin(cycle), std::end(cycle), code);
  return found == std::end(cycle) ? -1 : std::distance(std::begin(cycle), found);
}

}  // namespace

// Gives a path only for a code in the cycle, so that no other stored text becomes the name of a
// requested file; for the rest it is empty, which Translate tests before its request.
std::string LanguageController::LanguageFile(std::string_view code) {
  if (PositionInCycle(code) < 0) return {};
  return "Languages/" + std::string(code) + ".json";
}

void LanguageController::OnCreate() {
  if (!Engine().store->HasKey(kLanguageKey)) SetDefaultLanguage();
  StartRoutine("Translate", Translate());
}

// Runs to its end only while no code is stored, so it cannot overwrite the player's choice, and a
// later change of the system's language has no effect. Systems without a case below keep
// defaultLanguage.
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
  // A code outside the cycle gives -1, so the next index is 0 and the press leads to the first
  // code. From the last of n codes, n % n is 0 too and the cycle starts over.
  const std::ptrdiff_t position = PositionInCycle(store.GetString(kLanguageKey, defaultLanguage));
  const std::string next = kCycle[static_cast<std::size_t>(position + 1) % std::size(kCycle)];
  // Stored before the routine starts, as Translate takes its code from the store. The caption
  // changes at once, the texts only when the file has been read; if that fails, the new code stays
  // stored while the former table stays in use.
  store.SetString(kLanguageKey, next);
  buttonText.SetText(next);
  StartRoutine("Translate", Translate());
}

platform::Routine LanguageController::Translate() {
  platform::Services& engine = Engine();
  const std::string code = StoredLanguage(*engine.store);
  const std::string file = LanguageFile(code);
  // The full path serves only the messages; the request is made with `file`.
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

  // Read again, because a press of the button during the wait may have stored another code; only
  // the debug label shows it.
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
    // The view points into the request's body, which `request` keeps alive across the parse.
    ParsedLanguage parsed = ParseLanguage(std::string_view(bytes).substr(3));
    for (const std::string& refusal : parsed.refused) engine.log->Error(path + ": " + refusal);
    // Refers into parsed.table, so the count must come before the table is moved away. Entries
    // filled in for a short list count as well: a file without this key reports all 68 * 12 = 816.
    const std::vector<std::string>& skins = parsed.table.ScrappersSkinNames;
    if (const auto absent = std::count(skins.begin(), skins.end(), std::string()); absent > 0)
      engine.log->Info(path + ": " + std::to_string(absent) + " skin names are absent; the English ones stand in");
    // Reached only when the whole file has parsed, so a faulty file never leaves a half-filled
    // table in use.
    ReplaceLang(std::move(parsed.table));
  } catch (const std::exception& e) {
    engine.log->Error(path + " could not be read: " + e.what());
    co_return;
  }
  // The debug labels are written before OnLanguageChanged, so that its font and shaping pass can
  // reach them too.
  Write(Debug0, now);
  Write(Debug2, Lang().LANGUE);
  OnLanguageChanged();
}

// Pairs each label that takes one text with that text. The entries hold pointers to this
// controller's fields and into `lang`, so the list must not be used after either is gone.
std::vector<LanguageController::SingleLabel> LanguageController::Singles(const Language& lang) const {
  return {
      {"FreeBox", &FreeBox, &lang.FREE_BOX},
      {"SHOP", &SHOP, &lang.SHOP},
      {"TOTAL", &TOTAL, &lang.TOTAL},
      {"CATCH_SCRAPPER_END", &CATCH_SCRAPPER_END, &lang.CATCH_SCRAPPER_END},
      {"SCRAPPER_INFO", &SCRAPPER_INFO, &lang.SCRAPPER_INFO},
      {"Quests", &Quests, &Entry(lang.Navigation, 2)},
      {"SETTINGS_TITLE", &SETTINGS_TITLE, &lang.SETTINGS_TITLE},
      {"SELECTICON_TITLE", &SELECTICON_TITLE, &lang.SELECTICON_TITLE},
      {"MINIGAME_TITLE", &MINIGAME_TITLE, &lang.MINIGAME_TITLE},
      {"NICKNAME_TITLE", &NICKNAME_TITLE, &lang.NICKNAME_TITL},
      {"SET_NICKNAME", &SET_NICKNAME, &lang.SET_NICKNAME},
      {"STAR_POWER", &STAR_POWER, &lang.STAR_POWER},
      {"RESET_WARNING", &RESET_WARNING, &lang.RESET_WARNING},
      {"ADS", &ADS, &lang.ADS},
      {"POLICY_txt", &POLICY_txt, &lang.POLICY_txt},
      {"TERMS", &TERMS, &lang.TERMS},
      {"LANGUE", &LANGUE, &lang.LANGUE},
      {"NEWSKIN", &NEWSKIN, &lang.NEWSKIN},
      {"NEWSCRAPPER", &NEWSCRAPPER, &lang.NEWSCRAPPER},
      {"RATE", &RATE, &lang.RATE},
      {"GO", &GO, &lang.GO},
      {"CLIC", &CLIC, &lang.CLIC},
      {"DescInfo", &DescInfo, &lang.DescInfo},
      {"Select", &Select, &lang.Select},
      {"UPGRADEINFO", &UPGRADEINFO, &lang.UPGRADEINFO},
      {"POPULAR", &POPULAR, &lang.POPULAR},
      {"BEST_VALUE", &BEST_VALUE, &lang.BEST_VALUE},
      {"GEMS", &GEMS, &lang.GEMS},
      {"BLING", &BLING, &lang.BLING},
      {"STARS", &STARS, &lang.STARS},
      {"CONNEXION", &CONNEXION, &lang.CONNEXION},
      {"CHECK_CONNEXION", &CHECK_CONNEXION, &lang.CHECK_CONNEXION},
      {"RECONNEXION", &RECONNEXION, &lang.RECONNECT},
      {"OPENBOX_BLING", &OPENBOX_BLING, &lang.OPENBOX_BLING},
      // Shown from the box's first panel on, so that its number is never bare.
      {"ITEMS_REMAIN", &ITEMS_REMAIN, &lang.ITEMS_REMAIN},
      {"SHOP_EMPTY", &SHOP_EMPTY, &lang.SHOP_EMPTY},
      {"QUESTS_EMPTY", &QUESTS_EMPTY, &lang.QUESTS_EMPTY},
      {"TERMS_HINT", &TERMS_HINT, &lang.TERMS_HINT},
      {"REDUCED_MOTION", &REDUCED_MOTION, &lang.REDUCED_MOTION},
      {"MORE_GAMES", &MORE_GAMES, &lang.MORE_GAMES},
      {"FREE_STAR_BOX", &FREE_STAR_BOX, &lang.FREE_STAR_BOX},
      {"READY_IN", &READY_IN, &lang.READY_IN},
      {"OPEN_TEN", &OPEN_TEN, &lang.OPEN_TEN},
      {"OPEN_ALL", &OPEN_ALL, &lang.OPEN_ALL},
      {"RECAP_TITLE", &RECAP_TITLE, &lang.RECAP_TITLE},
      {"RECAP_NEW", &RECAP_NEW, &lang.RECAP_NEW},
      {"RECAP_POINTS", &RECAP_POINTS, &lang.RECAP_POINTS},
      {"RECAP_QUESTS", &RECAP_QUESTS, &lang.RECAP_QUESTS},
      {"SKIP_REVEALS", &SKIP_REVEALS, &lang.SKIP_REVEALS},
      {"EXPORT_PROGRESS", &EXPORT_PROGRESS, &lang.EXPORT_PROGRESS},
      {"IMPORT_PROGRESS", &IMPORT_PROGRESS, &lang.IMPORT_PROGRESS},
      {"PROGRESS_FILE", &PROGRESS_FILE, &lang.PROGRESS_FILE},
      {"IMPORT_WARNING", &IMPORT_WARNING, &lang.IMPORT_WARNING},
      {"TEXT_SIZE", &TEXT_SIZE, &lang.TEXT_SIZE},
      {"FULLSCREEN", &FULLSCREEN, &lang.FULLSCREEN},
      {"CONTROL_DEFAULT", &CONTROL_DEFAULT, &lang.CONTROL_DEFAULT},
  };
}

// Describes the labels that are filled as a set. Each row gives either a list, whose entry i goes
// to label i, or one text that all its labels share; the other pointer is null, and WriteGroup
// chooses by that. The number is how many labels are needed.
std::vector<LanguageController::LabelGroup> LanguageController::Groups(const Language& lang) const {
  return {
      {"NavigationText", &NavigationText, 4, &lang.Navigation, nullptr},
      {"Settings", &Settings, 4, &lang.SETTINGS, nullptr},
      {"FREE_LINK_AD", &FREE_LINK_AD, 4, nullptr, &lang.FREE_LINK_AD},
      {"MiniGamesNames", &MiniGamesNames, 3, &lang.MINIGAME_NAME, nullptr},
      {"MINIGAME", &MINIGAME, 3, nullptr, &lang.MINIGAME},
      {"PLAY_GAME", &PLAY_GAME, 3, nullptr, &lang.PLAY_GAME},
      {"COINS", &COINS, 3, nullptr, &lang.COINS},
      {"FREE_VIDEO_AD", &FREE_VIDEO_AD, 2, nullptr, &lang.FREE_VIDEO_AD},
      {"POLICY", &POLICY, 2, nullptr, &lang.POLICY},
      {"RESET", &RESET, 2, nullptr, &lang.RESET},
      {"DAILY_BONUS", &DAILY_BONUS, 2, nullptr, &lang.DAILY_BONUS},
      {"BONUSES", &BONUSES, 2, nullptr, &lang.BONUSES},
      {"GEMS_PACK", &GEMS_PACK, 2, nullptr, &lang.GEMS_PACK},
      {"COINS_PACK", &COINS_PACK, 2, nullptr, &lang.COINS_PACK},
      {"BLINGS_PACK", &BLINGS_PACK, 2, nullptr, &lang.BLINGS_PACK},
      {"CONTROLS", &CONTROLS, 2, nullptr, &lang.CONTROLS},
  };
}

// Checks the bound labels against the tables in both directions, and gathers every mismatch into
// one std::logic_error, so that a wrong scene can be mended in one go.
void LanguageController::RequireLabels(std::span<const std::string_view> notShown) const {
  std::vector<std::string> problems;
  std::vector<std::string_view> known;
  // With 2 of 4 Settings labels it reports "Settings holds 2 of its 4 labels", with none that they
  // are missing. If the name is in notShown, none is right and 2 are a problem. More labels than
  // the count pass.
  const auto check = [&](std::string_view name, std::size_t held, std::size_t count) {
    known.push_back(name);
    const bool shown = std::find(notShown.begin(), notShown.end(), name) == notShown.end();
    if (shown && held == 0)
      problems.push_back(std::string(name) + " is missing");
    else if (shown && held < count)
      problems.push_back(std::string(name) + " holds " + std::to_string(held) + " of its " + std::to_string(count) +
                         " labels");
    else if (!shown && held > 0)
      problems.push_back(std::string(name) + " is handed over but named as not shown");
  };
  const Language none;  // the tables are read for their labels only
  for (const SingleLabel& single : Singles(none)) check(single.name, *single.label ? 1 : 0, 1);
  // These three stand in neither table because OnLanguageChanged writes them itself; a label added
  // there in the same way needs its own check here.
  check("TRY_YOUR_LUCK", TRY_YOUR_LUCK ? 1 : 0, 1);
  check("EXTRA", EXTRA.size(), 1);
  check("COMING_SOON", COMING_SOON.size(), 1);
  for (const LabelGroup& group : Groups(none)) check(group.name, group.labels->size(), group.count);
  // Must follow the checks above, which fill `known`; it catches a misspelt name that would
  // otherwise excuse nothing unnoticed.
  for (const std::string_view name : notShown)
    if (std::find(known.begin(), known.end(), name) == known.end())
      problems.push_back(std::string(name) + " is named as not shown but is no label of the language");
  if (problems.empty()) return;
  std::string message = "the scene's labels for the language controller are wrong:";
  for (const std::string& problem : problems) message += " " + problem + ";";
  message.pop_back();
  throw std::logic_error(message);
}

// Writes a group whole or not at all: an incomplete one is logged and keeps its former texts.
void LanguageController::WriteGroup(const LabelGroup& group) {
  const Refs<platform::Label>& labels = *group.labels;
  if (labels.empty()) return;  // the scene shows no such group
  if (labels.size() < group.count) {
    Engine().log->Error(std::string("the label group ") + group.name + " holds " + std::to_string(labels.size()) +
                        " of its " + std::to_string(group.count) + " labels");
    return;
  }
  // Labels past the count are left as they are, and a list shorter than the count gives empty
  // texts through Entry.
  for (std::size_t i = 0; i < group.count; ++i)
    labels[i]->SetText(group.entries ? Entry(*group.entries, i) : *group.text);
}

void LanguageController::OnLanguageChanged() {
  const Language& lang = Lang();
  for (const SingleLabel& single : Singles(lang)) WriteSingle(*Engine().store, *single.label, *single.text);

  const bool arabic = IsArabic(*Engine().store);
  GetScene().SetReadsRightToLeft(arabic);
  // Arabic texts are reversed when shaped, so their tags are written mirrored and in reverse.
  Write(TRY_YOUR_LUCK, arabic ? lang.TRY_YOUR_LUCK + " >/color<>/size<" + lang.ADS + ">size=7<>color=#13FF00<"
                              : lang.TRY_YOUR_LUCK + "<size=7><color=#13FF00>" + lang.ADS + "</color></size>");
  // The space that leads the text in other languages is written last for Arabic, as shaping
  // reverses the whole and so brings it to the front.
  for (auto& label : EXTRA)
    label->SetText(arabic ? Coloured("yellow", lang.EXTRA, true) + " " : " " + Coloured("yellow", lang.EXTRA, false));

  for (const LabelGroup& group : Groups(lang)) WriteGroup(group);
  for (auto& label : COMING_SOON) label->SetText(lang.COMING_SOON);
  // Bars fill in the direction the language reads.
  for (platform::Slider* bar : GetScene().FindAll<platform::Slider>()) bar->fillsFromRight = arabic;

  // Comes after the writes above, because it shapes whatever the labels hold at this moment; a
  // text written later gets no shaping from this pass.
  AllFixer_Text();
  platform::Scene& scene = GetScene();
  for (TranslatedText* text : scene.FindAll<TranslatedText>()) text->Write();
  // Listeners are called last, so that they find the new table, reading direction and fonts in
  // place.
  onChanged.Invoke([&](auto&& handler) { scene.GuardHook(*this, "language changed", handler); });
}

// Sets the language's font on the scene's labels and, for Arabic, replaces each text by its shaped
// form. The labels must hold unshaped text when it is called, since it cannot tell a shaped one.
void LanguageController::AllFixer_Text() {
  const std::string code = StoredLanguage(*Engine().store);
  const platform::Font& font = Fonts->LanguageFont(code, "CH");
  const platform::ShapeOptions options{.keepDiacritics = ShowTashkeel, .hinduDigits = UseHinduNumbers};
  for (platform::Label* label : GetScene().FindAll<platform::Label>()) {
    // Set before the test for a fixer, so that a label which shapes its own text still gets the
    // font.
    label->SetFont(font);
    // A working fixer shapes its label's text itself; shaped twice, it would read backwards.
    if (const auto* fixer = label->Owner().GetComponent<TextFixer>(); fixer && fixer->Enabled()) continue;
    std::string text = label->Text();
    if (code == "AR") text = platform::ShapeArabic(text, options);
    label->SetText(std::move(text));
  }
}

}  // namespace scrappers
