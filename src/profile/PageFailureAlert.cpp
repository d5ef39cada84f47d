#include "profile/PageFailureAlert.h"

#include "localisation/Lang.h"
#include "localisation/ShapeForDisplay.h"
#include "platform/Services.h"
#include "platform/system/Browser.h"
#include "state/GameManager.h"

namespace scrappers {

void PageFailureAlert::OnFrame() {
  for (const std::string& address : Engine().browser->TakeFailures())
    // The address stays as it is, on its own line: shaping would turn a Latin address around.
    GM->Alert(ShapeForDisplay(*Engine().store, Lang().BROWSER_FAILED) + "\n" + address);
}

}  // namespace scrappers
