#include "platform/ui/Layout.h"

#include "platform/scene/Scene.h"
#include "platform/ui/FlowLayout.h"
#include "platform/ui/GrowsWithText.h"
#include "platform/ui/Label.h"
#include "platform/ui/LargeTextPlaces.h"
#include "platform/ui/ScrollView.h"

namespace platform {

namespace {

void Visit(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return;
  // Sizes first, from the outside in, so that every label below lays out in its final box.
  for (const auto& component : object.Components()) {
    if (auto* grows = ComponentAs<GrowsWithText>(*component)) grows->Apply();
    if (auto* flow = ComponentAs<FlowLayout>(*component)) flow->Arrange();
    if (auto* places = ComponentAs<LargeTextPlaces>(*component)) places->Apply();
    if (auto* label = ComponentAs<Label>(*component)) label->LineStarts();
  }
  for (const auto& child : object.Children()) Visit(*child);
  // A view places its content once the content has its size.
  for (const auto& component : object.Components())
    if (auto* view = ComponentAs<ScrollView>(*component)) view->Apply();
}

}  // namespace

void LayoutNow(Scene& scene) {
  for (const auto& root : scene.Roots()) Visit(*root);
}

}  // namespace platform
