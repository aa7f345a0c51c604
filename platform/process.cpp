// Process end and memory figures.
#include "platform/process.h"

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace platform {
namespace {
std::function<void()> endHandler;
}

void SetEndHandler(std::function<void()> handler) { endHandler = std::move(handler); }

void End() {
  if (endHandler) {
    endHandler();
    return;
  }
  std::fflush(nullptr);
  std::exit(0);
}

int GCCollect() { return 0; }

int GCMemAlloced() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<int>(resident * sysconf(_SC_PAGESIZE));
}

}  // namespace platform
