// Writes the manual page scrappers(6):   scrappers_manual OUT_FILE VERSION DATE
#include <cstdio>
#include <fstream>

#include "app/ManualPage.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fputs("Usage: scrappers_manual OUT_FILE VERSION DATE\n", stderr);
    return 2;
  }
  std::ofstream out(argv[1], std::ios::binary);
  out << scrappers::app::ManualPage(argv[2], argv[3]);
  // Closing flushes what is still buffered, so the test after it catches a failed open, a failed
  // write and a failed flush alike.
  out.close();
  if (!out) {
    std::fprintf(stderr, "scrappers_manual: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
