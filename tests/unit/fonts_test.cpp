// Font pixel sizes by display width, and the face and step UseFont selects.
#include <gtest/gtest.h>

#include <tuple>

#include "framework/fonts.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

using namespace fw;

TEST(Fonts, SlotSizesByDisplayWidth) {
  struct Row { int width; int slots[13]; int steps[9]; };
  const Row rows[] = {
      {512, {36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 96, 32, 20}, {12, 18, 27, 36, 48, 60, 78, 96, 144}},
      {800, {28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {1024, {24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}, {8, 12, 18, 24, 32, 40, 52, 64, 96}},
      {599, {36, 32, 32, 30, 144, 108, 48, 48, 21, 112, 96, 32, 20}, {12, 18, 27, 36, 48, 60, 78, 96, 144}},
      {600, {28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {899, {28, 22, 22, 24, 115, 86, 38, 38, 16, 112, 96, 32, 20}, {9, 14, 21, 28, 38, 48, 62, 76, 115}},
      {900, {24, 16, 16, 20, 96, 72, 32, 32, 14, 112, 96, 32, 20}, {8, 12, 18, 24, 32, 40, 52, 64, 96}},
  };
  for (const Row& r : rows) {
    for (int s = 1; s <= 13; ++s) EXPECT_EQ(FontSize(s, r.width), r.slots[s - 1]) << r.width << " slot " << s;
    for (int k = 0; k <= 8; ++k) EXPECT_EQ(FontbSize(k, r.width), r.steps[k]) << r.width << " step " << k;
  }
}

TEST(Fonts, UseFontCorrectsFaceAndStepApart) {
  fwtest::TempDataFolder folder("fonts");
  platform::testing::UseRecordingGraphics();
  for (int i = 0; i < 30; ++i) Fontb[i] = platform::LoadImageFont("none.ttf", 10 + i);  // stand-ins
  ASSERT_NE(Fontb[29], 0);
  const std::tuple<int, int, int> rows[] = {{1, 0, 0}, {0, 9, 0}, {3, 8, 28}, {2, -1, 10}, {4, 5, 5}, {2, 3, 13}};
  for (auto [face, step, index] : rows) {
    UseFont(face, step);
    EXPECT_EQ(platform::GetImageFont(), Fontb[index]) << face << "," << step;
  }
  for (int& f : Fontb) f = 0;
  UseFont(1, 0);
  EXPECT_EQ(platform::GetImageFont(), 0);  // a font that did not load: the built-in one
  platform::testing::UseRealGraphics();
}
