// The no-connection notice and the pages the game opens outside itself.
#include "platform/Services.h"
#include "platform/http/WebRequest.h"
#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/system/Browser.h"
#include "state/GameManager.h"

namespace scrappers {

platform::Routine GameManager::InternetVerification() {
  while (true) {
    // Only the status counts, so not a byte of the answer is read.
    const std::shared_ptr<platform::WebRequest> probe = Engine().http->Get(url, 0);
    co_await platform::WaitFinished{probe};
    // Only a plain 200 counts: anything else, or no answer at all, means no connection.
    const bool connected = probe->Status() == 200;
    Engine().log->Info(connected ? "Internet disponible" : "Internet indisponible");
    Disconnection->SetActive(!connected);
    co_await platform::WaitSeconds{20};
  }
}

void GameManager::Rate() { Engine().browser->Open(RateAddress); }

void GameManager::Policy() { Engine().browser->Open(PolicyAddress); }

void GameManager::Terms() { Engine().browser->Open(TermsAddress); }

}  // namespace scrappers
