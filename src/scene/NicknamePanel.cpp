// The nickname entry of a first start: a name field, the terms to accept and a confirm button.
#include "localisation/LanguageController.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Toggle.h"
#include "profile/ACCEPTCONDITIONS.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {
using namespace build;
using platform::HorizontalAlign;
}  // namespace

void BuildNicknamePanel(platform::SceneObject& canvas, GameManager& gm, LanguageController& language) {
  platform::SceneObject& panel = Overlay(canvas, "NicknamePanel", {940, 1000});
  // In Arabic the terms' checkbox stands right of their text, and the two pages' buttons swap.
  platform::SceneObject& card = MirrorsInRightToLeft(*panel.FindDescendant("NicknamePanelCard"));
  gm.NicknamePanel = &panel;

  language.NICKNAME_TITLE = &Text(card, "NICKNAME_TITLE", {0, 380}, {820, 110}, "Choose your nickname", 60);
  language.NICKNAME_TITLE->bold = true;

  platform::SceneObject& field = Panel(card, "NameField", {0, 190}, {780, 130}, {0, 0, 0, 0.45f}, 30).Owner();
  auto& input = field.AddComponent<platform::InputField>();
  input.characterLimit = PlayerData::kNameLimit;
  input.onFull.Add(gm, &GameManager::NicknameFull);
  input.textLabel = &Text(field, "NameFieldText", {0, 0}, {740, 110}, "", 52);
  input.placeholder = &Text(field, "NameFieldPlaceholder", {0, 0}, {740, 110}, "\u270E", 56, palette::kTextDim).Owner();

  platform::SceneObject& terms = Panel(card, "TermsToggle", {-330, 10}, {96, 96}, palette::kPanelLight, 20).Owner();
  auto& toggle = terms.AddComponent<platform::Toggle>();
  toggle.checkmark = &Picture(terms, "TermsCheck", {0, 0}, {76, 76}, {"ui/check"}).Owner();
  language.POLICY_txt = &Text(card, "POLICY_txt", {70, 10}, {660, 120}, "I accept the terms and conditions", 38,
                              palette::kText, HorizontalAlign::Left);
  platform::Button& termsButton =
      Button(card, "TERMS", {-220, -150}, {400, 100}, palette::kPanelLight, "Terms of use", 36);
  termsButton.onPress.Add(gm, &GameManager::Terms);
  language.TERMS = &CaptionOf(termsButton);
  platform::Button& policy =
      Button(card, "POLICY1", {220, -150}, {400, 100}, palette::kPanelLight, "Privacy policy", 36);
  policy.onPress.Add(gm, &GameManager::Policy);
  language.POLICY.push_back(&CaptionOf(policy));

  platform::Button& confirm = Button(card, "SET_NICKNAME", {0, -340}, {600, 130}, palette::kAcceptFace, "Confirm", 52);
  language.SET_NICKNAME = &CaptionOf(confirm);
  platform::InputField* nameField = &input;
  confirm.onPress.Add(gm, [nameField](GameManager& g) { g.SetName(*nameField); });
  // Enter sends the name, as it does in any form.
  Shortcut(confirm, {platform::Key::Press});
  // The confirm button waits for the terms to be accepted, and its hint says so.
  confirm.SetInteractable(false);
  language.TERMS_HINT =
      &Text(card, "TERMS_HINT", {0, -445}, {820, 60}, "Accept the terms to continue.", 36, palette::kTextDim);
  auto& conditions = terms.AddComponent<ACCEPTCONDITIONS>();
  conditions.OkNickButton = &confirm.Owner();
  conditions.TermsHint = &language.TERMS_HINT->Owner();
}

}  // namespace scrappers::screens
