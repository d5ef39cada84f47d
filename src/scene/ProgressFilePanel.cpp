// The settings' export and import buttons, the confirmation an import asks for, and the panel
// that says where the file went or what was wrong with it.
#include "boxes/OpenScript.h"
#include "localisation/LanguageController.h"
#include "profile/ProgressFileActions.h"
#include "profile/SettingsController.h"
#include "roster/RosterShelf.h"
#include "roster/ScrapperScript.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

using namespace build;

// Builds the row and both overlays once, and ties them together through one ProgressFileActions
// component: the buttons call its methods, and it holds pointers to the panels and labels those
// methods work with. No opener is bound to either overlay here.
void BuildProgressFileRow(platform::SceneObject& canvas, platform::SceneObject& card, float y,
                          SettingsController& settings, GameManager& gm, LanguageController& language) {
  auto& actions = settings.Owner().AddComponent<ProgressFileActions>();
  actions.GM = &gm;
  // The lookup result is dereferenced at once, so the scrappers page must already be on the canvas
  // when this runs. A roster or shelf component added to it later would not be picked up.
  actions.Roster = canvas.FindDescendant("ScrappersPage")->GetComponent<ScrapperScript>();
  actions.Shelf = canvas.FindDescendant("ScrappersPage")->GetComponent<RosterShelf>();
  actions.Language = &language;
  actions.Settings = &settings;
  // Copies the pointer as it stands now, so gm.OS must be set and its History filled in before
  // this call.
  actions.History = gm.OS->History;

  // Centres at -195 and 195 with a width of 370 put the inner edges at -10 and 10, leaving a gap
  // of 20 between the two buttons.
  platform::Button& exporter =
      Button(card, "ExportProgress", {-195, y}, {370, 110}, palette::kButton, "Export progress", 38);
  language.EXPORT_PROGRESS = &CaptionOf(exporter);
  exporter.onPress.Add(actions, &ProgressFileActions::Export);
  platform::Button& importer =
      Button(card, "ImportProgress", {195, y}, {370, 110}, palette::kPanelLight, "Import progress", 38);
  language.IMPORT_PROGRESS = &CaptionOf(importer);
  importer.onPress.Add(actions, &ProgressFileActions::AskImport);

  platform::SceneObject& confirm = Overlay(canvas, "ImportConfirm", {900, 760});
  // The lookup relies on Overlay naming its card after the panel plus "Card", so both strings must
  // change together.
  platform::SceneObject& confirmCard = *confirm.FindDescendant("ImportConfirmCard");
  language.IMPORT_WARNING =
      &Paragraph(Text(confirmCard, "IMPORT_WARNING", {0, 170}, {800, 300},
                      "Replace your progress with the one in this file? Your current progress is kept aside.", 42));
  // In Arabic the answer that goes ahead leads from the right, as the question reads.
  MirrorsInRightToLeft(confirmCard, language.IMPORT_WARNING);
  actions.ConfirmFile = &Text(confirmCard, "ImportFile", {0, -40}, {820, 110}, "", 32, palette::kTextDim);
  platform::Button& yes =
      Button(confirmCard, "ImportYes", {-200, -260}, {320, 120}, palette::kWarn, "Import progress", 38);
  yes.onPress.Add(actions, &ProgressFileActions::Import);
  platform::Label& yesCaption = CaptionOf(yes);
  // Takes its text from the import button's caption, so a language change needs to set only that
  // one. IMPORT_PROGRESS must be assigned before this line.
  yesCaption.Owner().AddComponent<platform::TextMirror>().source = language.IMPORT_PROGRESS;
  platform::Button& no = Button(confirmCard, "ImportNo", {200, -260}, {320, 120}, palette::kPanelLight);
  Picture(no.Owner(), "ImportNoIcon", {0, 0}, {70, 70}, {"ui/close"});
  Closes(no, confirm);
  // Back declines the import; the button that goes ahead gets no key here.
  Shortcut(no, {platform::Key::Back});
  actions.ConfirmPanel = &confirm;

  platform::SceneObject& result = Overlay(canvas, "ProgressFileResult", {900, 720});
  platform::SceneObject& resultCard = *result.FindDescendant("ProgressFileResultCard");
  language.PROGRESS_FILE = &Text(resultCard, "PROGRESS_FILE", {0, 260}, {780, 90}, "Progress file", 52);
  language.PROGRESS_FILE->bold = true;
  actions.ResultText = &Text(resultCard, "ProgressFileText", {0, 10}, {800, 360}, "", 36);
  platform::Button& done = Button(resultCard, "ProgressFileClose", {0, -270}, {320, 120}, palette::kAcceptFace);
  Picture(done.Owner(), "ProgressFileCloseIcon", {0, 0}, {70, 70}, {"ui/check"});
  Closes(done, result);
  // There is only one answer, so both keys dismiss the panel.
  Shortcut(done, {platform::Key::Back, platform::Key::Press});
  actions.ResultPanel = &result;
}

}  // namespace scrappers::screens
