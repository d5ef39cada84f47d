/*
 * Lays the text out on demand and keeps the result, so repeated queries cost only a comparison of
 * the inputs.
 */
#include "platform/ui/Label.h"

#include <stdexcept>

#include "platform/Services.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace platform {

const TextLines& Label::Lines() const {
  const Vec2 box = Owner().Size();
  const float factor = GetScene().TextSize().Factor();
  Cache& c = cache_;
  if (c.text != text_ || c.font != font_ || c.size != size_ || c.minSize != minSize_ || c.box != box ||
      c.wrap != wrap || c.factor != factor) {
    TextLayout* layout = Engine().textLayout;
    if (!layout) throw std::logic_error("the scene has no text layout service");
    // This pass runs at the 100% size, and the size it ends at is the floor for the enlarged pass:
    // 40 shrunk to 30 here, at factor 1.5, starts again from 60 and stops at 30.
    c.lines = layout->Lay({text_, font_, size_, box, wrap, minSize_});
    // Larger text gives back what its box cannot hold, down to the size it had at 100%.
    if (factor > 1) c.lines = layout->Lay({text_, font_, size_ * factor, box, wrap, c.lines.size});
    c.text = text_;
    c.font = font_;
    c.size = size_;
    c.minSize = minSize_;
    c.box = box;
    c.wrap = wrap;
    c.factor = factor;
  }
  return c.lines;
}

}  // namespace platform
