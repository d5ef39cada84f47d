// The settings panel: music and sound effects, language, reduced motion, text size, fullscreen,
// reset and delete all data with a confirmation each, and the pages outside the game.
#include "boxes/OpenScript.h"
#include "localisation/LanguageButtonText.h"
#include "localisation/LanguageController.h"
#include "platform/ui/KeyShortcut.h"
#include "profile/ControlsController.h"
#include "profile/Delete.h"
#include "profile/ProgressFileActions.h"
#include "profile/ResetConfirmation.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;
using platform::HorizontalAlign;

// Rows 120 tall are placed 130 apart, at 670, 540, 410, 280, 150, 20 and -110, which leaves 10
// between them. A new row means moving all that lies below it.
constexpr platform::Vec2 kRow{800, 120};

// Holds references to objects that live in the scene, so returning it by value copies no widget.
struct SwitchRowParts {
  platform::Label& caption;
  platform::Button& button;
};

// A row: a caption on the left and a switch button on the right showing a picture and a word.
SwitchRowParts SwitchRow(platform::SceneObject& card, const std::string& name, float y, const std::string& caption,
                         platform::Ref<platform::Image>& image, platform::Ref<platform::Label>& text) {
  platform::SceneObject& row = Row(card, name, {0, y}, kRow);
  platform::Label& label =
      Text(row, name + "Caption", {-170, 0}, {480, 80}, caption, 46, palette::kText, HorizontalAlign::Left);
  platform::Button& button = Button(row, name + "Button", {250, 0}, {300, 110}, palette::kPanelLight);
  // The picture and the word are written straight into the caller's fields. Both show only a
  // starting state here, the "on" picture and an empty word, so the settings controller has to set
  // them from the real state.
  image = &Picture(button.Owner(), name + "Image", {-80, 0}, {110, 64}, {"ui/toggle-on"});
  text = &Text(button.Owner(), name + "Text", {60, 0}, {150, 70}, "", 40);
  return {label, button};
}

// "Delete all data" beside the reset at `y`, and its confirmation, which says what goes.
Delete& BuildDeleteAllData(platform::SceneObject& canvas, platform::SceneObject& card, float y,
                        SettingsController& settings, GameManager& gm, const Content& content,
                        platform::SceneObject& settingsPanel) {
  // Shares its line with the reset button at -195. Both are 370 wide, which leaves 20 between
  // them.
  platform::Button& open = Button(card, "DeleteAll", {195, y}, {370, 120}, palette::kWarn);
  TranslatedLabel(open.Owner(), "DeleteAllText", {0, 0}, {346, 108}, &Language::DELETE_ALL, 38, palette::kText,
                  HorizontalAlign::Center)
      .bold = true;
  platform::SceneObject& confirm = Overlay(canvas, "DeleteConfirm", {900, 800});
  // The overlay names its card after itself with "Card" added, so the two strings must change
  // together.
  platform::SceneObject& confirmCard = *confirm.FindDescendant("DeleteConfirmCard");
  Paragraph(TranslatedLabel(confirmCard, "DELETE_WARNING", {0, 130}, {800, 420}, &Language::DELETE_WARNING, 40,
                            palette::kText, HorizontalAlign::Center));
  auto& wipe = confirm.AddComponent<Delete>();
  wipe.GM = &gm;
  wipe.Settings = &settings;
  // The scrappers page must already be in the canvas with its roster and shelf on it, because both
  // are fetched here and kept. The roster page is therefore built before the settings.
  wipe.Roster = canvas.FindDescendant("ScrappersPage")->GetComponent<ScrapperScript>();
  wipe.Shelf = canvas.FindDescendant("ScrappersPage")->GetComponent<RosterShelf>();
  // Read once, at building time: the game manager's OS and its history must be set by now.
  wipe.History = gm.OS->History;
  // The question and the settings panel under it, as both are open when the player confirms.
  wipe.Panels = {&confirm, &settingsPanel};
  wipe.Start = content.Start;
  // Confirm on the reading side: on the right in Arabic.
  platform::SceneObject& answers = Row(confirmCard, "DeleteAnswers", {0, -280}, {760, 120});
  platform::Button& yes = Button(answers, "DeleteYes", {-200, 0}, {340, 120}, palette::kWarn);
  TranslatedLabel(yes.Owner(), "DeleteYesText", {0, 0}, {316, 108}, &Language::DELETE_ALL, 36, palette::kText,
                  HorizontalAlign::Center)
      .bold = true;
  yes.onPress.Add(wipe, &Delete::DeleteAllData);
  platform::Button& no = Button(answers, "DeleteNo", {200, 0}, {320, 120}, palette::kPanelLight);
  Picture(no.Owner(), "DeleteNoIcon", {0, 0}, {70, 70}, {"ui/close"});
  Closes(no, confirm);
  // Back is bound to the refusal, so the key cannot set off the deletion.
  Shortcut(no, {platform::Key::Back});
  Opens(open, confirm);
  // Returned because its Controls field is still open: the controls panel is built later, by the
  // caller.
  return wipe;
}

}  // namespace

