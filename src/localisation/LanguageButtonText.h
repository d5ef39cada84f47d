#pragma once

#include "platform/scene/Component.h"

namespace scrappers {

// The language button's caption: the stored language code whenever the button is shown, as
// each press writes it after.
class LanguageButtonText final : public platform::ComponentOf<LanguageButtonText> {
 public:
  void OnEnable() override;
};

}  // namespace scrappers
