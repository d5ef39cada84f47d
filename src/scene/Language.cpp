// The language controller, which every screen's builder hands its labels to, and the font
// holders it reads.
#include "localisation/FontChanger.h"
#include "localisation/LanguageController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

// The controller's labels on screens the scene does not build yet. A builder that adds one of
// these screens hands the controller its labels and takes their names off this list.
constexpr std::string_view kNotShownYet[] = {
    // the shop page
    "GEMS", "BLING", "STARS", "COINS", "EXTRA",
    // the scrapper detail screen
    "DescInfo", "UPGRADEINFO", "ADS", "TRY_YOUR_LUCK",
    // the box overlay's star points and the connection notice
    "OPENBOX_BLING", "CHECK_CONNEXION", "RECONNEXION",
};

}  // namespace

std::span<const std::string_view> LabelsNotShownYet() { return kNotShownYet; }

LanguageController& BuildLanguageController(platform::Scene& scene, GameManager& gm) {
  auto& controller = scene.CreateObject("LanguageController").AddComponent<LanguageController>();
  controller.Fonts = &gm.Fonts;
  return controller;
}

void FinishLanguage(platform::Scene& scene, GameManager& gm, LanguageController& controller) {
  // The font holders: labels drawn in each script's font, read by name.
  platform::SceneObject& fonts = scene.CreateObject("Fonts");
  const std::pair<const char*, platform::Font> holders[] = {
      {"ARFONT", gm.Fonts.AR}, {"RUFONT", gm.Fonts.RU}, {"ENFONT", gm.Fonts.EN},
      {"CHFONT", gm.Fonts.ZH}, {"HIFONT", gm.Fonts.HI}};
  for (const auto& [name, font] : holders) fonts.AddChild(name).AddComponent<platform::Label>().SetFont(font);
  gm.NickNameText->Owner().AddComponent<FontChanger>();

  platform::SceneObject& diagnostics = scene.CreateObject("LanguageDiagnostics");
  diagnostics.SetActive(false);
  controller.Debug0 = &diagnostics.AddChild("Debug0").AddComponent<platform::Label>();
  controller.Debug1 = &diagnostics.AddChild("Debug1").AddComponent<platform::Label>();
  controller.Debug2 = &diagnostics.AddChild("Debug2").AddComponent<platform::Label>();

  controller.RequireLabels(LabelsNotShownYet());
}

}  // namespace scrappers::screens
