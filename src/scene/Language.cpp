// The language controller and the labels it writes, found by the names the screens gave them.
#include "localisation/FontChanger.h"
#include "localisation/LanguageController.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/TextMirror.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

platform::Label* LabelNamed(platform::Scene& scene, const std::string& name) {
  platform::SceneObject* object = scene.Find(name, true);
  return object ? object->GetComponent<platform::Label>() : nullptr;
}

std::vector<platform::Ref<platform::Label>> Group(platform::Scene& scene, const std::string& prefix,
                                                  const std::string& suffix, int count) {
  std::vector<platform::Ref<platform::Label>> labels;
  for (int i = 0; i < count; ++i)
    if (platform::Label* label = LabelNamed(scene, prefix + std::to_string(i) + suffix)) labels.push_back(label);
  return labels;
}

}  // namespace

LanguageController& BuildLanguage(platform::Scene& scene, GameManager& gm) {
  // The font holders: labels drawn in each script's font, read by name.
  platform::SceneObject& fonts = scene.CreateObject("Fonts");
  const std::pair<const char*, platform::Font> holders[] = {
      {"ARFONT", gm.AR}, {"RUFONT", gm.RU}, {"ENFONT", gm.EN}, {"CHFONT", gm.ZH}, {"HIFONT", gm.HI}};
  for (const auto& [name, font] : holders) fonts.AddChild(name).AddComponent<platform::Label>().SetFont(font);
  gm.NickNameText->Owner().AddComponent<FontChanger>();

  platform::SceneObject& diagnostics = scene.CreateObject("LanguageDiagnostics");
  diagnostics.SetActive(false);
  auto& controller = scene.CreateObject("LanguageController").AddComponent<LanguageController>();
  controller.GM = &gm;
  controller.Debug0 = &diagnostics.AddChild("Debug0").AddComponent<platform::Label>();
  controller.Debug1 = &diagnostics.AddChild("Debug1").AddComponent<platform::Label>();
  controller.Debug2 = &diagnostics.AddChild("Debug2").AddComponent<platform::Label>();

  const std::pair<platform::Ref<platform::Label>*, const char*> singles[] = {
      {&controller.SETTINGS_TITLE, "SETTINGS_TITLE"}, {&controller.SELECTICON_TITLE, "SELECTICON_TITLE"},
      {&controller.NICKNAME_TITLE, "NICKNAME_TITLE"}, {&controller.SET_NICKNAME, "SET_NICKNAMEText"},
      {&controller.RESET_WARNING, "RESET_WARNING"},   {&controller.POLICY_txt, "POLICY_txt"},
      {&controller.TERMS, "TERMSText"},               {&controller.LANGUE, "LANGUE"},
      {&controller.NEWSCRAPPER, "NEWSCRAPPER"},       {&controller.RATE, "RATEText"},
      {&controller.CLIC, "CLIC"},                     {&controller.Select, "IconSelectText"},
      {&controller.CONNEXION, "CONNEXION"},
  };
  for (const auto& [field, name] : singles) *field = LabelNamed(scene, name);
  controller.FreeBox = LabelNamed(scene, "FreeBox");
  controller.Settings = Group(scene, "Settings", "Caption", 4);
  // The settings' terms button says what the nickname panel's does.
  if (platform::Label* terms = LabelNamed(scene, "SettingsTermsText"))
    terms->Owner().AddComponent<platform::TextMirror>().source = LabelNamed(scene, "TERMSText");
  controller.POLICY = Group(scene, "POLICY", "Text", 2);
  controller.RESET = Group(scene, "RESET", "Text", 2);

  if (platform::SceneObject* button = scene.Find("LanguageButton", true)) {
    platform::Label* text = LabelNamed(scene, "LanguageButtonText");
    button->GetComponent<platform::Button>()->onPress.Add(
        controller, [text](LanguageController& c) { c.ChangeLanguage(*text); });
  }
  return controller;
}

}  // namespace scrappers::screens
