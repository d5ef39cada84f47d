#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/loop/Routine.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class Label;
}

namespace scrappers {

// Shows a fixed Arabic text of several lines in reading order: each paragraph is shaped, the
// label wraps it, and its display lines are written back last line first.
class TextFixer final : public platform::ComponentOf<TextFixer> {
 public:
  static constexpr std::size_t kLines = 30;

  std::string EnterText;
  platform::Ref<platform::Label> myText;
  std::vector<std::string> Holder;
  // A paragraph that wraps to more lines than this takes as many more entries as it needs, so
  // that no line is lost.
  std::vector<std::string> FixedText = std::vector<std::string>(kLines);
  std::string TextHolder;
  std::int32_t startIndex = 0;
  std::int32_t endIndex = 0;
  std::int32_t length = 0;

  void OnFrame() override;

 private:
  platform::Routine Fix();
  // The size the label lays its lines at, before any shrinking: a new text size asks for new lines.
  float LaidSize(const platform::Label& label) const;

  // What the last fix was made of and gave; the same again gives the same result.
  struct Done {
    std::string source;
    std::string fontName;
    float size = 0;
    float width = 0;
    std::string result;
  };
  Done done_;
};

}  // namespace scrappers
