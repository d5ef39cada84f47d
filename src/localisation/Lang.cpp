/*
 * Holds the process-wide table and a counter that ReplaceLang, and ResetLang through it, advance
 * with each swap.
 */
#include "localisation/Lang.h"

namespace scrappers {

namespace {
std::uint64_t version = 0;

Language& Current() {
  static Language current;
  return current;
}
}  // namespace

const Language& Lang() { return Current(); }

void ReplaceLang(Language table) {
  Current() = std::move(table);
  ++version;
}

std::uint64_t LangVersion() { return version; }

void ResetLang() { ReplaceLang(Language{}); }

}  // namespace scrappers
