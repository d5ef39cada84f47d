#pragma once

#include "platform/scene/Scene.h"
#include "state/GameManager.h"

// The seasonal layers behind the main screen, as benchmarks set them: the game's routines that
// keep laying skulls, skull panels and candy bursts stopped, and what they laid gone.
inline void StopSeasonalLayers(scrappers::GameManager& gm) {
  for (const char* routine : {"SpawnSkulls", "SpawnSkullsPanel", "CandyBackg"}) gm.StopRoutines(routine);
  for (platform::SceneObject* parent : {gm.SkullParent.get(), gm.BackgroundPanel.get(), gm.CandyBackgroudPanel.get()})
    for (const auto& child : parent->Children()) child->Destroy();
}
