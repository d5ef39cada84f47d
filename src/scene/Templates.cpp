// Templates the game copies while it runs.
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

void BuildTemplates(platform::SceneObject& holder, GameManager& gm) {
  using namespace build;
  platform::SceneObject& alert = Panel(holder, "Alert", {0, 0}, {880, 170}, {0.05f, 0.06f, 0.14f, 0.94f}, 36).Owner();
  Text(alert, "AlertText", {0, 0}, {840, 150}, "", 44);
  gm.AlertTemplate = &alert;
}

}  // namespace scrappers::screens
