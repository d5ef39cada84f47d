// Shaping one Arabic paragraph the way every label is shaped after a language change:
// diacritics dropped, Hindu digits on.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Utf8.h"

namespace {

// 200 characters, a third of them diacritics, with digits and a mirrored tag.
const std::string kParagraph =
    "افْتَحْ الصَّنَادِيقَ كُلَّ يَوْمٍ وَاجْمَعْ 68 مُقَاتِلًا آلِيًّا مِنَ الخُرْدَةِ، ثُمَّ طَوِّرْ كُلَّ مُقَاتِلٍ حَتَّى "
    "المُسْتَوَى 11 لِتَرْبَحَ >color=yellow<قُوَّةَ النَّجْمِ>/color< فِي 12 دَوْرٍ";

void BM_ShapeArabicParagraph(benchmark::State& state) {
  const platform::ShapeOptions options{.keepDiacritics = false, .hinduDigits = true};
  for (auto _ : state) benchmark::DoNotOptimize(platform::ShapeArabic(kParagraph, options));
  state.counters["characters"] = static_cast<double>(platform::utf8::Decode(kParagraph).size());
}
BENCHMARK(BM_ShapeArabicParagraph)->Unit(benchmark::kMicrosecond);

}  // namespace
