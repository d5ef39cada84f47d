#pragma once

#include "state/ContentLoader.h"

// The shipped content, loaded once for all benchmarks of a program.
inline const scrappers::Content& ShippedContent() {
  static const scrappers::Content content = scrappers::LoadContent(SCRAPPERS_DATA_DIR "/content");
  return content;
}
