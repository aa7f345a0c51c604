// The OpenGL drawing layer on a real window: what reaches the pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <unistd.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/log.h"
#include "platform/testing/gl_probe.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

using Rgb = std::array<int, 3>;

class GLDisplay : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = fs::temp_directory_path() / ("voltrick_gl_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Files");
  }
  static void TearDownTestSuite() { fs::remove_all(root); }
  void SetUp() override {
    SetProgramFolder(root);
    ASSERT_TRUE(ChangeDir("Files/"));
    ASSERT_EQ(Graphics(320, 240), 1);
    SetVirtualResolution(320, 240);
    SetClsColor(0, 0, 0);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
    SetScale(1, 1);
    SetRotation(0);
    SetHandle(0, 0);
    AutoMidHandle(false);
    Cls();
  }
  // The back buffer's pixel at real (x, y).
  static Rgb Pixel(int x, int y) {
    int pm = GrabPixmap(x, y, 1, 1);
    unsigned char* p = PixmapPixels(pm);
    Rgb c{p[0], p[1], p[2]};
    FreePixmap(pm);
    return c;
  }
  // Writes a PNG whose pixel (x, y) is paint(x, y) as RGBA.
  template <class F>
  static void Fixture(const std::string& name, int w, int h, bool alpha, F paint) {
    int pm = CreatePixmap(w, h, alpha);
    unsigned char* p = PixmapPixels(pm);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        std::array<int, 4> c = paint(x, y);
        for (int k = 0; k < 4; ++k) p[(y * w + x) * 4 + k] = static_cast<unsigned char>(c[k]);
      }
    ASSERT_EQ(SavePixmapPNG(pm, name), 1);
    FreePixmap(pm);
  }
  static inline fs::path root;
};

void ExpectNear(const Rgb& got, const Rgb& want, int tolerance = 2) {
  for (int k = 0; k < 3; ++k) EXPECT_NEAR(got[k], want[k], tolerance) << "channel " << k;
}

}  // namespace

TEST_F(GLDisplay, RectLandsWhereAsked) {
  SetColor(255, 0, 0);
  DrawRect(10, 20, 30, 40);
  ExpectNear(Pixel(10, 20), {255, 0, 0});
  ExpectNear(Pixel(39, 59), {255, 0, 0});
  ExpectNear(Pixel(40, 59), {0, 0, 0});
  ExpectNear(Pixel(39, 60), {0, 0, 0});
  ExpectNear(Pixel(9, 20), {0, 0, 0});
}

// The quads of many frames pass through the streaming buffer several times
// over (it holds about 116 000); each frame still draws what it was given,
// before and after the buffer starts again at its beginning, and the buffer
// keeps its storage: new storage each time round grew the heap without end
// under Mesa's software renderer.
TEST_F(GLDisplay, FramesDrawRightWhileTheStreamingBufferGoesRoundAndRound) {
  const int quads = 3000, frames = 160;  // about four times round
  DrawRect(0, 0, 1, 1);
  Flip();  // the buffer has its storage
  const int storage = platform::testing::GLBufferStorageMade();
  for (int f = 0; f < frames; ++f) {
    Cls();
    SetColor(0, 0, 0);
    for (int i = 1; i < quads; ++i) DrawRect(float(i % 320), float(i % 200), 1, 1);  // black on black
    auto place = [](int frame) { return 5 + (frame * 7) % 300; };
    SetColor(0, 255, 0);
    DrawRect(float(place(f)), 210, 3, 20);
    ExpectNear(Pixel(place(f) + 1, 220), {0, 255, 0});
    if (f > 0) ExpectNear(Pixel(place(f - 1) + 1, 220), {0, 0, 0});  // the last frame's, cleared
    if (HasFailure()) FAIL() << "frame " << f;
    Flip();
  }
  EXPECT_EQ(platform::testing::GLBufferStorageMade(), storage);
}

TEST_F(GLDisplay, VirtualScreenStretchesOverTheWindow) {
  SetVirtualResolution(640, 480);
  SetColor(0, 255, 0);
  DrawRect(100, 100, 200, 100);  // real (50, 50) to (150, 100)
  ExpectNear(Pixel(50, 50), {0, 255, 0});
  ExpectNear(Pixel(149, 99), {0, 255, 0});
  ExpectNear(Pixel(151, 75), {0, 0, 0});
  ExpectNear(Pixel(49, 75), {0, 0, 0});
}

