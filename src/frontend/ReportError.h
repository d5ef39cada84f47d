#pragma once

#include <string>

#include "platform/log/Log.h"

namespace frontend {

// An error of the front end's own, in the game's log, or on standard error when it has none.
inline void ReportError(platform::Log* log, const std::string& line) {
  if (log) {
    log->Error(line);
  } else {
    platform::StreamLog().Error(line);
  }
}

}  // namespace frontend
