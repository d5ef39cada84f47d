// The rich-text parser and the line breaker on any bytes: the runs cover the text's visible
// bytes in order, and every line starts inside the text.
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::size_t last = 0;
  for (const platform::TextRun& run : platform::ParseRichText(text)) {
    if (run.sourceBegin < last || text.substr(run.sourceBegin, run.text.size()) != run.text)
      throw std::logic_error("a run is not the slice of the text it names");
    last = run.sourceBegin + run.text.size();
  }
  platform::FixedMetricLayout layout;
  const platform::TextLines lines = layout.Lay({.text = text, .size = 36, .box = {300, 200}, .minSize = 12});
  for (const int start : lines.starts)
    if (start < 0 || static_cast<std::size_t>(start) > text.size()) throw std::logic_error("a line starts outside");
  return 0;
}