TEST_F(GLDisplay, RotationIsClockwiseAboutTheRectsPoint) {
  SetColor(255, 255, 255);
  SetRotation(90);
  DrawRect(100, 100, 40, 10);  // turned to cover x 90..100, y 100..140
  ExpectNear(Pixel(95, 130), {255, 255, 255});
  ExpectNear(Pixel(120, 105), {0, 0, 0});
  ExpectNear(Pixel(105, 130), {0, 0, 0});
}

TEST_F(GLDisplay, LinesAreOnePixelThick) {
  SetColor(255, 255, 0);
  DrawLine(20, 30.5f, 120, 30.5f);
  DrawLine(200.5f, 10, 200.5f, 100);
  ExpectNear(Pixel(60, 30), {255, 255, 0});
  ExpectNear(Pixel(60, 29), {0, 0, 0});
  ExpectNear(Pixel(60, 31), {0, 0, 0});
  ExpectNear(Pixel(200, 50), {255, 255, 0});
  ExpectNear(Pixel(201, 50), {0, 0, 0});
}

// Turned, scaled and mirrored sprites, small and large, on and half off the
// screen, light exactly the pixels whose centres lie inside them.
TEST_F(GLDisplay, TurnedSpritesCoverExactlyTheirPixels) {
  Fixture("square.png", 8, 8, true, [](int, int) { return std::array{255, 255, 255, 255}; });
  AutoMidHandle(true);
  int img = LoadImage("square.png", 0);
  struct Case {
    float x, y, sx, sy, turn;
  } cases[] = {{100, 100, 2, 2, 30},   {150, 120, 3.5f, 3.5f, -70}, {160, 120, 7, 7, 30},
               {80, 60, 2, -3, 200},   {-3, 50, 3, 3, 45},          {318, 238, 2.5f, 1.5f, 10}};
  for (const Case& c : cases) {
    Cls();
    SetScale(c.sx, c.sy);
    SetRotation(c.turn);
    DrawImage(img, c.x, c.y);
    int pm = GrabPixmap(0, 0, 320, 240);
    unsigned char* p = PixmapPixels(pm);
    double rad = c.turn * M_PI / 180, cs = std::cos(rad), sn = std::sin(rad);
    int wrong = 0, checked = 0;
    for (int py = 0; py < 240; ++py)
      for (int px = 0; px < 320; ++px) {
        double dx = px + 0.5 - c.x, dy = py + 0.5 - c.y;
        double lx = (cs * dx + sn * dy) / c.sx, ly = (-sn * dx + cs * dy) / c.sy;  // undo turn, then scale
        double edge = std::min(std::abs(std::abs(lx) - 4), std::abs(std::abs(ly) - 4));
        if (edge < 0.05) continue;
        bool inside = lx >= -4 && lx < 4 && ly >= -4 && ly < 4;
        bool lit = p[(py * 320 + px) * 4] > 128;
        wrong += inside != lit;
        checked += inside;
      }
    FreePixmap(pm);
    EXPECT_GT(checked, 20) << c.x << "," << c.y;
    EXPECT_EQ(wrong, 0) << "sprite at " << c.x << "," << c.y << " scale " << c.sx << "x" << c.sy;
  }
}

TEST_F(GLDisplay, TintMultipliesTheTexture) {
  Fixture("white.png", 4, 4, true, [](int, int) { return std::array{255, 255, 255, 255}; });
  int img = LoadImage("white.png", 0);
  ASSERT_NE(img, 0);
  SetColor(0, 128, 255);
  SetScale(4, 4);
  DrawImage(img, 20, 20);
  ExpectNear(Pixel(30, 30), {0, 128, 255});
}

TEST_F(GLDisplay, NegativeScaleMirrors) {
  // Left half red, right half blue; mirrored in x it runs blue then red, left of the point.
  Fixture("halves.png", 8, 8, true,
          [](int x, int) { return x < 4 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255}; });
  int img = LoadImage("halves.png", 0);
  SetScale(-2, 2);
  DrawImage(img, 100, 50);
  ExpectNear(Pixel(86, 55), {0, 0, 255});
  ExpectNear(Pixel(97, 55), {255, 0, 0});
  ExpectNear(Pixel(102, 55), {0, 0, 0});
}

