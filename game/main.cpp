// The program's entry point.
#include <cstdio>

int main() {
  std::puts("Voltrick: the game's start-up is not built yet.");
  return 0;
}
