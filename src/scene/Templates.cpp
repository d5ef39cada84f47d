// Templates the game copies while it runs.
#include "scene/Build.h"
#include "scene/Screens.h"
#include "state/GameManager.h"

namespace scrappers::screens {

void BuildTemplates(platform::SceneObject& holder, GameManager& gm) {
  using namespace build;
  // The alert is a toast: it pops in, rises a little, fades and removes itself, and never takes
  // a press from what lies beneath it.
  platform::Image& face = Panel(holder, "Alert", {0, 0}, {880, 170}, {0.05f, 0.06f, 0.14f, 0.94f}, 36);
  face.pressTarget = false;
  platform::SceneObject& alert = face.Owner();
  Text(alert, "AlertText", {0, 0}, {840, 150}, "", 44);
  PopsIn(alert, 0.85f, 0.2f);
  FadesAway(alert, 1.6f, 0.5f, 60);
  gm.AlertTemplate = &alert;
}

}  // namespace scrappers::screens
