// Helpers of the game's tests: a fixed clock, a chosen virtual screen and
// variant, and a replay of the shared generator from a saved state, so that a
// test can work out what a maker should have drawn.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "framework/tables.h"
#include "game/tables.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/random.h"

namespace gametest {

// Draws from its own copy of the generator state, leaving the shared one alone.
class Replay {
 public:
  explicit Replay(int state) : state_(state) {}
  static Replay FromSeed(int seed) {
    const int keep = platform::RndSeed();
    platform::SeedRnd(seed);
    Replay r(platform::RndSeed());
    platform::SeedRnd(keep);
    return r;
  }
  int Rand(int a, int b) { return Run<int>([&] { return platform::Rand(a, b); }); }
  double Rnd(double a, double b) { return Run<double>([&] { return platform::Rnd(a, b); }); }
  void Skip(int draws) {
    for (int i = 0; i < draws; ++i) Rand(0, 1);
  }
  int state() const { return state_; }

 private:
  template <class V, class F>
  V Run(F f) {
    const int keep = platform::RndSeed();
    platform::SeedRnd(state_);
    auto v = f();
    state_ = platform::RndSeed();
    platform::SeedRnd(keep);
    return v;
  }
  int state_;
};

// A game's world on a chosen screen with a fixed clock, in a temporary program
// folder whose "Files/249/" is the current folder; restores the clock.
class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("voltrick_game_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Files" / "249");
    platform::SetProgramFolder(root);
    ASSERT_TRUE(platform::ChangeDir("Files/249"));
    platform::SetClockSource(&clock);
    Screen(1280, 960);
    fw::GameFlags = 0;
    fw::GameMode = 0;
    fw::GameLevel = 0;
    fw::gamespeed = 0.7f;  // the normal speed: effects play at the rate asked for
  }
  void TearDown() override {
    platform::SetClockSource(nullptr);
    std::filesystem::remove_all(root);
  }
  // The spawn pace of a one-player "Calm" game before its first spawn.
  static void CalmSpawns() {
    game::badtick = 300;
    game::badtickto = 600;
    game::badtickrelease = 2;
    game::badtype = 1;
    game::badtypetick = 10;
    game::badtickreset = 10;
    game::BadGrow = 40;
    game::Bosses = 1;
    game::TooEarly = 4;
  }
  static void Screen(int w, int h) {
    fw::JScrw = w;
    fw::JScrh = h;
  }
  platform::ManualClock clock;
  std::filesystem::path root;
};

}  // namespace gametest
