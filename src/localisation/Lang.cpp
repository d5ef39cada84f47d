#include "localisation/Lang.h"

namespace scrappers {

namespace {
std::uint64_t version = 0;

std::shared_ptr<const Language>& Current() {
  static std::shared_ptr<const Language> current = std::make_shared<const Language>();
  return current;
}
}  // namespace

const Language& Lang() { return *Current(); }

void ReplaceLang(Language table) {
  Current() = std::make_shared<const Language>(std::move(table));
  ++version;
}

std::uint64_t LangVersion() { return version; }

void ResetLang() { ReplaceLang(Language{}); }

}  // namespace scrappers
