/*
 * Answers a label's layout queries from a cache, which is refilled only when an input of the
 * layout differs from the copy stored beside the last result.
 */
#include "platform/ui/Label.h"

#include <stdexcept>

#include "platform/Services.h"
#include "platform/scene/SceneObject.h"

namespace platform {

const TextLines& Label::Lines() const {
  const Vec2 box = Owner().Size();
  Cache& c = cache_;
  if (c.text != text_ || c.font != font_ || c.size != size_ || c.minSize != minSize_ || c.box != box ||
      c.wrap != wrap) {
    TextLayout* layout = Engine().textLayout;
    if (!layout) throw std::logic_error("the scene has no text layout service");
    c.lines = layout->Lay({text_, font_, size_, box, wrap, minSize_});
    // The key is stored only after Lay returns, so if Lay throws, the old key still matches the
    // old lines.
    c.text = text_;
    c.font = font_;
    c.size = size_;
    c.minSize = minSize_;
    c.box = box;
    c.wrap = wrap;
  }
  return c.lines;
}

}  // namespace platform