// Builds from the top of the card down, and the order matters beyond the looks. The captions enter
// the language controller's lists by position, and both confirmations need the scrappers page and
// the box history. The deletion and the progress file actions are completed only after the
// controls panel exists.
SettingsController& BuildSettingsPanel(platform::SceneObject& canvas, platform::SceneObject& controller,
                                       GameManager& gm, LanguageController& language, const Content& content,
                                       platform::Ref<platform::TextMirror>& termsMirror) {
  platform::SceneObject& panel = Overlay(canvas, "SettingsPanel", {920, 1840});
  platform::SceneObject& card = *panel.FindDescendant("SettingsPanelCard");
  auto& settings = controller.AddComponent<SettingsController>();
  settings.GM = &gm;
  settings.On = {"ui/toggle-on"};
  settings.Off = {"ui/toggle-off"};

  language.SETTINGS_TITLE = &Text(card, "SETTINGS_TITLE", {0, 830}, {700, 100}, "Settings", 64);
  language.SETTINGS_TITLE->bold = true;
  platform::Button& close = Button(card, "SettingsClose", {390, 830}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "SettingsCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});

  const SwitchRowParts music = SwitchRow(card, "Settings0", 670, "Music", settings.MusicImage, settings.MusicText);
  // This list goes by position: 0 is music, 1 sound effects, 2 language and 3 the "About" caption,
  // as the object names say. Rows outside that numbering, such as "Skip reveals", have a field of
  // their own, so they can stand between these without shifting them.
  language.Settings.push_back(&music.caption);
  music.button.onPress.Add(settings, &SettingsController::MusicButton);
  const SwitchRowParts sfx = SwitchRow(card, "Settings1", 540, "Sound effects", settings.SfxImage, settings.SfxText);
  language.Settings.push_back(&sfx.caption);
  sfx.button.onPress.Add(settings, &SettingsController::SfxButton);
  const SwitchRowParts skip =
      SwitchRow(card, "SkipReveals", 410, "Skip reveals", settings.SkipImage, settings.SkipText);
  language.SKIP_REVEALS = &skip.caption;
  skip.button.onPress.Add(settings, &SettingsController::SkipRevealsButton);

  platform::SceneObject& languageRow = Row(card, "Settings2", {0, 280}, kRow);
  language.Settings.push_back(&Text(languageRow, "Settings2Caption", {-170, 20}, {480, 70}, "Language", 46,
                                    palette::kText, HorizontalAlign::Left));
  // The second line of this row, below the caption, which sits 20 higher than in the other rows to
  // make room.
  language.LANGUE =
      &Text(languageRow, "LANGUE", {-170, -35}, {480, 50}, "English", 34, palette::kTextDim, HorizontalAlign::Left);
  platform::Button& languageButton =
      Button(languageRow, "LanguageButton", {250, 0}, {300, 110}, palette::kButton, "EN", 46);
  // A pointer, so that the handler below can capture it by value. Capturing a local by reference
  // would leave the handler with a dead variable once this method returns.
  platform::Label* languageButtonText = &CaptionOf(languageButton);
  languageButtonText->Owner().AddComponent<LanguageButtonText>();
  languageButton.onPress.Add(language,
                             [languageButtonText](LanguageController& c) { c.ChangeLanguage(*languageButtonText); });

  const SwitchRowParts motion =
      SwitchRow(card, "ReducedMotion", 150, "Reduce motion", settings.MotionImage, settings.MotionText);
  language.REDUCED_MOTION = &motion.caption;
  motion.button.onPress.Add(settings, &SettingsController::MotionButton);

  platform::SceneObject& textSizeRow = Row(card, "TextSize", {0, 20}, kRow);
  language.TEXT_SIZE =
      &Text(textSizeRow, "TextSizeCaption", {-170, 0}, {480, 80}, "Text size", 46, palette::kText, HorizontalAlign::Left);
  platform::Button& textSize = Button(textSizeRow, "TextSizeButton", {250, 0}, {300, 110}, palette::kButton, "100%", 46);
  // The settings get the button's own caption, so the figure on it is theirs to rewrite. "100%" is
  // only what it shows until then.
  settings.TextSizeText = &CaptionOf(textSize);
  textSize.onPress.Add(settings, &SettingsController::TextSizeButton);
  const SwitchRowParts fullscreen =
      SwitchRow(card, "Fullscreen", -110, "Fullscreen", settings.FullscreenImage, settings.FullscreenText);
  language.FULLSCREEN = &fullscreen.caption;
  fullscreen.button.onPress.Add(settings, &SettingsController::FullscreenButton);

  // Resetting and deleting are for good: each asks once more.
  platform::Button& reset = Button(card, "RESET0", {-195, -250}, {370, 120}, palette::kWarn, "Reset", 44);
  // The first of two captions in this list. The confirming button adds the second below, matching
  // the names RESET0 and RESET1.
  language.RESET.push_back(&CaptionOf(reset));
  platform::SceneObject& confirm = Overlay(canvas, "ResetConfirm", {860, 620});
  // In Arabic the answer that goes ahead leads from the right, as the question reads.
  platform::SceneObject& confirmCard = MirrorsInRightToLeft(*confirm.FindDescendant("ResetConfirmCard"));
  language.RESET_WARNING = &Paragraph(Text(confirmCard, "RESET_WARNING", {0, 120}, {760, 300},
                                           "All your scrappers, currencies and quests will be lost. Reset?", 44));
  platform::Button& yes = Button(confirmCard, "RESET1", {-200, -200}, {320, 120}, palette::kWarn, "Reset", 44);
  language.RESET.push_back(&CaptionOf(yes));
  // The component sits on the question's own overlay, unlike the settings, which go on the
  // controller object.
  auto& confirmation = confirm.AddComponent<ResetConfirmation>();
  confirmation.Settings = &settings;
  confirmation.GM = &gm;
  // The same rule as for the deletion: the scrappers page must be in the canvas already, under
  // this name.
  confirmation.Roster = canvas.FindDescendant("ScrappersPage")->GetComponent<ScrapperScript>();
  confirmation.History = gm.OS->History;
  confirmation.Panels = {&confirm, &panel};
  yes.onPress.Add(confirmation, &ResetConfirmation::Confirm);
  // The answers are 320 wide at -200 and 200, which leaves 80 between them, so a press meant for
  // one is less likely to land on the other.
  platform::Button& no = Button(confirmCard, "ResetNo", {200, -200}, {320, 120}, palette::kPanelLight);
  Picture(no.Owner(), "ResetNoIcon", {0, 0}, {70, 70}, {"ui/close"});
  Closes(no, confirm);
  // Back answers no here too, and leaves the progress as it is.
  Shortcut(no, {platform::Key::Back});
  Opens(reset, confirm);
  // Kept in a variable because its Controls field is filled further down, after the controls panel
  // has been built.
  Delete& wipe = BuildDeleteAllData(canvas, card, -250, settings, gm, content, panel);
  BuildProgressFileRow(canvas, card, -390, settings, gm, language);

  // A heading for the buttons below rather than a row, yet it is element 3 of the same list and
  // must be pushed after the language caption.
  language.Settings.push_back(&Text(card, "Settings3Caption", {0, -520}, {760, 70}, "About", 40, palette::kTextDim));
  platform::Button& controls = Button(card, "ControlsButton", {-195, -620}, {370, 110}, palette::kButton, "Controls", 40);
  language.CONTROLS.push_back(&CaptionOf(controls));
  // Puts the controls' component on the controller object, where the next two statements look for
  // it. It needs the button above as its opener.
  BuildControlsPanel(canvas, controller, controls, gm, language);
  // Needs both components on the controller object, so it stands after the progress file row and
  // the controls panel. Moved above either, it would find one of them absent.
  controller.GetComponent<ProgressFileActions>()->Controls = controller.GetComponent<ControlsController>();
  wipe.Controls = controller.GetComponent<ControlsController>();
  platform::Button& rate = Button(card, "RATE", {195, -620}, {370, 110}, palette::kAcceptFace, "Rate us", 44);
  rate.onPress.Add(gm, &GameManager::Rate);
  language.RATE = &CaptionOf(rate);
  platform::Button& policy =
      Button(card, "POLICY0", {-195, -770}, {370, 110}, palette::kPanelLight, "Privacy policy", 38);
  policy.onPress.Add(gm, &GameManager::Policy);
  language.POLICY.push_back(&CaptionOf(policy));
  platform::Button& terms = Button(card, "SettingsTerms", {195, -770}, {370, 110}, palette::kPanelLight, "Terms of use", 38);
  terms.onPress.Add(gm, &GameManager::Terms);
  // No field of the language controller takes this caption. It gets a mirror instead, handed back
  // through the reference parameter.
  termsMirror = &CaptionOf(terms).Owner().AddComponent<platform::TextMirror>();

  // Unlike the scrappers page, the opening button may be absent. The panel is then built all the
  // same, but nothing here opens it.
  if (platform::SceneObject* open = canvas.FindDescendant("SettingsButton")) {
    platform::Button& opener = *open->GetComponent<platform::Button>();
    Opens(opener, panel);
    Shortcut(opener, {platform::Key::Settings});
    // The component exists because the shortcut was added just before, so these two lines must
    // keep their order.
    open->GetComponent<platform::KeyShortcut>()->fromAnyPage = true;
  }
  return settings;
}

}  // namespace scrappers::screens
