/*
 * Reads the scene's labels by object name at the moment of the call and joins them into lines of
 * plain text. The player's name, level and money are reported each time, while the lines on panels
 * and alerts appear only when the scene has those objects.
 */
#include "app/TextReport.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichText.h"

namespace scrappers::app {

namespace {

std::string Shown(platform::Scene& scene, std::string_view name) {
  const platform::SceneObject* object = scene.Find(name);
  const auto* label = object ? object->GetComponent<platform::Label>() : nullptr;
  // A missing object and an object without a Label both give "-", so a line keeps its form
  // whatever the scene holds.
  return label ? platform::VisibleText(label->Text()) : std::string("-");
}

}  // namespace

std::string TextReport(platform::Scene& scene) {
  std::string out;
  out += "Nickname: " + Shown(scene, "NickNameText") + "\n";
  out += "Level " + Shown(scene, "LevelText") + " (" + Shown(scene, "LevelSliderText") + "), trophies " +
         Shown(scene, "CurrentTrophystext") + "\n";
  out += "Coins " + Shown(scene, "CoinsText") + ", gems " + Shown(scene, "GemsText") + ", star points " +
         Shown(scene, "StarsText") + "\n";
  if (scene.Find("NicknamePanel")) out += "The nickname panel asks for a name.\n";
  // The checks inside are independent, so one report can name several panels; without OpenPanel
  // none of them is looked for.
  if (scene.Find("OpenPanel")) {
    out += "A box is open.\n";
    // What its last tap revealed, as the panel on top says it.
    if (scene.Find("MoneyPanel"))
      out += "The box gave " + Shown(scene, "GivenMoneyCount") + " " + Shown(scene, "MoneyTypeText") + ".\n";
    if (scene.Find("NewScrapperPanel")) out += "New scrapper: " + Shown(scene, "GetedScrapperName") + ".\n";
    if (scene.Find("ScrapperPointsPanel"))
      out += Shown(scene, "GivenScrapperName") + " got " + Shown(scene, "GivenScrapperPoints") + " points and " +
             Shown(scene, "GivenScrapperTrophys") + " trophies.\n";
  }
  // Gives one line per child of Alerts, in the children's order, and skips a child with no label
  // beneath it.
  if (const platform::SceneObject* alerts = scene.Find("Alerts"))
    for (const auto& alert : alerts->Children())
      if (const auto* label = alert->GetComponentInChildren<platform::Label>())
        out += "Alert: " + platform::VisibleText(label->Text()) + "\n";
  return out;
}

}  // namespace scrappers::app
