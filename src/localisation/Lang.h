#pragma once

#include <cstdint>

#include "localisation/Language.h"

namespace scrappers {

// The current translation table, one for the whole process. It starts as the initial table and
// is replaced as a whole by each successful language load; readers read it every time they build
// a text and keep no reference to it.
const Language& Lang();
void ReplaceLang(Language table);
// Back to the initial table (a new run of the game, or a test).
void ResetLang();
// Changes with every replacement of the table, so that a screen can tell it has new texts.
std::uint64_t LangVersion();

}  // namespace scrappers
