/*
 * Writes diagnostic lines to a C stream and searches recorded ones by exact text.
 */
#include "platform/log/Log.h"

namespace platform {

void StreamLog::Info(std::string_view text) {
  // The precision argument bounds the read, because a string_view need not end in a null byte.
  if (showInfo_) std::fprintf(out_, "info: %.*s\n", static_cast<int>(text.size()), text.data());
}

void StreamLog::Error(std::string_view text) {
  std::fprintf(out_, "error: %.*s\n", static_cast<int>(text.size()), text.data());
  // Flushed so that an error is not left in the stream's buffer.
  std::fflush(out_);
}

bool RecordingLog::Has(std::string_view text) const {
  for (const Line& line : lines)
    if (line.text == text) return true;
  return false;
}

std::vector<std::string> RecordingLog::Errors() const {
  std::vector<std::string> out;
  for (const Line& line : lines)
    if (line.error) out.push_back(line.text);
  return out;
}

}  // namespace platform
