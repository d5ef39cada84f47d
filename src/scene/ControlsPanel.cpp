// The controls panel, opened from the settings: a row for each command with the key that gives
// it, and the button that puts the default keys back.
#include "localisation/LanguageController.h"
#include "profile/ControlsController.h"
#include "scene/Build.h"
#include "scene/Screens.h"

namespace scrappers::screens {

using namespace build;

// Builds the panel and wires it to one ControlsController. Each pass of the loop appends one
// caption and one key label, so entry i in both lists belongs to command i.
void BuildControlsPanel(platform::SceneObject& canvas, platform::SceneObject& controller, platform::Button& opener,
                        GameManager& gm, LanguageController& language) {
  platform::SceneObject& panel = Overlay(canvas, "ControlsPanel", {920, 1500});
  // The card is looked up by name and dereferenced at once, so this string must match the name
  // Overlay gives it.
  platform::SceneObject& card = *panel.FindDescendant("ControlsPanelCard");
  auto& controls = controller.AddComponent<ControlsController>();
  controls.GM = &gm;
  controls.Panel = &panel;
  Opens(opener, panel);

  platform::Label& title = Text(card, "ControlsTitle", {0, 650}, {640, 100}, "Controls", 60);
  title.bold = true;
  language.CONTROLS.push_back(&title);
  platform::Button& close = Button(card, "ControlsClose", {390, 650}, {100, 100}, palette::kWarn);
  Picture(close.Owner(), "ControlsCloseIcon", {0, 0}, {60, 60}, {"ui/close"});
  Closes(close, panel);
  Shortcut(close, {platform::Key::Back});

  for (int i = 0; i < platform::kBindableKeys; ++i) {
    const std::string name = "Control" + std::to_string(i);
    // Rows are 96 high and step down by 104, leaving gaps of 8: row 0 sits at 510, row 1 at 406.
    // Ten rows fit; an eleventh, at -530, would reach into the default button, whose top is at
    // -555.
    platform::SceneObject& row = Row(card, name, {0, 510 - 104.0f * static_cast<float>(i)}, {840, 96});
    controls.Captions.push_back(&Text(row, name + "Caption", {-160, 0}, {520, 86}, "", 38, palette::kText,
                                      platform::HorizontalAlign::Left));
    platform::Button& key = Button(row, name + "Key", {265, 0}, {300, 88}, palette::kPanelLight);
    controls.KeyTexts.push_back(&Text(key.Owner(), name + "KeyText", {0, 0}, {280, 76}, "", 36));
    // The row index is the enum value, so the bindable keys must be numbered from 0 without gaps.
    const auto command = static_cast<platform::Key>(i);
    // The command is captured by value because the press comes after this pass has ended.
    key.onPress.Add(controls, [command](ControlsController& c) { c.Choose(command); });
  }

  platform::Button& reset = Button(card, "ControlsDefault", {0, -610}, {600, 110}, palette::kButton, "Default", 44);
  language.CONTROL_DEFAULT = &CaptionOf(reset);
  reset.onPress.Add(controls, &ControlsController::Default);
}

}  // namespace scrappers::screens
