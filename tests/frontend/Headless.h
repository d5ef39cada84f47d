#pragma once

#include "frontend/Frontend.h"
#include "frontend/HeadlessDriver.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"

namespace frontend {

// An offscreen front end with a scene made from its services, driven frame by frame.
struct Headless {
  explicit Headless(int width = 540, int height = 960)
      : front(FrontendOptions::Offscreen(width, height, {})),
        scene(ServicesFor(test, front)),
        driver(front, scene, test.clock) {}

  static platform::Services ServicesFor(platform::TestServices& test, Frontend& front) {
    platform::Services services = test.Get();
    front.Provide(services);
    return services;
  }

  // The root of the interface, scaled so that its children are placed in design pixels from
  // the middle of the screen, y up.
  platform::SceneObject& Canvas() {
    platform::SceneObject& canvas = scene.CreateObject("canvas");
    canvas.SetLocalScale({1.0f / 96, 1.0f / 96, 1});
    canvas.SetSize({1080, 1920});
    return canvas;
  }

  platform::TestServices test;
  Frontend front;
  platform::Scene scene;
  HeadlessDriver driver;
};

}  // namespace frontend
