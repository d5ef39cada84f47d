#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {

class Label;
class SceneObject;

// Shows how long until a component's delayed call of a name runs, as minutes and seconds: while
// one is pending, `hidden` makes way for `time`.
class CallCountdown final : public ComponentOf<CallCountdown> {
 public:
  Ref<Component> owner;
  std::string call;
  Ref<SceneObject> hidden;
  Ref<Label> time;

  void OnFrame() override;
};

}  // namespace platform
