#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Math.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class MirroredRow;
class SceneObject;
}  // namespace platform

namespace scrappers {

// Makes the scrolling pages settle on a page. It sits on the scrolled content, whose children
// are the pages: while the pointer is held it follows the scroll bar, once released it eases
// the bar to the page that was current, and a navigation button moves the view to its page.
// The current page's label in the bar is coloured. Where the content is a row mirrored for
// right-to-left text, page 0 lies at the right end, and the same page stays in view as the row
// turns.
class swipe final : public platform::ComponentOf<swipe> {
 public:
  // [0]: the other pages' labels; [1]: the current page's label.
  std::vector<platform::Color> colors;
  // The view's scroll bar; its value, 0 to 1, is the scroll position.
  platform::Ref<platform::SceneObject> scrollbar;
  // The label bar: its child i carries the label of page i.
  platform::Ref<platform::SceneObject> imageContent;
  // The content's mirror for right-to-left text, if it has one.
  platform::Ref<platform::MirroredRow> row;

  float scroll_pos = 0;
  std::vector<float> pos;
  bool runIt = false;
  float time = 0;
  platform::Ref<platform::Button> takeTheBtn;
  std::int32_t btnNumber = 0;

  void OnFrame() override;
  // Every navigation button calls it with itself; its page is its place among its siblings.
  void WhichBtnClicked(platform::Button& btn);
  void GecisiDuzenle(float distance, const std::vector<float>& pos, platform::Button& btn);

  // The page whose window holds the remembered position, if any.
  std::optional<std::size_t> CurrentPage() const;

 private:
  float Distance() const;
  void Unmark();
  void FollowMirror();

  // The button marked "clicked" by the last press, and the name it had before.
  platform::Ref<platform::SceneObject> marked_;
  std::string markedName_;
  bool mirrored_ = false;
};

}  // namespace scrappers
