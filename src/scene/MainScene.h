#pragma once

namespace platform {
class RemoteConfig;
class Scene;
class SceneObject;
}  // namespace platform

namespace scrappers {

struct Content;
class GameManager;
class SettingsController;
class Delete;
class LanguageController;
class OpenScript;
class BoxHistoryKeeper;
class AdManager;

// The main scene as an editor would have authored it: every screen's objects, the components'
// references and the buttons' bindings. It holds no game rules.
struct MainScene {
  GameManager* gm = nullptr;
  SettingsController* settings = nullptr;
  Delete* wipe = nullptr;
  OpenScript* os = nullptr;
  BoxHistoryKeeper* history = nullptr;
  LanguageController* language = nullptr;
  platform::SceneObject* canvas = nullptr;
  // Their addresses are settings.
  platform::RemoteConfig* config = nullptr;
  AdManager* adManager = nullptr;
};

MainScene BuildMainScene(platform::Scene& scene, const Content& content);

}  // namespace scrappers
