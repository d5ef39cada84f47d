#pragma once

#include <functional>
#include <memory>

#include "localisation/Lang.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "scene/MainScene.h"
#include "state/ContentLoader.h"
#include "state/GameManager.h"

namespace scrappers::testing {

// The shipped content, loaded once for all tests.
inline const Content& ShippedContent() {
  static const Content content = LoadContent(SCRAPPERS_DATA_DIR "/content");
  return content;
}

// The whole main scene on test services, driven frame by frame. The store outlives restarts,
// as the device's store outlives the application.
class Game {
 public:
  // `dataFolder` is where the language files are read from.
  explicit Game(std::filesystem::path dataFolder = SCRAPPERS_DATA_DIR) : services(std::move(dataFolder)) {}
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;
  ~Game() { Stop(); }

  // Builds the scene, lets `setUp` change it as the command line does, and runs its first frame
  // (creation and start).
  void Start(const std::function<void(MainScene&)>& setUp = {}) {
    platform::Services engine = services.Get();
    if (http) engine.http = http;
    if (store) engine.store = store;
    scene_ = std::make_unique<platform::Scene>(engine);
    main_ = BuildMainScene(*scene_, ShippedContent());
    if (setUp) setUp(main_);
    runner_ = std::make_unique<platform::HeadlessRunner>(*scene_, services.clock, 1.0 / 60.0);
    runner_->RunFrames(1);
  }
  // The process ends without any notification.
  void Stop() {
    runner_.reset();
    scene_.reset();
    ResetLang();
  }
  void Restart() {
    Stop();
    Start();
  }

  GameManager& gm() { return *main_.gm; }
  platform::Scene& scene() { return *scene_; }
  platform::HeadlessRunner& runner() { return *runner_; }
  MainScene& main() { return main_; }
  platform::SceneObject& Object(std::string_view name) {
    platform::SceneObject* object = scene_->Find(name, true);
    if (!object) throw std::runtime_error("no object named " + std::string(name));
    return *object;
  }

  platform::TestServices services;
  // When set, requests go here instead of to the test's hand-answered client, and progress is
  // kept here instead of in the test's memory store.
  platform::HttpClient* http = nullptr;
  platform::KeyValueStore* store = nullptr;

 private:
  std::unique_ptr<platform::Scene> scene_;
  MainScene main_;
  std::unique_ptr<platform::HeadlessRunner> runner_;
};

}  // namespace scrappers::testing
