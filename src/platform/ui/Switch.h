#pragma once

#include <cstddef>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneObject.h"

namespace platform {

// Shows or hides another object: what a button bound straight to an object's active flag does
// in an editor.
class Switch final : public ComponentOf<Switch> {
 public:
  Ref<SceneObject> target;
  void Show() { target->SetActive(true); }
  void Hide() { target->SetActive(false); }
};

// A set of panels of which at most one is shown at a time.
class PanelSet final : public ComponentOf<PanelSet> {
 public:
  std::vector<Ref<SceneObject>> panels;
  void ShowOnly(std::size_t index) {
    for (std::size_t i = 0; i < panels.size(); ++i) panels[i]->SetActive(i == index);
  }
  void HideAllBut(const SceneObject& shown) {
    for (auto& panel : panels)
      if (panel.get() != &shown) panel->SetActive(false);
  }
};

// A panel of a set that, whenever it is shown (by whoever shows it), hides the others.
class ExclusivePanel final : public ComponentOf<ExclusivePanel> {
 public:
  Ref<PanelSet> set;
  void OnEnable() override { set->HideAllBut(Owner()); }
};

}  // namespace platform
