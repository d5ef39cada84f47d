#pragma once

// A chance is a percentage: it succeeds when it is greater than a draw of 0 to 99.
namespace scrappers {

inline bool ChanceSucceeds(float chance, int draw) { return chance > static_cast<float>(draw); }

// Of the hundred draws, how many a chance beats: its exact odds, in hundredths.
inline int SuccessesInHundred(float chance) {
  int successes = 0;
  for (int draw = 0; draw < 100; ++draw) successes += ChanceSucceeds(chance, draw) ? 1 : 0;
  return successes;
}

}  // namespace scrappers
