#pragma once

#include <string>

#include "platform/scene/Assets.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Label;
}

namespace scrappers {

// Gathers the five script fonts from the scene's font holder objects when it starts.
class FontChanger final : public platform::ComponentOf<FontChanger> {
 public:
  platform::Font AR;
  platform::Font RU;
  platform::Font EN;
  platform::Font ZH;
  platform::Font HI;
  platform::Ref<platform::Label> CurrentText;
  std::string arabicText;

  void OnStart() override;
};

}  // namespace scrappers
