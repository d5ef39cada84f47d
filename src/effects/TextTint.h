#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Label;
}  // namespace platform

namespace scrappers {

// Shows a button's caption white while the button's own interactable flag is set and grey
// otherwise, so that a button that cannot be pressed says so.
class TextTint final : public platform::ComponentOf<TextTint> {
 public:
  platform::Ref<platform::Button> BTN;
  platform::Ref<platform::Label> Child;

  void OnStart() override;
  void OnFrame() override;
};

}  // namespace scrappers
