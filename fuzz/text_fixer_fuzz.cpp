// The multi-line right-to-left fixer on any paragraph text, in a label of the fixed test metric:
// it finishes, and the same text fixed again gives the same lines.
#include <cstdint>
#include <stdexcept>
#include <string>

#include "localisation/TextFixer.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

struct World {
  platform::TestServices services;
  platform::Scene scene{services.Get()};
  platform::HeadlessRunner runner{scene, services.clock};
  platform::SceneObject& object = scene.CreateObject("paragraph");
  platform::Label& label = object.AddComponent<platform::Label>();
  scrappers::TextFixer& fixer = object.AddComponent<scrappers::TextFixer>();
  World() {
    object.SetSize({100, 2000});
    label.SetFontSize(20);
    fixer.myText = &label;
  }
  std::string Fix(const std::string& text) {
    services.log.lines.clear();
    fixer.EnterText = text;
    runner.RunFrames(1);
    return label.Text();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static World world;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string once = world.Fix(text);
  world.Fix("");
  if (world.Fix(text) != once) throw std::logic_error("fixing the same text twice gave different lines");
  return 0;
}
