#pragma once

#include <cstdint>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "state/BoxesSO.h"

namespace platform {
class Image;
class Label;
class TextOutline;
class TextShadow;
}  // namespace platform

namespace scrappers {

class OpenScript;

// The label of a box offer: "FREE" until it is bought, then "Claimed", in the current language.
class BoxPrefabData final : public platform::ComponentOf<BoxPrefabData> {
 public:
  platform::Ref<platform::Image> BoxImage;
  platform::Ref<OpenScript> OS;
  platform::Ref<platform::Label> GetText;
  platform::Ref<platform::TextShadow> GetTextShadow;
  platform::Ref<platform::TextOutline> GetTextOutline;
  BoxesSO CurrentBox;
  bool isBought = false;

  void OnFrame() override { Write(); }
  // Writes the label when it would read differently; the language controller calls it too, in
  // the frame a language arrives.
  void Write();

 private:
  bool written_ = false;
  bool shownBought_ = false;
  std::uint64_t texts_ = 0;
};

}  // namespace scrappers
