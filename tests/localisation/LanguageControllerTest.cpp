/*
 * Runs the language controller in a whole game against language files written to a temporary
 * folder. The code stored under "Language" picks the file, the game requests it at its start or at
 * a press of the language button, and the request waits until the test serves it. The following
 * frame writes the texts, fonts and debug labels, or leaves them and logs an error. Most tests
 * therefore write the files and store the code before starting the game, and call Load last.
 * Others call the controller directly to check composed Arabic labels, font holders and the check
 * for missing labels.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "localisation/FontChanger.h"
#include "localisation/LanguageController.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "scene/Screens.h"
#include "support/GameFixture.h"
#include "support/TempFolder.h"

namespace scrappers {
namespace {

using testing::Game;

// The UTF-8 byte-order mark, three bytes long. The loader takes three bytes off the front of a
// file, so a file must begin with it to stay valid JSON.
constexpr const char* kBom = "\xEF\xBB\xBF";

// A data folder with language files of our own making.
class LanguageFolder {
 public:
  // With the packaged advert configuration, which the game reads beside its language.
  LanguageFolder() {
    // Copying a file does not create its folder, so both folders have to be there first.
    std::filesystem::create_directories(folder / "Languages");
    std::filesystem::create_directories(folder / "config");
    std::filesystem::copy_file(SCRAPPERS_DATA_DIR "/config/remote.json", folder / "config" / "remote.json");
  }
  // Without the mark the loader cuts into the JSON itself, which is how a test gets a file that
  // cannot be read. Binary mode keeps the bytes as written on every platform.
  void Write(const std::string& code, const Language& table, bool bom = true) {
    std::ofstream out(folder / "Languages" / (code + ".json"), std::ios::binary);
    out << (bom ? kBom : "") << LanguageToJson(table).dump();
  }
  // Each text carries the word, so a label tells which file it came from: Table("fr") gives "fr
  // settings" and "fr luck". Fields not set here keep the defaults of Language.
  static Language Table(const std::string& word) {
    Language table;
    table.SETTINGS_TITLE = word + " settings";
    table.SETTINGS = {word + " music", word + " sound", word + " language", word + " about"};
    table.TRY_YOUR_LUCK = word + " luck";
    table.ADS = word + " ads";
    table.LANGUE = word;
    table.ON_OFF = {"on", "off"};
    return table;
  }
  support::TempFolder folder;
};

class LanguageControllerTest : public ::testing::Test {
 protected:
  // Only builds the game. Each test starts it after preparing its files and store, since the start
  // already reads the stored code and requests its file.
  explicit LanguageControllerTest() : game(files.folder.Path()) {}
  // Answers the requests waiting at this moment, then runs one frame in which the waiting load
  // picks up its answer.
  void Load() {
    game.services.http.ServeAllFiles();
    game.runner().RunFrames(1);
  }
  // The language files read, oldest first.
  std::vector<std::shared_ptr<platform::WebRequest>> LanguageReads() {
    std::vector<std::shared_ptr<platform::WebRequest>> reads;
    // The advert configuration is requested through the same service, so the reads are told apart
    // by their folder.
    for (const auto& request : game.services.http.FileRequests())
      if (request->Url().find("/Languages/") != std::string::npos) reads.push_back(request);
    return reads;
  }
  std::string Text(std::string_view label) { return game.Object(label).GetComponent<platform::Label>()->Text(); }
  LanguageController& controller() { return *game.main().language; }
  platform::KeyValueStore& store() { return game.services.store; }

  // Declared before the game, so the folder exists when the game takes its path and is removed
  // only after the game is gone.
  LanguageFolder files;
  Game game;
};

TEST_F(LanguageControllerTest, TheButtonCyclesThroughTheSevenCodes) {
  files.Write("EN", LanguageFolder::Table("en"));
  game.Start();
  platform::Label& button = *game.Object("LanguageButtonText").GetComponent<platform::Label>();
  // Seven steps go once round the cycle. The last two start from codes outside it, which count as
  // English and so lead to French.
  const std::pair<const char*, const char*> steps[] = {
      {"EN", "FR"}, {"FR", "ES"}, {"ES", "RU"}, {"RU", "ZH"}, {"ZH", "HI"}, {"HI", "AR"}, {"AR", "EN"}, {"SP", "FR"}, {"xx", "FR"}};
  for (const auto& [from, to] : steps) {
    store().SetString("Language", from);
    // No request is served here: the stored code and the button's text change at the press,
    // without waiting for the file.
    controller().ChangeLanguage(button);
    EXPECT_EQ(store().GetString("Language"), to) << from;
    EXPECT_EQ(button.Text(), to);
  }
  store().DeleteAll();  // a wiped store reads as English, so the next press gives French
  controller().ChangeLanguage(button);
  EXPECT_EQ(store().GetString("Language"), "FR");
}

TEST_F(LanguageControllerTest, AFirstStartTakesTheSystemLanguage) {
  using platform::SystemLanguage;
  // Languages without a code of their own fall back to another: Ukrainian and Belarusian to
  // Russian, German and an unknown one to English.
  const std::pair<SystemLanguage, const char*> cases[] = {
      {SystemLanguage::Arabic, "AR"},          {SystemLanguage::Russian, "RU"},
      {SystemLanguage::Ukrainian, "RU"},       {SystemLanguage::Belarusian, "RU"},
      {SystemLanguage::French, "FR"},          {SystemLanguage::ChineseTraditional, "ZH"},
      {SystemLanguage::ChineseSimplified, "EN"}, {SystemLanguage::Chinese, "EN"},
      {SystemLanguage::Spanish, "ES"},         {SystemLanguage::Hindi, "EN"},
      {SystemLanguage::German, "EN"},          {SystemLanguage::Unknown, "EN"},
  };
  for (const auto& [system, code] : cases) {
    // A new game with an empty store for each case, because a code stored by the case before would
    // be kept and hide the system language.
    Game fresh(files.folder.Path());
    fresh.services.language.language = system;
    fresh.Start();
    EXPECT_EQ(fresh.services.store.GetString("Language"), code);
    EXPECT_TRUE(fresh.services.log.Has(std::string("Default language set to: ") + code));
    const auto reads = fresh.services.http.FileRequests();
    // The count has to hold before the first read is looked at, and the language file must be
    // requested ahead of the configuration.
    ASSERT_EQ(reads.size(), 2u) << "the language file and the advert configuration";
    EXPECT_EQ(reads.front()->Url(), (files.folder / ("Languages/" + std::string(code) + ".json")).string());
  }
  // A stored language is kept whatever the system says.
  Game returning(files.folder.Path());
  returning.services.store.SetString("Language", "RU");
  returning.services.language.language = SystemLanguage::Arabic;
  returning.Start();
  EXPECT_EQ(returning.services.store.GetString("Language"), "RU");
}

TEST_F(LanguageControllerTest, ALoadWritesTheLabelsAndTheFontOfEveryLabel) {
  files.Write("RU", LanguageFolder::Table("ru"));
  store().SetString("Language", "RU");
  game.Start();
  Load();
  EXPECT_EQ(Text("SETTINGS_TITLE"), "ru settings");
  EXPECT_EQ(Text("Settings1Caption"), "ru sound");
  EXPECT_EQ(Lang().LANGUE, "ru");
  // One debug label shows the stored code, the other the LANGUE text of the table that was loaded.
  EXPECT_EQ(controller().Debug0->Text(), "RU");
  EXPECT_EQ(controller().Debug2->Text(), "ru");
  // Labels on hidden panels and in templates take the language's font and keep their text.
  for (const platform::Label* label : game.scene().FindAll<platform::Label>())
    EXPECT_EQ(label->GetFont().name, "font/cyrillic") << label->Owner().Name();
  // Makes sure that the labels just checked included some on a hidden panel.
  EXPECT_FALSE(game.Object("SettingsPanel").ActiveSelf());
}

TEST_F(LanguageControllerTest, AFileLackingSkinNamesLoadsAndSaysHowManyTheEnglishStandInFor) {
  Language table = LanguageFolder::Table("fr");
  // One name of 816 is given, so 815 come from the English table. The given name keeps its place
  // at index 0.
  table.ScrappersSkinNames = {"Tinbuckle de la Casse"};
  files.Write("FR", table);
  store().SetString("Language", "FR");
  game.Start();
  Load();
  EXPECT_EQ(Lang().LANGUE, "fr");
  EXPECT_EQ(Lang().ScrappersSkinNames.size(), 816u);
  EXPECT_EQ(Lang().ScrappersSkinNames[0], "Tinbuckle de la Casse");
  const std::string path = (files.folder.Path() / "Languages/FR.json").string();
  EXPECT_TRUE(game.services.log.Has(path + ": 815 skin names are absent; the English ones stand in"));
  EXPECT_TRUE(game.services.log.Errors().empty());
}

TEST_F(LanguageControllerTest, AMissingOrMarklessFileLeavesEverythingAsItWas) {
  files.Write("FR", LanguageFolder::Table("fr"));
  files.Write("ES", LanguageFolder::Table("es"), false);
  store().SetString("Language", "FR");
  game.Start();
  Load();
  ASSERT_EQ(Text("SETTINGS_TITLE"), "fr settings");

  store().SetString("Language", "ES");  // its file has no byte-order mark: three bytes of JSON go
  // The store was changed directly, without the button, so the load has to be started by hand.
  game.gm().StartRoutine("load", controller().Translate());
  Load();
  EXPECT_EQ(Text("SETTINGS_TITLE"), "fr settings");
  EXPECT_EQ(Lang().LANGUE, "fr");
  // The debug label still names French: the load gave up on the Spanish file before writing
  // anything.
  EXPECT_EQ(controller().Debug0->Text(), "FR");

  store().SetString("Language", "RU");  // no file at all
  game.gm().StartRoutine("load", controller().Translate());
  Load();
  EXPECT_EQ(Text("SETTINGS_TITLE"), "fr settings");
  // When the file cannot be opened, the code and the error text go to the debug label, while the
  // other labels stay French.
  EXPECT_TRUE(controller().Debug0->Text().starts_with("RUCouldn't open file"));
  // One error for each of the two failed loads.
  EXPECT_EQ(game.services.log.Errors().size(), 2u);
}

TEST_F(LanguageControllerTest, ATextPastTheLimitIsLeftOutWithALoggedErrorAndTheRestLoads) {
  std::string huge;
  while (huge.size() < 2'800'000) huge += "<color=red><size=40>bolts</size></color> ";
  Language table = LanguageFolder::Table("fr");
  table.TRY_YOUR_LUCK = huge;
  // The two sides of the limit: one byte over it is dropped, while a text of exactly the limit is
  // kept. The error below names 4097 bytes, so the limit is 4096.
  table.SETTINGS[2] = std::string(kLongestText + 1, 'a');
  table.SETTINGS[3] = std::string(kLongestText, 'b');
  files.Write("FR", table);
  store().SetString("Language", "FR");
  game.Start();
  Load();
  EXPECT_EQ(Text("SETTINGS_TITLE"), "fr settings");
  EXPECT_EQ(Lang().TRY_YOUR_LUCK, "");
  EXPECT_EQ(Lang().SETTINGS[2], "");
  EXPECT_EQ(Lang().SETTINGS[3], table.SETTINGS[3]);
  const auto errors = game.services.log.Errors();
  ASSERT_EQ(errors.size(), 2u);
  // An error names the field, and the index within a group, so that the text can be found in the
  // file.
  EXPECT_NE(errors[0].find("SETTINGS[2] holds 4097 bytes"), std::string::npos) << errors[0];
  EXPECT_NE(errors[1].find("TRY_YOUR_LUCK holds "), std::string::npos) << errors[1];
}

TEST_F(LanguageControllerTest, OfTwoOverlappingLoadsTheOneFinishingLastWins) {
  files.Write("FR", LanguageFolder::Table("fr"));
  files.Write("ES", LanguageFolder::Table("es"));
  store().SetString("Language", "EN");
  game.Start();
  platform::Label& button = *game.Object("LanguageButtonText").GetComponent<platform::Label>();
  controller().ChangeLanguage(button);  // FR
  controller().ChangeLanguage(button);  // ES
  const auto pending = LanguageReads();
  // Nothing has been served yet, so all three loads are still waiting and the test can choose the
  // order in which they finish.
  ASSERT_EQ(pending.size(), 3u);  // the first start's, then French, then Spanish
  game.services.http.ServeFile(pending[2]);
  game.runner().RunFrames(1);
  EXPECT_EQ(Text("SETTINGS_TITLE"), "es settings");
  // French was asked for before Spanish but is answered after it, and its texts replace the
  // Spanish ones.
  game.services.http.ServeFile(pending[1]);
  game.runner().RunFrames(1);
  EXPECT_EQ(Text("SETTINGS_TITLE"), "fr settings");
  EXPECT_EQ(controller().Debug0->Text(), "ES");  // the code stored when that load finished
}

TEST_F(LanguageControllerTest, AStoredCodeCannotNameAFileOutsideTheLanguages) {
  // The file lies beside the Languages folder, where "Languages/../x.json" would lead. It has the
  // mark and a valid table, so it would load if it were ever read.
  std::ofstream(files.folder / "x.json") << kBom << LanguageToJson(LanguageFolder::Table("evil")).dump();
  store().SetString("Language", "../x");
  game.Start();
  Load();
  // The code is turned down before any request is made, not after a failed read.
  EXPECT_TRUE(LanguageReads().empty());
  EXPECT_NE(Lang().LANGUE, "evil");
  EXPECT_TRUE(controller().Debug0->Text().starts_with("../x"));
  // A name that is not a language code gives an empty path.
  EXPECT_EQ(LanguageController::LanguageFile("../../x"), "");
  EXPECT_EQ(LanguageController::LanguageFile("AR"), "Languages/AR.json");
}

TEST_F(LanguageControllerTest, ComposedLabelsMirrorTheirTagsAndBarsFillFromTheRightInArabic) {
  game.Start();
  platform::SceneObject& shop = game.scene().CreateObject("ShopLabels");
  auto& luck = shop.AddChild("luck").AddComponent<platform::Label>();
  auto& extra = shop.AddChild("extra").AddComponent<platform::Label>();
  auto& bar = shop.AddChild("bar").AddComponent<platform::Slider>();
  // The test's own labels take the place of the controller's, so that the composed texts can be
  // read back from them.
  controller().TRY_YOUR_LUCK = &luck;
  controller().EXTRA = {&extra};
  Language table = LanguageFolder::Table("x");
  table.TRY_YOUR_LUCK = "Try";
  table.ADS = "now";
  table.EXTRA = "EXTRA";
  // Puts the table in place without a file. OnLanguageChanged then writes the labels from it, by
  // the code in the store.
  ReplaceLang(table);
  store().SetString("Language", "FR");
  controller().OnLanguageChanged();
  EXPECT_EQ(luck.Text(), "Try<size=7><color=#13FF00>now</color></size>");
  EXPECT_EQ(extra.Text(), " <color=yellow>EXTRA</color>");
  EXPECT_FALSE(bar.fillsFromRight);

  table.TRY_YOUR_LUCK = "جرب";
  table.ADS = "الآن";
  table.EXTRA = "إضافي";
  ReplaceLang(table);
  store().SetString("Language", "AR");
  controller().OnLanguageChanged();
  // Written mirrored, then shaped once by the whole-scene pass: the tags come out working.
  EXPECT_EQ(luck.Text(), platform::ShapeArabic("جرب >/color<>/size<الآن>size=7<>color=#13FF00<", {}));
  // Shaping turns the line into display order, so the mirrored tags at its end come out at its
  // front: ">size=7<>color=#13FF00<" becomes "<color=#13FF00><size=7>".
  EXPECT_TRUE(luck.Text().starts_with("<color=#13FF00><size=7>"));
  EXPECT_EQ(extra.Text(), platform::ShapeArabic(">/color<إضافي>color=yellow< ", {}));
  EXPECT_EQ(luck.GetFont().name, "font/arabic");
  EXPECT_TRUE(bar.fillsFromRight);
  // The game's own level bar turns as well, not just the slider made here.
  EXPECT_TRUE(game.gm().LevelSlider->fillsFromRight);
}

TEST_F(LanguageControllerTest, InArabicEveryLabelIsShapedOnceEvenIfShapedBefore) {
  game.Start();
  platform::SceneObject& panel = game.scene().CreateObject("Panel");
  auto& plain = panel.AddChild("plain").AddComponent<platform::Label>();
  auto& shapedBefore = panel.AddChild("shaped").AddComponent<platform::Label>();
  // Hidden before the pass, which has to reach labels on inactive panels too.
  panel.SetActive(false);
  plain.SetText("صندوق مجاني");
  // One label holds plain text and the other its display form. Both must end up the same.
  shapedBefore.SetText(platform::ShapeArabic("صندوق مجاني", {}));
  store().SetString("Language", "AR");
  controller().AllFixer_Text();
  EXPECT_EQ(plain.Text(), platform::ShapeArabic("صندوق مجاني", {}));
  EXPECT_EQ(shapedBefore.Text(), plain.Text());  // shaping again leaves the display form as it is
  EXPECT_EQ(plain.GetFont().name, "font/arabic");
  EXPECT_EQ(game.gm().NickNameText->GetFont().name, "font/arabic");
}

TEST_F(LanguageControllerTest, TheFontChangerGathersTheFiveFontsFromTheirHolders) {
  game.Start();
  game.runner().RunFrames(1);  // on a first start the main screen is shown again during the first frame
  const auto* changer = game.scene().FindAll<FontChanger>().front();
  EXPECT_EQ(changer->AR.name, "font/arabic");
  EXPECT_EQ(changer->RU.name, "font/cyrillic");
  EXPECT_EQ(changer->EN.name, "font/latin");
  EXPECT_EQ(changer->ZH.name, "font/chinese");
  EXPECT_EQ(changer->HI.name, "font/devanagari");
  // Compares the pointers: it has to be the very same label, not one with an equal text.
  EXPECT_EQ(changer->CurrentText.get(), game.gm().NickNameText.get());
}

TEST_F(LanguageControllerTest, ALabelExpectedButMissingStopsTheStart) {
  game.Start();
  const std::span<const std::string_view> notShown = screens::LabelsNotShownYet();
  // The scene as built must pass first. Otherwise the cases below could fail for a reason other
  // than their own damage.
  ASSERT_NO_THROW(controller().RequireLabels(notShown));  // the scene as built
  // One way to break the agreement between the controller's labels and the list of those not
  // shown, with the message expected for it. The damage is a plain function pointer, so its
  // lambdas capture nothing.
  struct Case {
    const char* what;
    void (*breakIt)(LanguageController&);
    std::vector<std::string_view> alsoNotShown;
    const char* message;
  };
  const Case cases[] = {
      {"a label no screen handed over",
       [](LanguageController& c) { c.SETTINGS_TITLE = nullptr; },
       {},
       "SETTINGS_TITLE is missing"},
      {"a group short of its count",
       [](LanguageController& c) { c.Settings.pop_back(); },
       {},
       "Settings holds 3 of its 4 labels"},
      {"a label handed over though its screen is listed as not built",
       [](LanguageController& c) { c.GEMS = c.CLIC; },
       {},
       "GEMS is handed over but named as not shown"},
      {"a listed name that is no label",
       [](LanguageController&) {},
       {"SHOPS"},
       "SHOPS is named as not shown but is no label"},
  };
  for (const Case& c : cases) {
    // Each case damages the controller of a game of its own, so no damage reaches the next case.
    Game fresh;
    fresh.Start();
    LanguageController& language = *fresh.main().language;
    c.breakIt(language);
    // The list is a view of names held elsewhere, so it is copied before a case adds its own.
    std::vector<std::string_view> names(notShown.begin(), notShown.end());
    names.insert(names.end(), c.alsoNotShown.begin(), c.alsoNotShown.end());
    try {
      language.RequireLabels(names);
      // Reached only if the check let the damage pass. An exception of another type is not caught
      // below and fails the test too.
      ADD_FAILURE() << c.what << ": no error";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
    }
  }
  // The scene's last building step is the one that checks.
  controller().CLIC = nullptr;
  EXPECT_THROW(screens::FinishLanguage(game.scene(), game.gm(), controller()), std::logic_error);
}

TEST_F(LanguageControllerTest, AShortLabelGroupIsReportedAndTheRestStillWritten) {
  files.Write("FR", LanguageFolder::Table("fr"));
  store().SetString("Language", "FR");
  game.Start();
  // Shortened after the start, whose last building step would have thrown. During a load a short
  // group is only logged, and the other labels are still written.
  controller().RESET.pop_back();
  Load();
  EXPECT_EQ(Text("SETTINGS_TITLE"), "fr settings");
  // Stops the test if there is no error, as the next line reads the first one.
  ASSERT_EQ(game.services.log.Errors().size(), 1u);
  EXPECT_NE(game.services.log.Errors()[0].find("RESET holds 1 of its 2"), std::string::npos);
}

}  // namespace
}  // namespace scrappers
