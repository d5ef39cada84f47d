/*
 * Moves and resizes registered objects between two recorded layouts as the text size changes,
 * working in unmirrored places and turning x round only when it is written.
 */
#include "platform/ui/LargeTextPlaces.h"

#include <algorithm>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/TextSizeSetting.h"
#include "platform/ui/Image.h"
#include "platform/ui/MirroredRow.h"

namespace platform {

namespace {

bool Mirrored(const SceneObject& object) {
  const MirroredRow* row = object.Parent() ? object.Parent()->GetComponent<MirroredRow>() : nullptr;
  return row && row->Mirrored();
}

}  // namespace

void LargeTextPlaces::Add(SceneObject& object, Vec2 at, Vec2 size) {
  const Image* image = object.GetComponent<Image>();
  Vec3 usualAt = object.LocalPosition();
  // Undoes the row's mirroring, so that a child now at x -80 is recorded at 80, on the same side
  // as `at`.
  if (Mirrored(object)) usualAt.x = -usualAt.x;
  places_.push_back({&object, usualAt, object.Size(), image ? image->cornerRadius : 0, at, size});
  factor_ = 0;  // placed at the next frame
}

void LargeTextPlaces::Apply() {
  const float factor = GetScene().TextSize().Factor();
  // A row that turns at an unchanged factor negates its children's x itself, so nothing has to be
  // placed again here.
  if (factor == factor_) return;
  factor_ = factor;
  constexpr float kLargest = static_cast<float>(TextSizeSetting::kPercents.back()) / 100;
  // If the largest factor were 2, a factor of 1.5 would give t 0.5, and a width going from 100 to
  // 140 would be 120; factors below 1 keep the usual layout.
  const float t = std::clamp((factor - 1) / (kLargest - 1), 0.0f, 1.0f);
  const auto between = [t](float usual, float large) { return usual + (large - usual) * t; };
  for (const Place& p : places_) {
    if (!p.object) continue;
    const float x = between(p.usualAt.x, p.at.x);
    p.object->SetLocalPosition({Mirrored(*p.object) ? -x : x, between(p.usualAt.y, p.at.y), p.usualAt.z});
    const Vec2 size{between(p.usualSize.x, p.size.x), between(p.usualSize.y, p.size.y)};
    p.object->SetSize(size);
    if (auto* image = p.object->GetComponent<Image>(); image && p.usualSize.x > 0 && p.usualSize.y > 0)
      image->cornerRadius = p.usualRadius * std::min(size.x / p.usualSize.x, size.y / p.usualSize.y);
  }
}

}  // namespace platform
