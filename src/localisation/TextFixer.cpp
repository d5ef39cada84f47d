/*
 * Has a label wrap shaped Arabic text and then writes the wrapped lines back in reverse order.
 * Shaped text is in display order, so the first line the label wraps holds the end of the
 * paragraph. OnFrame compares the label with the last result and, on a difference, splits the text
 * into paragraphs and starts Fix, which uses the label itself to measure each one.
 */
#include "localisation/TextFixer.h"

#include "platform/Services.h"
#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/shaper/ArabicShaper.h"
#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"

namespace scrappers {

namespace {

// Starts with one piece, so an empty text gives one empty paragraph, and two line feeds in a row
// give an empty one between them.
std::vector<std::string> SplitAtLineFeeds(const std::string& text) {
  std::vector<std::string> pieces(1);
  for (const char c : text) {
    if (c == '\n') {
      pieces.emplace_back();
    } else {
      pieces.back() += c;
    }
  }
  return pieces;
}

}  // namespace

float TextFixer::LaidSize(const platform::Label& label) const {
  return label.FontSize() * GetScene().TextSize().Factor();
}

void TextFixer::OnFrame() {
  myText = Owner().GetComponent<platform::Label>();
  if (!myText) return;
  const platform::Label& label = *myText;
  // The result depends only on the text and the label's font, size and width: while none of
  // them changed and the label still shows the result, there is nothing to redo.
  if (label.Text() == done_.result && EnterText == done_.source && label.GetFont().name == done_.fontName &&
      LaidSize(label) == done_.size && Owner().Size().x == done_.width)
    return;
  Holder = SplitAtLineFeeds(EnterText);
  StartRoutine("Fix", Fix());
}

platform::Routine TextFixer::Fix() {
  platform::Label& label = *myText;
  TextHolder.clear();
  for (const std::string& paragraph : Holder) {
    label.SetText(platform::ShapeArabic(paragraph, {.keepDiacritics = false, .hinduDigits = false}));
    // The line starts read below belong to this paragraph only once it has been laid out, so the
    // layout cannot wait for the frame's own.
    platform::LayoutNow(GetScene());
    FixedText.assign(kLines, std::string());
    const std::string& shaped = label.Text();
    const std::vector<int>& starts = label.LineStarts();
    if (starts.size() > FixedText.size()) FixedText.resize(starts.size());
    for (std::size_t k = 0; k < starts.size(); ++k) {
      startIndex = starts[k];
      // The last line has no next start and runs to the end of the text: starts 0 and 12 in 20
      // bytes give lengths 12 and 8.
      endIndex = k + 1 < starts.size() ? starts[k + 1] : static_cast<std::int32_t>(shaped.size());
      length = endIndex - startIndex;
      FixedText[k] = shaped.substr(static_cast<std::size_t>(startIndex), static_cast<std::size_t>(length));
      Engine().log->Info(FixedText[k]);
    }
    label.SetText("");
    // The test comes before the decrement, so the unsigned index stops after 0. Unused entries are
    // empty and skipped, and so is a blank paragraph.
    for (std::size_t k = FixedText.size(); k-- > 0;)
      if (!FixedText[k].empty() && FixedText[k] != "\n") TextHolder += FixedText[k] + "\n";
  }
  label.SetText(TextHolder);
  // Kept after the label is written, so that OnFrame finds its own result there and does not start
  // again.
  done_ = {EnterText, label.GetFont().name, LaidSize(label), Owner().Size().x, TextHolder};
  co_await platform::WaitEndOfFrame{};
}

}  // namespace scrappers
