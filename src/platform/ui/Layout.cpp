#include "platform/ui/Layout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

void Visit(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  for (const auto& component : object.Components()) {
    if (auto* view = ComponentAs<ScrollView>(*component)) view->Apply();
    if (auto* label = ComponentAs<Label>(*component)) label->LineStarts();
  }
  for (const auto& child : object.Children()) Visit(*child);
}

}  // namespace

void LayoutNow(Scene& scene) {
  for (const auto& root : scene.Roots()) Visit(*root);
}

}  // namespace platform
