#pragma once

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "state/Content.h"

namespace scrappers {

class GameManager;
class LanguageController;
class OpenScript;
class SettingsController;

// The builders of the main scene's screens; each wires what it builds into the game manager.
namespace screens {

constexpr float kWidth = 1080;
constexpr float kHeight = 1920;

void BuildHomePage(platform::SceneObject& page, GameManager& gm, OpenScript& os, const Content& content);
// The roster on its page; `pages` is the scrolling pages' bar, whose value says when it is in view.
void BuildRosterPage(platform::SceneObject& page, platform::ScrollBar& pages, GameManager& gm, const Content& content);
// The overlay goes into the canvas; its component onto `controller`, an object always shown, so
// that its routines outlive the overlay's closing.
OpenScript& BuildBoxOverlay(platform::SceneObject& canvas, platform::SceneObject& controller, GameManager& gm,
                            const Content& content);
void BindBoxButton(platform::Button& button, std::int32_t kind, GameManager& gm, OpenScript& os);
void BuildIconPanel(platform::SceneObject& canvas, GameManager& gm, const Content& content);
// Last, once every screen's labels exist.
LanguageController& BuildLanguage(platform::Scene& scene, GameManager& gm);
// The panel goes into the canvas; its component onto `controller`, an object always shown, so
// that the audio sources follow the switches while the panel is closed too.
SettingsController& BuildSettingsPanel(platform::SceneObject& canvas, platform::SceneObject& controller,
                                       GameManager& gm);
void BuildNicknamePanel(platform::SceneObject& canvas, GameManager& gm);
void BuildTemplates(platform::SceneObject& holder, GameManager& gm);

}  // namespace screens
}  // namespace scrappers
