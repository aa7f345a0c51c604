// assetgen: writes every data file the game loads into the data folder given on the command line.
//   assetgen DATA_DIR [--contact-sheet SHEET.png] [--zoom N] [--only Group,Group...]
// Groups are independent, so they run on two threads; each one's output depends only on its code.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <string>
#include <thread>
#include <vector>

#include "canvas.h"
#include "groups.h"

namespace {

struct Group {
  const char* name;
  void (*make)(const Out&);
};

#define ASSET_LIST_GROUP(Name) {#Name, &Make##Name},
const Group kGroups[] = {ASSET_GROUPS(ASSET_LIST_GROUP)};
#undef ASSET_LIST_GROUP

int Usage() {
  std::fprintf(stderr, "usage: assetgen DATA_DIR [--contact-sheet SHEET.png] [--zoom N] [--only Group,Group...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  std::string sheet, only;
  int zoom = 1;
  for (int i = 2; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--contact-sheet") && i + 1 < argc) sheet = argv[++i];
    else if (!std::strcmp(argv[i], "--zoom") && i + 1 < argc) zoom = std::max(1, std::atoi(argv[++i]));
    else if (!std::strcmp(argv[i], "--only") && i + 1 < argc) only = "," + std::string(argv[++i]) + ",";
    else return Usage();
  }
  std::vector<WrittenImage> images;
  std::mutex lock;
  Out out{argv[1], sheet.empty() ? nullptr : &images, &lock};

  std::vector<const Group*> todo;
  for (const Group& g : kGroups)
    if (only.empty() || only.find("," + std::string(g.name) + ",") != std::string::npos) todo.push_back(&g);

  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto worker = [&] {
    for (size_t i; (i = next++) < todo.size();) {
      try {
        todo[i]->make(out);
      } catch (const std::exception& e) {
        std::fprintf(stderr, "assetgen: %s: %s\n", todo[i]->name, e.what());
        failed = true;
      }
    }
  };
  std::thread helper(worker);
  worker();
  helper.join();
  if (failed) return 1;

  if (!sheet.empty()) {
    try {
      WriteContactSheet(images, sheet, zoom);
    } catch (const std::exception& e) {
      std::fprintf(stderr, "assetgen: contact sheet: %s\n", e.what());
      return 1;
    }
  }
  return 0;
}
