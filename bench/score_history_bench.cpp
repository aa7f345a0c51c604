// Score history speed: reading and sorting a 100 000-record "scores.dat",
// then the CPU cost of one history-screen frame drawn from it (the recording
// drawing layer, so only our own work is timed). Goals on the development
// machine: the load under 0.5 s, a frame under 2 ms.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "framework/score_file.h"
#include "framework/score_graph.h"
#include "framework/tables.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

using namespace fw;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {
double Ms(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double, std::milli>(b - a).count(); }

// 100 000 records, newest first, in `groups` game types taken in turn.
void WriteHistory(const fs::path& file, int groups) {
  std::ofstream out(file, std::ios::binary);
  for (int i = 0; i < 100000; ++i) {
    int g = i % groups;
    out << (i * 7919) % 250000 << "|Player " << i % 97 << "|" << (i % 3) << "|" << (740000000000LL - i) << "|"
        << g % 4 << "|" << (g / 4) % 4 << "|" << (g / 16 == 0 ? 0 : 4 + g / 16) << "|0\r\n";
    for (int k = 1; k <= 30; ++k) out << (k == 1 ? "" : "|") << (i + k) % 1000;
    out << "\r\n";
  }
}

void Run(const fs::path& root, int groups) {
  fs::path file = root / "Files" / "249" / "scores.dat";
  WriteHistory(file, groups);
  platform::ClearList(Highscores);
  auto t0 = Clock::now();
  LoadScores();
  auto t1 = Clock::now();
  int count = platform::CountList(Highscores);

  mx = 960 + 200;  // hovering a graph column: the details panel is drawn too
  my = 500;
  HoldMe = fscroll = 0;
  auto t2 = Clock::now();
  Graph(320, 0, 0, 0);  // the first frame prunes the group shown
  auto t3 = Clock::now();
  const int frames = 2000;
  for (int f = 0; f < frames; ++f) {
    DrawCount[1] = 0;
    Graph(320, 0, 0, 0);
  }
  auto t4 = Clock::now();
  std::printf("%3d groups: load+sort %d records %.1f ms; first frame (prunes to %d) %.3f ms; frame %.4f ms\n",
              groups, count, Ms(t0, t1), platform::CountList(Highscores), Ms(t2, t3), Ms(t3, t4) / frames);
}
}  // namespace

int main() {
  fs::path root = fs::temp_directory_path() / ("voltrick_scorebench_" + std::to_string(::getpid()));
  fs::create_directories(root / "Files" / "249");
  platform::SetProgramFolder(root);
  platform::ChangeDir("Files/249/");
  auto& g = platform::testing::UseRecordingGraphics();
  platform::testing::UseScriptedInput();
  platform::Graphics(1280, 960);
  platform::SetVirtualResolution(1280, 960);
  g.FakeImage("icons.png", 1024, 16);
  g.FakeImage("badges.png", 1024, 64);
  CommonIconsF = platform::LoadAnimImage("icons.png", 16, 16, 0, 64, 3);
  BadgeIcons = platform::LoadAnimImage("badges.png", 64, 64, 0, 16, 3);
  Font[1] = platform::LoadImageFont("Main.ttf", 24);
  Font[3] = platform::LoadImageFont("Main.ttf", 16);
  JScrw = 1280;
  JScrh = 960;
  DrawMax[1] = 50000;
  GameBadges = 16;
  for (int groups : {128, 1, 128, 1}) {
    g.Clear();
    Run(root, groups);
  }
  platform::ClearList(Highscores);
  fs::remove_all(root);
  return 0;
}
