#pragma once

#include <cstddef>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Listeners.h"

namespace platform {

class Label;
class SceneObject;

// A one-line text entry. The front end feeds it typed text; its label shows the text (right-to-left
// letters in display order), and the placeholder is shown while the text is empty.
class InputField final : public ComponentOf<InputField> {
 public:
  const std::string& Text() const { return text_; }
  void SetText(std::string text);
  // Appends typed text, cut to the character limit (in letters as a reader counts them, a
  // vowel sign with its consonant; 0 for none). A cut tells `onFull`.
  void Insert(std::string_view typed);
  // Removes the last character.
  void DeleteBackward();

  std::size_t characterLimit = 0;
  Listeners<> onFull;
  bool focused = false;
  Ref<Label> textLabel;
  Ref<SceneObject> placeholder;

  void OnCreate() override { Show(); }

 private:
  void Show();
  std::string text_;
};

}  // namespace platform
