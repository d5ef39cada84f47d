#pragma once

#include <gtest/gtest.h>

#include "app/ArtContent.h"
#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "platform/scene/Scene.h"
#include "profile/SettingsController.h"
#include "support/GameFixture.h"

namespace scrappers::testing {

// The whole game in one language and text size on an offscreen front end, played through the
// real window input as a new run of the game starts.
class OnScreen {
 public:
  OnScreen(const char* language, int width, int height, int textPercent = 100)
      : front(frontend::FrontendOptions::Offscreen(width, height, app::ArtContentOf(ShippedContent()))),
        services(Provided(language, textPercent)),
        scene(services) {
    main = BuildMainScene(scene, ShippedContent());
  }

  // Waits out a tap guard and taps the named button as a finger would.
  void Tap(const char* name) {
    driver.RunFrames(35);
    EXPECT_TRUE(driver.Press(name)) << name;
  }

  platform::TestServices test{SCRAPPERS_DATA_DIR};
  frontend::Frontend front;
  platform::Services services;
  platform::Scene scene;
  MainScene main;
  frontend::HeadlessDriver driver{front, scene, test.clock};

 private:
  platform::Services Provided(const char* language, int textPercent) {
    ResetLang();
    test.store.SetString("Language", language);
    test.store.SetInt(kTextSizeKey, textPercent);
    platform::Services s = test.Get();
    front.Provide(s);
    return s;
  }
};

}  // namespace scrappers::testing
