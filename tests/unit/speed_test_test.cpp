// The engine speed test against a simulated machine: each presented frame
// costs a time that depends on the sprites drawn, so the frame service's own
// measurement gives the rates; the budgets, the fallback to slow-system mode
// and the log lines follow from them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "frame_fixture.h"
#include "framework/frame_service.h"
#include "framework/speed_test.h"

using namespace fw;
using namespace fwtest;

namespace {

class SpeedTest : public FrameTest {
 protected:
  // frameMs(sprites) is how long a frame of that many sprites takes to the
  // measurement; at least the 15 ms of the wait.
  void Machine(std::function<int(int)> frameMs) {
    gfx.onFlip = [this, frameMs] {
      int sprites = 0;
      for (const DrawRecord& r : gfx.log)
        if (r.kind == DrawRecord::Image && r.image == CommonIcons) ++sprites;
      gfx.Clear();
      clock.now += frameMs(sprites - 1) - 15;  // the frame's N; the wait already took 15
      steps.push_back(sprites - 1);
    };
  }
  // Holds 60 frames a second (16 ms) up to `limit` sprites, far too slow beyond.
  void HoldsUpTo(int limit) {
    Machine([limit](int n) { return n <= limit ? 16 : 1001; });
  }
  std::vector<int> steps;  // N of every presented frame
};

TEST_F(SpeedTest, ResultsByBestCount) {
  struct Case { int limit, main, glow, particles, fps, slow; bool overwritten; };
  const Case cases[] = {
      {500, 1000, 500, 250, 30, 1, true},     // the step of 1000 already misses: best 0
      {2000, 1000, 800, 400, 30, 1, true},
      {2500, 1000, 1000, 500, 60, 0, false},
      {20000, 8000, 8000, 4000, 60, 0, false},
  };
  for (const Case& c : cases) {
    Options[7] = 0;
    HoldsUpTo(c.limit);
    AimFor(60, 2);
    EXPECT_EQ(DrawMax[1], c.main) << c.limit;
    EXPECT_EQ(DrawMax[2], c.glow) << c.limit;
    EXPECT_EQ(DrawMax[3], c.particles) << c.limit;
    EXPECT_EQ(UseFPS, c.fps) << c.limit;
    EXPECT_EQ(Options[7], c.slow) << c.limit;
    EXPECT_EQ(DebugMode, 0);
  }
  auto log = Log();
  int overwritten = 0;
  for (auto& l : log) overwritten += l == "Settings Overwritten, Set to Default Lower Limits at 30fps.";
  EXPECT_EQ(overwritten, 2);
}

TEST_F(SpeedTest, LogLinesOfAFallback) {
  HoldsUpTo(2000);
  AimFor(60, 2);
  EXPECT_EQ(Log(), (std::vector<std::string>{"Starting Engine Test", "Aiming for 60,2", "Test Complete", "",
                                             "Engine Test Results", "",
                                             "\tMaximum Sprites Allowed for 60 Frames Per Second",
                                             "\tMain sprites : 800", "\tGlowy Sprites : 800",
                                             "\tParticles : 400", "",
                                             "Settings Overwritten, Set to Default Lower Limits at 30fps.",
                                             ""}));
}

TEST_F(SpeedTest, StepsOfEightFramesUntilTheFirstMissAboveTheRunIn) {
  HoldsUpTo(2000);
  AimFor(60, 2);
  ASSERT_EQ(steps.size(), 5u * 8);  // 500, 1000, 1500, 2000, then 2500 misses
  for (size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], 500 * int(i / 8 + 1)) << i;
}

TEST_F(SpeedTest, MissedRunInIsIgnored) {
  Machine([](int n) { return n == 500 ? 1001 : n <= 3000 ? 16 : 1001; });
  AimFor(60, 2);
  EXPECT_EQ(DrawMax[1], 1200);
  EXPECT_EQ(UseFPS, 60);
}

TEST_F(SpeedTest, RateOfExactlyTargetMinusTwoHoldsAndEnds) {
  Machine([](int n) { return n < 3000 ? 16 : 17; });  // 17 ms settles at 58
  AimFor(60, 2);
  EXPECT_EQ(FramesPerSec, 58);
  EXPECT_EQ(DrawMax[1], 1200);
  EXPECT_EQ(DrawMax[2], 1200);
  EXPECT_EQ(DrawMax[3], 600);
  EXPECT_EQ(steps.back(), 3000);
}

TEST_F(SpeedTest, SlowSystemAimsFor30AndAlwaysSaysSo) {
  Options[7] = 1;
  HoldsUpTo(20000);
  AimFor(60, 2);
  EXPECT_EQ(UseFPS, 30);
  EXPECT_EQ(Options[7], 1);
  EXPECT_EQ(DrawMax[1], 8000);
  auto log = Log();
  ASSERT_GE(log.size(), 7u);
  EXPECT_EQ(log[1], "Aiming for 30,2");
  EXPECT_EQ(log[6], "\tMaximum Sprites Allowed for 30 Frames Per Second");
  EXPECT_EQ(log[log.size() - 2], "Settings Overwritten, Set to Default Lower Limits at 30fps.");
}

TEST_F(SpeedTest, FrameOfTheTest) {
  HoldsUpTo(500);
  std::vector<DrawRecord> first;
  gfx.onFlip = [&] {
    if (first.empty()) first = gfx.log;
    gfx.Clear();
    clock.now += 986;
  };
  AimFor(60, 2);
  int stripes = 0, sprites = 0, logos = 0;
  for (const DrawRecord& r : first) {
    if (r.kind == DrawRecord::Rect && r.rotation == -45) {
      ++stripes;
      EXPECT_EQ(r.b, 50 + (stripes) / 2);
    }
    if (r.kind == DrawRecord::Image && r.image == CommonIcons) {
      ++sprites;
      EXPECT_EQ(r.alpha, 0);
      EXPECT_EQ(r.sx, 2);
      EXPECT_GE(r.x, 1);
      EXPECT_LE(r.x, 1280);
      EXPECT_GE(r.rotation, 1);
      EXPECT_LE(r.rotation, 360);
    }
    if (r.kind == DrawRecord::Image && (r.image == logo || r.image == TavruneLogo)) {
      ++logos;
      EXPECT_EQ(r.sx, 1.5f);
    }
  }
  EXPECT_EQ(stripes, 97);
  EXPECT_EQ(sprites, 501);
  EXPECT_EQ(logos, 2);
}

TEST_F(SpeedTest, TabEscapeAndF12DuringTheTest) {
  HoldsUpTo(1500);
  InGame = 1;
  input->At(platform::MilliSecs() + 40, Keys({9, 27, 123}));
  AimFor(60, 2);
  EXPECT_EQ(OptionScreen, 0);  // no panel inside the display change
  EXPECT_EQ(InGame, 1);        // no pause screen either
  EXPECT_EQ(DebugMode, 0);     // the overlay is off after the test
  EXPECT_FALSE(SpeedTestRunning());
  input->Apply(Keys({}));
  fps(60, 0, 0);
  EXPECT_EQ(OptionScreen, 0);  // the press was dropped, not kept for later
}

TEST_F(SpeedTest, AltF4DuringTheTestEndsTheRunWithSettingsSaved) {
  HoldsUpTo(20000);
  input->At(platform::MilliSecs() + 100, Keys({164, 115}));
  EXPECT_THROW(AimFor(60, 2), Ended);
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "Setup.ini"));
  EXPECT_TRUE(std::filesystem::exists(folder.Files() / "249" / "scores.dat"));
  EXPECT_FALSE(SpeedTestRunning());
}

}  // namespace
