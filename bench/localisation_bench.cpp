// One frame of the multi-line Arabic text fixer on a three-paragraph text: the frame that cuts
// the lines anew, and the frames after it, which find nothing changed.
#include <benchmark/benchmark.h>

#include "localisation/TextFixer.h"
#include "platform/headless/HeadlessRunner.h"
#include "platform/headless/TestServices.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"

namespace {

const std::string kParagraphs =
    "جمع الخردة من كل زاوية في المدينة وابن منها روبوتا لا يقهر.\n"
    "افتح الصناديق واحصل على نقاط الترقية والجواهر والعملات لتقوية فريقك.\n"
    "كل روبوت يملك قوة نجمية خاصة تظهر عندما يصل إلى أعلى مستوى.";

// Body of both benchmarks below; the flag alone decides whether the fixer meets a new text in each
// timed frame or the same one throughout.
void FixerFrames(benchmark::State& state, bool changeEveryFrame) {
  platform::TestServices services;
  platform::Scene scene(services.Get());
  platform::HeadlessRunner runner(scene, services.clock);
  platform::SceneObject& object = scene.CreateObject("paragraph");
  object.SetSize({900, 1200});
  object.AddComponent<platform::Label>().SetFontSize(40);
  auto& fixer = object.AddComponent<scrappers::TextFixer>();
  fixer.EnterText = kParagraphs;
  // The first text is handled here, outside the timing, so the unchanged case measures repeat
  // frames only.
  runner.RunFrames(1);
  bool flip = false;
  for (auto _ : state) {
    // The flip makes each text differ from the one before: the first pass sets the paragraphs with
    // a trailing space, the second without, the third with it again. Building the string is part
    // of the time measured.
    if (changeEveryFrame) fixer.EnterText = (flip = !flip) ? kParagraphs + " " : kParagraphs;
    runner.RunFrames(1);
    // Emptied in every pass, so that logged lines cannot pile up over a long run.
    services.log.lines.clear();
  }
}

void BM_TextFixerFrameThatCutsTheLines(benchmark::State& state) { FixerFrames(state, true); }
void BM_TextFixerFrameWithNothingChanged(benchmark::State& state) { FixerFrames(state, false); }
BENCHMARK(BM_TextFixerFrameThatCutsTheLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TextFixerFrameWithNothingChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
