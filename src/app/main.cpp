// Until the game scene exists this starts a small demo scene in the headless runner.
#include <cstdio>

#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/loop/Routine.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

class Countdown : public platform::ComponentOf<Countdown> {
 public:
  platform::Ref<platform::Label> label;
  void OnStart() override { StartRoutine("count", Count()); }

 private:
  platform::Routine Count() {
    for (int i = 3; i > 0; --i) {
      label->SetText("Opening in " + std::to_string(i));
      std::printf("%s\n", label->Text().c_str());
      co_await platform::WaitSeconds{1};
    }
    std::printf("Scrappers: the box is open.\n");
  }
};

}  // namespace

int main() {
  platform::TestServices services;
  platform::Scene scene(services.Get());
  auto& label = scene.CreateObject("caption").AddComponent<platform::Label>();
  scene.CreateObject("countdown").AddComponent<Countdown>().label = &label;
  platform::HeadlessRunner runner(scene, services.clock);
  runner.RunSeconds(3.5);
  return 0;
}
