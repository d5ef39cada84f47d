#pragma once

namespace platform {
class Scene;
class SceneObject;
class ScrollView;
}  // namespace platform

namespace frontend {

// A scene with every kind of element the front end draws, with texts in each of the game's
// scripts: for the front end's tests, its drawing benchmark, and for a person to look at.
struct SampleScene {
  platform::SceneObject* canvas = nullptr;  // scaled 1/96, so its children are in design pixels
  platform::ScrollView* list = nullptr;
};

// `listEntries` rows of three objects each fill the scrolling list.
SampleScene BuildSampleScene(platform::Scene& scene, int listEntries = 12);

}  // namespace frontend