TEST_F(GLDisplay, EachBlendModeMixesAsItShould) {
  struct Case {
    int mode;
    Rgb want;
  } cases[] = {
      {SOLIDBLEND, {200, 0, 0}},   // alpha ignored
      {ALPHABLEND, {150, 50, 50}}, // half of each
      {LIGHTBLEND, {200, 100, 100}},  // added, weighted by alpha
      {SHADEBLEND, {78, 0, 0}},    // multiplied
  };
  for (const Case& c : cases) {
    SetClsColor(100, 100, 100);
    Cls();
    SetBlend(c.mode);
    SetColor(200, 0, 0);
    SetAlpha(0.5f);
    DrawRect(0, 0, 10, 10);
    ExpectNear(Pixel(5, 5), c.want);
  }
}

// A rect continues the run of the image drawn before it (with that image's
// white texel) or starts a run of its own (flat colour): the same pixels.
TEST_F(GLDisplay, RectsAndLinesMixAlikeAloneAndAfterAnImage) {
  Fixture("dot.png", 2, 2, true, [](int, int) { return std::array{0, 255, 0, 255}; });
  int dot = LoadImage("dot.png", FILTEREDIMAGE);
  struct Case {
    int mode;
    float alpha;
    Rgb want;
  } cases[] = {
      {SOLIDBLEND, 0.5f, {200, 0, 0}},  {ALPHABLEND, 0.5f, {150, 50, 50}}, {LIGHTBLEND, 0.5f, {200, 100, 100}},
      {SHADEBLEND, 0.5f, {78, 0, 0}},   {MASKBLEND, 0.6f, {200, 0, 0}},    {MASKBLEND, 0.4f, {100, 100, 100}},
  };
  for (bool afterImage : {false, true})
    for (const Case& c : cases) {
      SCOPED_TRACE("mode " + std::to_string(c.mode) + (afterImage ? " after an image" : " alone"));
      SetClsColor(100, 100, 100);
      Cls();
      SetBlend(c.mode);
      SetColor(200, 0, 0);
      SetAlpha(c.alpha);
      if (afterImage) DrawImage(dot, 100, 100);
      DrawRect(0, 0, 10, 10);
      DrawLine(0, 20, 10, 20);
      ExpectNear(Pixel(5, 5), c.want);
      ExpectNear(Pixel(5, 20), c.want);
    }
}

TEST_F(GLDisplay, MaskMakesBlackTransparentOnlyWithoutAlphaChannel) {
  auto paint = [](int x, int) { return x == 0 ? std::array{0, 0, 0, 255} : std::array{255, 255, 0, 255}; };
  Fixture("rgb.png", 2, 1, false, paint);
  Fixture("rgba.png", 2, 1, true, paint);
  SetClsColor(0, 0, 200);
  Cls();
  SetBlend(MASKBLEND);
  SetScale(10, 10);
  DrawImage(LoadImage("rgb.png", MASKEDIMAGE), 0, 0);
  DrawImage(LoadImage("rgba.png", MASKEDIMAGE), 0, 20);
  ExpectNear(Pixel(5, 5), {0, 0, 200});   // masked out
  ExpectNear(Pixel(15, 5), {255, 255, 0});
  ExpectNear(Pixel(5, 25), {0, 0, 0});    // the file's own alpha rules
}

TEST_F(GLDisplay, FilteredCellsDoNotBleed) {
  // Two 4 x 4 cells side by side: red, then blue. Cell 0 enlarged and filtered
  // must stay pure red up to its edge.
  Fixture("cells.png", 8, 4, true,
          [](int x, int) { return x < 4 ? std::array{255, 0, 0, 255} : std::array{0, 0, 255, 255}; });
  int img = LoadAnimImage("cells.png", 4, 4, 0, 2, FILTEREDIMAGE);
  ASSERT_NE(img, 0);
  SetScale(16, 16);
  DrawImage(img, 0, 0, 0);
  for (int x : {1, 32, 62}) ExpectNear(Pixel(x, 32), {255, 0, 0}, 1);
}

TEST_F(GLDisplay, TextWidthMatchesWhatIsDrawn) {
  SetImageFont(0);
  EXPECT_FLOAT_EQ(TextWidth("Hello"), 40);
  SetColor(255, 255, 255);
  DrawText("Hello", 50, 50);
  int lit = 0, outside = 0;
  for (int y = 50; y < 66; ++y)
    for (int x = 40; x < 100; ++x) {
      bool on = Pixel(x, y)[0] > 128;
      if (on && (x >= 50 && x < 90)) ++lit;
      if (on && (x < 50 || x >= 90)) ++outside;
    }
  EXPECT_GT(lit, 20);
  EXPECT_EQ(outside, 0);
}

