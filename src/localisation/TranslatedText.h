#pragma once

#include <cstdint>
#include <string>

#include "localisation/Language.h"
#include "platform/scene/Component.h"

namespace scrappers {

// Shows one text of the translation table on the label of its object, written again whenever a
// language's texts arrive (shaped for Arabic, and laid out in reading order on a paragraph's
// label). For captions that no other component writes.
class TranslatedText final : public platform::ComponentOf<TranslatedText> {
 public:
  const std::string Language::* text = nullptr;

  // Written already as it starts, so that what lays itself out by the text finds it in its
  // first frame, and again by the language controller in the frame a language arrives.
  void OnStart() override { Write(); }
  void OnFrame() override { Write(); }
  // Writes the text when the language changed since it was last written.
  void Write();

 private:
  std::uint64_t texts_ = 0;
  bool written_ = false;
};

}  // namespace scrappers
