// The display step's pure rules: which sizes the mode list takes, which one
// is chosen, and the virtual screen a real display size gives.
#include <gtest/gtest.h>

#include "framework/display.h"
#include "framework/tables.h"

using namespace fw;

namespace {
void ResetList(int wantW, int wantH) {
  MostResses = 0;
  Options[4] = 0;
  Options[5] = wantW;
  Options[6] = wantH;
  MyScrw = 800;
  MyScrh = 600;
}
}  // namespace

TEST(DisplayModes, WhichSizesAreListed) {
  struct Row { int w, h; bool listed; };
  const Row rows[] = {
      {1366, 768, true},  {1280, 800, true},  {1680, 1050, true}, {1920, 1080, true}, {1280, 720, true},
      {1024, 768, true},  {800, 600, true},   {640, 480, true},   {1280, 1024, false}, {1360, 768, false},
      {1234, 567, false}, {0, 0, true},       {2560, 1600, true}, {1440, 900, true},
  };
  for (const Row& r : rows) EXPECT_EQ(ModeListed(r.w, r.h), r.listed) << r.w << "x" << r.h;
}

TEST(DisplayModes, VirtualScreenOfARealSize) {
  struct Row { int w, h, vw, vh, wide; bool nine, ten; };
  const Row rows[] = {
      {1366, 768, 1600, 900, 1, true, false},  {1920, 1080, 1600, 900, 1, true, false},
      {1280, 720, 1600, 900, 1, true, false},  {1280, 800, 1440, 900, 1, false, true},
      {1680, 1050, 1440, 900, 1, false, true}, {1024, 768, 1280, 960, 0, false, false},
      {800, 600, 1280, 960, 0, false, false},  {1234, 567, 1280, 960, 0, false, false},
      {1, 0, 1440, 900, 1, true, true},  // passes both tests: the 16:10 one comes last and wins
  };
  for (const Row& r : rows) {
    VirtualScreen v = VirtualScreenFor(r.w, r.h);
    EXPECT_EQ(v.w, r.vw) << r.w << "x" << r.h;
    EXPECT_EQ(v.h, r.vh) << r.w << "x" << r.h;
    EXPECT_EQ(v.wide, r.wide) << r.w << "x" << r.h;
    EXPECT_EQ(v.nine, r.nine) << r.w << "x" << r.h;
    EXPECT_EQ(v.ten, r.ten) << r.w << "x" << r.h;
  }
}

TEST(DisplayModes, ListKeepsFirstOfEachSizeInPlatformOrder) {
  ResetList(1280, 800);
  const int offered[][2] = {{1920, 1080}, {1280, 1024}, {1280, 800}, {1920, 1080}, {800, 600}, {1280, 800}};
  for (auto& m : offered) ListMode(m[0], m[1]);
  ASSERT_EQ(MostResses, 3);
  EXPECT_EQ(ResolutionW[1], 1920);
  EXPECT_EQ(ResolutionH[2], 800);
  EXPECT_EQ(ResolutionW[3], 800);
  EXPECT_EQ(Options[4], 2);
  EXPECT_EQ(MyScrw, 1280);
  EXPECT_EQ(MyScrh, 800);
}

TEST(DisplayModes, UnlistedRequestKeepsThePreviousSize) {
  ResetList(1234, 567);
  Options[4] = 7;
  for (auto& m : {std::pair{1366, 768}, std::pair{1024, 768}}) ListMode(m.first, m.second);
  EXPECT_EQ(MostResses, 2);
  EXPECT_EQ(Options[4], 7);
  EXPECT_EQ(MyScrw, 800);
  EXPECT_EQ(MyScrh, 600);
}

TEST(DisplayModes, ListStopsAtItsCapacity) {
  ResetList(0, 0);
  for (int w = 4; MostResses < 2600 && w < 40000; w += 4) ListMode(w, w * 3 / 4);
  EXPECT_EQ(MostResses, 2499);
  EXPECT_EQ(ResolutionW[2499], 2499 * 4);
  ResetList(800, 600);
}
