#pragma once

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Math.h"

namespace platform {

// A picture drawn over the object's rectangle, tinted by its colour. With no picture the
// rectangle is filled with the colour.
class Image final : public ComponentOf<Image> {
 public:
  Picture picture;
  Color color = Color::White();
  bool preserveAspect = false;
  // Corner radius of a plain colour fill, in the object's units.
  float cornerRadius = 0;
  // Catches presses, so that what lies beneath is not pressed through it.
  bool pressTarget = true;
};

// Children of this object are drawn only inside its rectangle.
class ClipRect final : public ComponentOf<ClipRect> {};

// A hidden object that is shown all at once later, as a reveal is: while its parent shows, the
// pictures under it are made ahead, so that it is drawn whole in the frame it appears in.
class DrawnAhead final : public ComponentOf<DrawnAhead> {};

}  // namespace platform
