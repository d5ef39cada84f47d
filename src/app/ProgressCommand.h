#pragma once

#include "app/Options.h"
#include "state/Content.h"

namespace scrappers::app {

// --export and --import: the progress file of the store's progress, done without starting the
// game. Prints what was done and returns 0; a file (or a stored record) with a fault returns 2
// and a file that cannot be written 1, with a message that says why; nothing is changed then.
int RunProgressCommand(const Options& options, const Content& content);

}  // namespace scrappers::app
