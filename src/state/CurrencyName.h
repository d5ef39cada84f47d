#pragma once

#include <string>

#include "localisation/Language.h"
#include "state/Currency.h"

namespace scrappers {

// The text that names a currency in the translation table.
inline const std::string Language::*CurrencyName(Currency currency) {
  switch (currency) {
    case Currency::Gems:
      return &Language::GEMS;
    case Currency::Stars:
      return &Language::BLING;
    case Currency::Coins:
      break;
  }
  return &Language::COINS;
}

}  // namespace scrappers
