#pragma once

#include <string>

namespace scrappers {

// The default alphabet of each script, as the scene gives them to the game manager. Only the
// first 33 characters of each take part in choosing a nickname's font.
extern const std::u16string kAlphabetRU;
extern const std::u16string kAlphabetAR;
extern const std::u16string kAlphabetZH;
extern const std::u16string kAlphabetCN;
extern const std::u16string kAlphabetHI;

}  // namespace scrappers
