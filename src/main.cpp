#include <cstdio>
#include <cstdlib>
#include <exception>
#include <random>

#include "shell/ApplicationMain.h"

int main() {
  // Every random choice of the game draws from rand(); a new game each run.
  std::srand(std::random_device{}());
  try {
    quillfen::ApplicationMain::main();
  } catch (const std::exception& error) {
    std::printf("Error : %s\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
