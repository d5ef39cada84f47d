// Serves the local answers of the tests on 127.0.0.1 for a script: prints the server's address
// on a line, then answers until its standard input closes.
#include <iostream>
#include <string>

#include "support/LocalHttpServer.h"

int main() {
  support::LocalHttpServer server({{"/", {200, "up\n", "", {}}}});
  std::cout << server.Url("/") << std::endl;
  for (std::string line; std::getline(std::cin, line);) {
  }
  return 0;
}
