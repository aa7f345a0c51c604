// The generated pictures: sizes and cell layouts, used and blank cells, grey art where the game
// tints, feet and tile rows, glow twins, the ring gauge's frames and the players' colours.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets_readers.h"

using namespace assets_test;

namespace {

std::set<int> Range(int a, int b, std::set<int> s = {}) {
  for (int k = a; k <= b; ++k) s.insert(k);
  return s;
}

const std::set<int> kPlayerFrames = Range(0, 7, Range(10, 17, Range(20, 27, Range(30, 37))));
const std::set<int> kPlatFrames = [] {
  auto s = Range(40, 47, kPlayerFrames);
  s.insert({90, 92});
  return s;
}();
const std::set<int> kBaddieBodies = [] {
  auto s = Range(0, 6, Range(10, 16, Range(20, 26, Range(30, 35, Range(40, 49, Range(80, 87))))));
  s.insert(28);
  return s;
}();
const std::set<int> kIconFrames = Range(24, 29, {0, 3, 7, 8, 9, 10, 11, 12, 13, 14, 18, 19, 21, 22, 23, 63});

struct SheetCase {
  const char* file;
  int w, h, cw, ch;
  std::set<int> used;  // the other cells must be blank
};

const SheetCase kSheets[] = {
    {"249/PlatRaw.png", 640, 640, 64, 64, kPlatFrames},
    {"249/PlatGlow.png", 640, 640, 64, 64, kPlatFrames},
    {"249/NMERaw.png", 640, 640, 64, 64, [] { auto s = kBaddieBodies; s.insert(91); return s; }()},
    {"249/NMEGlow.png", 640, 640, 64, 64, [] { auto s = kBaddieBodies; s.insert(91); return s; }()},
    {"249/Pickup.png", 640, 128, 64, 64, Range(0, 9)},
    {"249/PickupGlow.png", 640, 128, 64, 64, Range(0, 9)},
    {"249/badges.png", 256, 256, 64, 64, Range(0, 15)},
    {"249/arc.png", 1280, 1280, 128, 128, Range(0, 99)},
    {"Common/icons.png", 128, 128, 16, 16, kIconFrames},
    {"249/Sphere.png", 64, 64, 64, 64, {0}},
    {"249/SphereB.png", 64, 64, 64, 64, {0}},
    {"249/bgtiles.png", 512, 512, 512, 512, {0}},
    {"249/VoltrickLogo.png", 900, 280, 900, 280, {0}},
    {"Common/logo.png", 512, 384, 512, 384, {0}},
    {"Common/Tavrune.png", 512, 512, 512, 512, {0}},
};

// Lowest and highest rows of cell k holding a pixel with alpha above `a`.
int LowestRow(const Image& im, int k, int a = 0) {
  int x0 = (k % 10) * 64, y0 = (k / 10) * 64;
  for (int y = 63; y >= 0; --y)
    for (int x = 0; x < 64; ++x)
      if (im.At(x0 + x, y0 + y)[3] > a) return y;
  return -1;
}
int HighestRow(const Image& im, int k, int a = 0) {
  int x0 = (k % 10) * 64, y0 = (k / 10) * 64;
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x)
      if (im.At(x0 + x, y0 + y)[3] > a) return y;
  return -1;
}

// Every visible pixel of the rectangle is grey: r, g and b within 1 of each other.
bool Grey(const Image& im, int x0, int y0, int w, int h) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const uint8_t* p = im.At(x, y);
      if (p[3] && (std::abs(p[0] - p[1]) > 1 || std::abs(p[1] - p[2]) > 1)) return false;
    }
  return true;
}

}  // namespace

TEST(AssetsImages, SizesAndCellsUsedOrBlank) {
  for (const SheetCase& c : kSheets) {
    SCOPED_TRACE(c.file);
    Image im = ReadPng(DataDir() / c.file);
    ASSERT_FALSE(im.rgba.empty());
    ASSERT_EQ(im.w, c.w);
    ASSERT_EQ(im.h, c.h);
    int cells = (c.w / c.cw) * (c.h / c.ch);
    for (int k = 0; k < cells; ++k) EXPECT_EQ(im.CellEmpty(c.cw, c.ch, k), !c.used.count(k)) << "cell " << k;
  }
}

TEST(AssetsImages, TintedArtIsGrey) {
  Image plat = ReadPng(DataDir() / "249/PlatRaw.png");
  ASSERT_FALSE(plat.rgba.empty());
  EXPECT_TRUE(Grey(plat, 0, 9 * 64, 640, 64)) << "tiles 90 and 92";
  for (const char* f : {"Common/icons.png", "249/arc.png", "249/bgtiles.png", "249/Sphere.png", "249/SphereB.png"}) {
    Image im = ReadPng(DataDir() / f);
    ASSERT_FALSE(im.rgba.empty()) << f;
    EXPECT_TRUE(Grey(im, 0, 0, im.w, im.h)) << f;
  }
  Image pickups = ReadPng(DataDir() / "249/Pickup.png");
  EXPECT_TRUE(Grey(pickups, 0, 0, 640, 64)) << "pick-ups are told apart by shape alone";
}

