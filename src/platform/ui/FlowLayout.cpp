/*
 * Arranging gathers the shown children, cuts them into rows, then sets the owner's height and
 * places the children about its centre. Rows hold indices into the gathered list, so each call
 * rebuilds both. The height must be known before placing, since the first row hangs from the top
 * edge.
 */
#include "platform/ui/FlowLayout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/scene/SceneObject.h"
#include "platform/ui/GrowsWithText.h"

namespace platform {

void FlowLayout::Arrange() {
  SceneObject& owner = Owner();
  std::vector<SceneObject*>& shown = shown_;
  shown.clear();
  const auto take = [&shown](SceneObject& child) {
    if (!child.ActiveSelf()) return;
    // Text growth comes before the nested flow, which wraps by the grown sizes; both must finish
    // before this child's size is read.
    if (auto* grows = child.GetComponent<GrowsWithText>()) grows->Apply();
    if (auto* flow = child.GetComponent<FlowLayout>()) flow->Arrange();
    shown.push_back(&child);
  };
  if (order.empty()) {
    for (const auto& child : owner.Children()) take(*child);
  } else {
    for (const Ref<SceneObject>& child : order)
      if (child && child->Parent() == &owner) take(*child);
  }
  const float width = owner.Size().x;
  // How many cells of that width a row holds.
  const auto fit = [&](float cell) { return std::max(1.0f, std::floor((width + gap) / (cell + gap))); };
  std::vector<Row>& rows = rows_;
  rows.clear();
  for (std::size_t i = 0; i < shown.size();) {
    const float cell = shown[i]->Size().x;
    // The last cell needs no gap after it: width 320, cells of 100 and gap 10 give 330 / 110 = 3.
    const auto columns = static_cast<std::size_t>(fit(cell));
    float used = cell;
    Row row{i, i + 1, shown[i]->Size().y};
    while (row.end < shown.size() && row.end - row.first < columns &&
           used + gap + shown[row.end]->Size().x <= width) {
      used += gap + shown[row.end]->Size().x;
      row.height = std::max(row.height, shown[row.end]->Size().y);
      ++row.end;
    }
    rows.push_back(row);
    i = row.end;
  }
  float height = 2 * margin;
  for (const Row& row : rows) height += row.height;
  if (!rows.empty()) height += gap * static_cast<float>(rows.size() - 1);
  owner.SetSize({width, height});
  float top = height / 2 - margin;
  for (const Row& row : rows) {
    const float cell = shown[row.first]->Size().x;
    // Two such cells start at -160 as part of a full row of three, or at -105 when short rows are
    // centred.
    const float columns = centresShortRows ? static_cast<float>(row.end - row.first) : fit(cell);
    float left = -(columns * cell + (columns - 1) * gap) / 2;
    for (std::size_t i = row.first; i < row.end; ++i) {
      SceneObject& child = *shown[i];
      const Vec3 at = child.LocalPosition();
      const float x = left + child.Size().x / 2;
      child.SetLocalPosition({rightToLeft ? -x : x, top - row.height / 2, at.z});
      left += child.Size().x + gap;
    }
    top -= row.height + gap;
  }
}

}  // namespace platform
