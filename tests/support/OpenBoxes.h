#pragma once

#include <cstdint>

#include "boxes/OpenScript.h"
#include "platform/scene/SceneObject.h"

namespace scrappers::testing {

// A box bought and opened to the end by the steps its panels' buttons invoke, one after the
// other without frames between them.
inline void OpenToTheEnd(OpenScript& os, std::int32_t kind) {
  os.OpenBox(kind);
  os.MoneyPage();
  os.ScrapperPage();
  while (os.OpenPanel->ActiveSelf()) os.GetScrapperPoint();
}

}  // namespace scrappers::testing
