// The seasonal layers' templates, in world units behind the interface: a skull that rises with a
// slowly turning ray behind it, a panel of skulls that rises behind other panels, and a candy
// burst that turns for a moment behind the profile scrapper.
#include "effects/BackgroundScript.h"
#include "effects/RayAnim.h"
#include "effects/RayCandy.h"
#include "platform/ui/Image.h"
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

namespace {

using namespace build;

// Faint, so that the layers never compete with what the player reads.
constexpr platform::Color kFaint{1, 1, 1, 0.22f};

platform::Image& Layer(platform::SceneObject& parent, std::string name, platform::Vec2 at, platform::Vec2 size,
                       const char* picture, platform::Color tint = kFaint) {
  platform::Image& image = Picture(parent, std::move(name), at, size, {picture});
  image.color = tint;
  return image;
}

}  // namespace

void BuildSeasonalLayers(platform::SceneObject& world, GameManager& gm) {
  platform::SceneObject& templates = Node(world, "SeasonalTemplates", {0, 0}, {0, 0});
  templates.SetActive(false);

  platform::SceneObject& skull = Node(templates, "Skull", {0, 0}, {2.2f, 2.2f});
  skull.AddComponent<BackgroundScript>().Speed = 0.7f;
  // The ray turns behind the skull's face.
  Layer(skull, "SkullRay", {0, 0}, {4, 4}, "seasonal/ray", {1, 1, 1, 0.12f}).Owner().AddComponent<RayAnim>().Speed = 18;
  Layer(skull, "SkullFace", {0, 0}, {2.2f, 2.2f}, "seasonal/skull");
  gm.SkullTemplate = &skull;

  platform::Image& panel = Layer(templates, "SkullPanel", {0, 0}, {12, 12}, "seasonal/skull-panel");
  panel.Owner().AddComponent<BackgroundScript>().Speed = 1.1f;
  gm.SkullPanel = &panel.Owner();

  platform::Image& candy = Layer(templates, "CandyPanel", {0, 2.4f}, {9, 9}, "seasonal/candy", {1, 1, 1, 0.3f});
  candy.Owner().AddComponent<RayCandy>().Speed = 12;
  PopsIn(candy.Owner(), 0.9f, 0.4f);
  gm.CandyPanel = &candy.Owner();
}

}  // namespace scrappers::screens