TEST(AssetsImages, FeetOnRow56AndTileTopOnRow8) {
  Image plat = ReadPng(DataDir() / "249/PlatRaw.png");
  Image nme = ReadPng(DataDir() / "249/NMERaw.png");
  ASSERT_FALSE(plat.rgba.empty());
  ASSERT_FALSE(nme.rgba.empty());
  for (int k : kPlayerFrames) {
    EXPECT_EQ(LowestRow(plat, k), 56) << "player frame " << k;
    EXPECT_EQ(LowestRow(plat, k, 127), 56) << "player frame " << k << " stands on solid feet";
  }
  for (int k : Range(40, 47)) EXPECT_LE(LowestRow(plat, k), 56) << "wings frame " << k;
  for (int k : kBaddieBodies) {
    EXPECT_EQ(LowestRow(nme, k), 56) << "baddie frame " << k;
    EXPECT_EQ(LowestRow(nme, k, 127), 56) << "baddie frame " << k;
  }
  EXPECT_EQ(LowestRow(nme, 91), 63) << "the spike stands on the cell's bottom row";
  for (int k : {90, 92}) {
    EXPECT_EQ(HighestRow(plat, k), 8) << "tile " << k;
    int thick = LowestRow(plat, k) - 8 + 1;
    EXPECT_GE(thick, 16) << "tile " << k;
    EXPECT_LE(thick, 20) << "tile " << k;
    // A tile spans its cell so a row of tiles reads as one platform.
    EXPECT_GT(plat.At((k % 10) * 64, 9 * 64 + 16)[3], 200);
    EXPECT_GT(plat.At((k % 10) * 64 + 63, 9 * 64 + 16)[3], 200);
  }
}

TEST(AssetsImages, GlowTwinsCoverTheirSheets) {
  for (auto [raw, glow] : {std::pair{"249/PlatRaw.png", "249/PlatGlow.png"}, {"249/NMERaw.png", "249/NMEGlow.png"},
                           {"249/Pickup.png", "249/PickupGlow.png"}}) {
    SCOPED_TRACE(glow);
    Image r = ReadPng(DataDir() / raw), g = ReadPng(DataDir() / glow);
    ASSERT_EQ(r.w, g.w);
    ASSERT_EQ(r.h, g.h);
    size_t rawPixels = 0, glowPixels = 0, uncovered = 0;
    for (size_t i = 3; i < r.rgba.size(); i += 4) {
      rawPixels += r.rgba[i] > 0, glowPixels += g.rgba[i] > 0;
      uncovered += r.rgba[i] > 0 && g.rgba[i] < r.rgba[i];
    }
    EXPECT_EQ(uncovered, 0u);
    EXPECT_GT(glowPixels, rawPixels * 5 / 4) << "the glow spreads beyond the art";
  }
}

TEST(AssetsImages, RingGaugeDrainsFrameByFrame) {
  Image arc = ReadPng(DataDir() / "249/arc.png");
  ASSERT_EQ(arc.w, 1280);
  for (int k : {0, 1, 25, 50, 75, 98, 99}) {
    int x0 = (k % 10) * 128, y0 = (k / 10) * 128, lit = 0;
    for (int a = 0; a < 720; ++a) {
      double t = (a + 0.5) / 720 * 2 * M_PI;
      int x = x0 + int(std::floor(64 + 57 * std::cos(t))), y = y0 + int(std::floor(64 + 57 * std::sin(t)));
      lit += arc.At(x, y)[3] > 200;
    }
    EXPECT_NEAR(lit / 7.2, 100 - k, 1.5) << "frame " << k;
  }
}

TEST(AssetsImages, SphereHaloFillsMostOfItsSquare) {
  Image b = ReadPng(DataDir() / "249/SphereB.png");
  ASSERT_EQ(b.w, 64);
  int some = 0;
  for (size_t i = 3; i < b.rgba.size(); i += 4) some += b.rgba[i] > 8;
  EXPECT_GT(some, 64 * 64 * 6 / 10);
  EXPECT_EQ(b.At(32, 32)[3], 255);
  EXPECT_EQ(b.At(0, 0)[3], 0);
}

TEST(AssetsImages, PlayersCarryTheirColours) {
  Image plat = ReadPng(DataDir() / "249/PlatRaw.png");
  ASSERT_FALSE(plat.rgba.empty());
  const int colours[4][3] = {{80, 180, 255}, {255, 80, 80}, {255, 80, 255}, {80, 255, 80}};
  for (int p = 0; p < 4; ++p) {
    double sum[3] = {0, 0, 0};
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t* px = plat.At(x, p * 64 + y);
        for (int c = 0; c < 3; ++c) sum[c] += px[c] * px[3];
      }
    // The mean colour points the same way as the player's colour: the channels order alike.
    for (int a = 0; a < 3; ++a)
      for (int b = 0; b < 3; ++b)
        if (colours[p][a] > colours[p][b] + 50) {
          EXPECT_GT(sum[a], sum[b] * 1.2) << "player " << p + 1;
        }
  }
}

TEST(AssetsImages, PointerTipOnTheTopLeftPixel) {
  Image icons = ReadPng(DataDir() / "Common/icons.png");
  ASSERT_EQ(icons.w, 128);
  const uint8_t* tip = icons.At(7 * 16, 7 * 16);  // frame 63: column 7, row 7
  EXPECT_GT(tip[3], 200);
}