TEST_F(GLDisplay, TrueTypeTextStaysInsideItsMeasuredBox) {
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", root / "Files" / "sans.ttf",
                fs::copy_options::overwrite_existing);
  int font = LoadImageFont("sans.ttf", 24, 4);
  ASSERT_NE(font, 0);
  SetImageFont(font);
  const std::string text = "Wilder Chance";
  int w = static_cast<int>(TextWidth(text)), h = static_cast<int>(TextHeight(text));
  EXPECT_GT(w, 100);
  EXPECT_GE(h, 24);
  SetColor(255, 255, 255);
  DrawText(text, 20, 100);
  int pm = GrabPixmap(0, 0, 320, 240);
  unsigned char* p = PixmapPixels(pm);
  int inside = 0, outside = 0, minX = 320, maxX = 0;
  for (int y = 0; y < 240; ++y)
    for (int x = 0; x < 320; ++x) {
      if (p[(y * 320 + x) * 4] < 64) continue;
      bool in = x >= 20 && x < 20 + w && y >= 100 && y < 100 + h;
      (in ? inside : outside)++;
      minX = std::min(minX, x), maxX = std::max(maxX, x);
    }
  FreePixmap(pm);
  EXPECT_GT(inside, 200);
  EXPECT_EQ(outside, 0);
  EXPECT_LT(minX, 24);       // ink starts at the left edge
  EXPECT_GT(maxX, 20 + w - 6);  // and reaches the measured width
  SetImageFont(0);
}

TEST_F(GLDisplay, GrabbedImageDrawsBackTheSamePixels) {
  SetColor(10, 200, 30);
  DrawRect(0, 0, 16, 8);
  SetColor(250, 40, 90);
  DrawRect(0, 8, 16, 8);
  int img = CreateImage(16, 16, 1, DYNAMICIMAGE);
  GrabImage(img, 0, 0);
  Cls();
  SetColor(255, 255, 255);
  DrawImage(img, 100, 100);
  ExpectNear(Pixel(105, 102), {10, 200, 30});
  ExpectNear(Pixel(105, 112), {250, 40, 90});
}

// What the layer frees reaches the driver: a screen grab made and freed over
// and over (as every pause does) leaves the context's textures as they were.
TEST_F(GLDisplay, FreedImagesGiveTheirTexturesBack) {
  const int before = platform::testing::LiveGLTextures();
  ASSERT_GT(before, 0);  // the white texel's texture at least
  for (int round = 0; round < 3; ++round) {
    int img = CreateImage(320, 240, 1, DYNAMICIMAGE);
    GrabImage(img, 0, 0);
    DrawImage(img, 0, 0);
    Flip(0);
    EXPECT_EQ(platform::testing::LiveGLTextures(), before + 1) << round;
    FreeImage(img);
    EXPECT_EQ(platform::testing::LiveGLTextures(), before) << round;
  }
}

TEST_F(GLDisplay, ScreenshotRoundTripsThroughPng) {
  SetColor(12, 34, 56);
  DrawRect(0, 0, 160, 120);
  SetColor(200, 150, 100);
  DrawRect(160, 120, 160, 120);
  int shot = GrabPixmap(0, 0, 320, 240);
  ASSERT_EQ(SavePixmapPNG(shot, "shot.png", 9), 1);
  int back = LoadPixmap("shot.png");
  ASSERT_NE(back, 0);
  ASSERT_EQ(PixmapWidth(back), 320);
  EXPECT_EQ(0, std::memcmp(PixmapPixels(back), PixmapPixels(shot), 320 * 240 * 4));
  unsigned char* p = PixmapPixels(back);
  EXPECT_EQ((Rgb{p[0], p[1], p[2]}), (Rgb{12, 34, 56}));  // top row first
}

TEST_F(GLDisplay, HandlesSurviveADisplayChange) {
  Fixture("keep.png", 2, 2, true, [](int, int) { return std::array{0, 255, 255, 255}; });
  int img = LoadImage("keep.png", 0);
  ASSERT_EQ(Graphics(400, 300), 1);
  SetVirtualResolution(400, 300);
  Cls();
  SetScale(5, 5);
  DrawImage(img, 0, 0);
  ExpectNear(Pixel(5, 5), {0, 255, 255});
  EXPECT_EQ(GraphicsWidth(), 400);
}

TEST_F(GLDisplay, VirtualMouseMapsBackToTheVirtualScreen) {
  SetVirtualResolution(640, 480);
  MoveVirtualMouse(100, 60);
  EXPECT_NEAR(VirtualMouseX(), 100, 2);
  EXPECT_NEAR(VirtualMouseY(), 60, 2);
}
