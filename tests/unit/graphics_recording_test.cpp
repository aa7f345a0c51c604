// The drawing layer's shared state, handles and metrics, seen through the
// recording backend.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/graphics_registry.h"
#include "platform/log.h"
#include "platform/testing/recording_graphics.h"

using namespace platform;
using platform::testing::DrawRecord;
namespace fs = std::filesystem;

namespace {
class GraphicsRecording : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("voltrick_gfx_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Files");
    SetProgramFolder(root);
    ASSERT_TRUE(ChangeDir("Files/"));
    SetLogSink([this](const std::string& l) { logged.push_back(l); });
    rec = &platform::testing::UseRecordingGraphics();
    ASSERT_EQ(Graphics(800, 600), 1);
    SetVirtualResolution(1280, 960);
  }
  void TearDown() override {
    SetLogSink(nullptr);
    platform::testing::UseRealGraphics();
    fs::remove_all(root);
  }
  fs::path root;
  std::vector<std::string> logged;
  platform::testing::RecordingGraphics* rec = nullptr;
};
}  // namespace

TEST_F(GraphicsRecording, DrawsCarryTheResolvedState) {
  SetColor(300, 20, -4);
  SetAlpha(0.25f);
  SetBlend(LIGHTBLEND);
  SetScale(2, -1);
  SetRotation(90);
  DrawRect(100, 50, 10, 4);
  ASSERT_EQ(rec->log.size(), 1u);
  const DrawRecord& r = rec->log[0];
  EXPECT_EQ(r.kind, DrawRecord::Rect);
  EXPECT_EQ((std::array{r.r, r.g, r.b}), (std::array{255, 20, 0}));
  EXPECT_FLOAT_EQ(r.alpha, 0.25f);
  EXPECT_EQ(r.blend, LIGHTBLEND);
  EXPECT_FLOAT_EQ(r.sx, 2);
  EXPECT_FLOAT_EQ(r.sy, -1);
  // Local centre (5, 2) scaled to (10, -2), turned 90 degrees clockwise to (2, 10).
  EXPECT_NEAR(r.cx, 102, 1e-4);
  EXPECT_NEAR(r.cy, 60, 1e-4);
}

TEST_F(GraphicsRecording, InvalidBlendKeepsTheMode) {
  SetBlend(SHADEBLEND);
  SetBlend(7);
  EXPECT_EQ(GetBlend(), SHADEBLEND);
}

TEST_F(GraphicsRecording, ImagesTurnAboutTheirHandle) {
  rec->FakeImage("sheet.png", 64, 32);
  AutoMidHandle(true);
  int img = LoadAnimImage("sheet.png", 16, 16, 0, 8);
  ASSERT_NE(img, 0);
  EXPECT_EQ(ImageWidth(img), 16);
  EXPECT_EQ(ImageFrames(img), 8);
  SetRotation(45);
  SetScale(3, 3);
  DrawImage(img, 200, 100, 7);
  ASSERT_EQ(rec->log.size(), 1u);
  EXPECT_NEAR(rec->log[0].cx, 200, 1e-4);
  EXPECT_NEAR(rec->log[0].cy, 100, 1e-4);
  EXPECT_EQ(rec->log[0].frame, 7);
}

TEST_F(GraphicsRecording, HandleZeroAndFramesOutsideDrawNothing) {
  rec->FakeImage("one.png", 8, 8);
  int img = LoadImage("one.png");
  DrawImage(0, 1, 1);
  DrawImage(img, 1, 1, 1);
  DrawImage(img, 1, 1, -1);
  DrawImage(img + 100, 1, 1);
  EXPECT_TRUE(rec->log.empty());
  DrawImage(img, 1, 1, 0);
  EXPECT_EQ(rec->log.size(), 1u);
}

TEST_F(GraphicsRecording, CellsAreCountedRowByRow) {
  rec->FakeImage("cells.png", 50, 40);  // 3 columns, 2 rows of 16 x 16; the rest is cut off
  struct Case {
    int first, count;
    bool ok;
  } cases[] = {{0, 6, true}, {5, 1, true}, {0, 7, false}, {4, 3, false}, {-1, 2, false}, {0, 0, false}};
  for (const Case& c : cases) {
    logged.clear();
    int img = LoadAnimImage("cells.png", 16, 16, c.first, c.count);
    EXPECT_EQ(img != 0, c.ok) << c.first << "+" << c.count;
    EXPECT_EQ(logged.size(), c.ok ? 0u : 1u);
  }
}

TEST_F(GraphicsRecording, MissingFileLogsOneLineAndGivesZero) {
  EXPECT_EQ(LoadImage("nothing.png"), 0);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_EQ(logged[0].rfind("\t", 0), 0u);
  EXPECT_NE(logged[0].find("nothing.png"), std::string::npos);
  EXPECT_EQ(ImageWidth(0), 0);
}

TEST_F(GraphicsRecording, ReloadGivesANewHandleToTheSameData) {
  rec->FakeImage("logo.png", 20, 10);
  AutoMidHandle(true);
  int a = LoadImage("logo.png", 3);
  int b = LoadImage("logo.png", 3);
  EXPECT_NE(a, b);
  SetImageHandle(a, 0, 0);
  DrawImage(a, 0, 0);
  DrawImage(b, 0, 0);
  EXPECT_NEAR(rec->log[0].cx, 10, 1e-4);  // top-left handle
  EXPECT_NEAR(rec->log[1].cx, 0, 1e-4);   // still centred
}

TEST_F(GraphicsRecording, TextMetricsAreUnscaled) {
  SetImageFont(0);
  SetScale(3, 3);
  EXPECT_FLOAT_EQ(TextWidth("Hello"), 40);  // built-in font: 8 pixels a character
  EXPECT_FLOAT_EQ(TextHeight("Hello"), 16);
  int fake = LoadImageFont("Missing.ttf", 21, 4);
  ASSERT_NE(fake, 0);
  SetImageFont(fake);
  EXPECT_FLOAT_EQ(TextWidth("abc"), 30);
  EXPECT_FLOAT_EQ(TextHeight("abc"), 21);
  DrawText("abc", 5, 6);
  ASSERT_EQ(rec->log.size(), 1u);
  EXPECT_EQ(rec->log[0].text, "abc");
  EXPECT_EQ(rec->log[0].image, fake);
}

TEST_F(GraphicsRecording, RealFaceGivesFreeTypeMetrics) {
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", root / "Files" / "mono.ttf");
  int font = LoadImageFont("mono.ttf", 20);
  ASSERT_NE(font, 0);
  SetImageFont(font);
  float one = TextWidth("W");
  EXPECT_GT(one, 8);
  EXPECT_LT(one, 16);
  EXPECT_FLOAT_EQ(TextWidth("WWWW"), 4 * one);  // monospaced
  EXPECT_GE(TextHeight(""), 20);
  rec->fakeFonts = false;
  logged.clear();
  EXPECT_EQ(LoadImageFont("gone.ttf", 20), 0);
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(GraphicsRecording, TextLogsItsBoxAndTheBoxOfItsGlyphs) {
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", root / "Files" / "mono.ttf");
  SetImageFont(LoadImageFont("mono.ttf", 20));
  const float w = TextWidth("."), h = TextHeight(".");
  DrawText(".", 10, 20);
  DrawText("'", 10, 20);
  SetScale(2, 2);
  DrawText(".", 10, 20);
  SetImageFont(LoadImageFont("Missing.ttf", 20));
  DrawText(".", 10, 20);
  ASSERT_EQ(rec->log.size(), 4u);
  const auto &dot = rec->log[0], &tick = rec->log[1], &big = rec->log[2];
  EXPECT_EQ((std::array{dot.box.left, dot.box.top, dot.box.right, dot.box.bottom}),
            (std::array{10.f, 20.f, 10 + w, 20 + h}));
  // A full stop sits on the baseline, an apostrophe near the top, both inside the line.
  EXPECT_GT(dot.ink.top, tick.ink.bottom);
  EXPECT_GT(tick.ink.top, dot.box.top);
  EXPECT_LT(dot.ink.bottom, dot.box.bottom);
  EXPECT_GT(dot.ink.left, dot.box.left);
  EXPECT_LT(dot.ink.right, dot.box.right);
  // Scaled about the drawing point, box and glyphs alike.
  EXPECT_FLOAT_EQ(big.box.right, 10 + 2 * w);
  EXPECT_FLOAT_EQ(big.ink.left - 10, 2 * (dot.ink.left - 10));
  EXPECT_FLOAT_EQ(big.ink.bottom - 20, 2 * (dot.ink.bottom - 20));
  EXPECT_TRUE(rec->log[3].ink.Empty());  // a stand-in font draws no glyphs
  SetImageFont(LoadImageFont("mono.ttf", 20));
  DrawText("a\x01" "b\x02", 0, 0);
  EXPECT_EQ(rec->log.back().missing, "\x01\x02");  // no glyph in the face: its box is drawn
  EXPECT_EQ(rec->log[0].missing, "");
}

TEST_F(GraphicsRecording, DisplayModesFromTheBackend) {
  rec->modes = {{1024, 768, 32, 60}, {1024, 768, 16, 60}, {1920, 1080, 32, 75}};
  EXPECT_EQ(CountGraphicsModes(), 3);
  int w, h, d, hz;
  GetGraphicsMode(2, w, h, d, hz);
  EXPECT_EQ((std::array{w, h, d, hz}), (std::array{1920, 1080, 32, 75}));
  EXPECT_EQ(GraphicsModeExists(1024, 768, 16, 0), 1);
  EXPECT_EQ(GraphicsModeExists(1024, 768, 24, 0), 0);
  EXPECT_EQ(GraphicsModeExists(1920, 1080, 32, 60), 0);
  EXPECT_EQ(GraphicsModeExists(1234, 567, 0, 0), 1);  // any window up to the desktop
  EXPECT_EQ(GraphicsModeExists(4000, 567, 0, 0), 0);
  EXPECT_EQ(Graphics(1024, 768, 24), 0);
  EXPECT_EQ(Graphics(1024, 768, 32), 1);
  EXPECT_EQ(rec->displayDepth, 32);
  EXPECT_EQ(GraphicsWidth(), 1024);
  EXPECT_FLOAT_EQ(VirtualResolutionWidth(), 1024);  // opening resets the virtual screen
}

TEST_F(GraphicsRecording, PixmapRoundTripsThroughPng) {
  for (bool alpha : {true, false}) {
    int pm = CreatePixmap(3, 2, alpha);
    unsigned char* p = PixmapPixels(pm);
    for (int i = 0; i < 24; ++i) p[i] = static_cast<unsigned char>(i * 10);
    if (!alpha)
      for (int i = 3; i < 24; i += 4) p[i] = 255;
    EXPECT_EQ(SavePixmapPNG(pm, "shot.png", 9), 1);
    int back = LoadPixmap("shot.png");
    ASSERT_NE(back, 0);
    EXPECT_EQ(PixmapWidth(back), 3);
    EXPECT_EQ(0, std::memcmp(PixmapPixels(back), p, 24));
  }
  EXPECT_EQ(SavePixmapPNG(0, "x.png"), 0);
  EXPECT_EQ(SavePixmapPNG(CreatePixmap(1, 1), "../../outside.png"), 0);
}

TEST_F(GraphicsRecording, MouseInVirtualUnits) {
  MoveVirtualMouse(640, 480);
  EXPECT_FLOAT_EQ(VirtualMouseX(), 640);
  EXPECT_FLOAT_EQ(VirtualMouseY(), 480);
}

TEST_F(GraphicsRecording, OpeningADisplayResetsTheDrawingStateOnly) {
  rec->FakeImage("kept.png", 4, 4);
  int img = LoadImage("kept.png");
  int font = LoadImageFont("Missing.ttf", 10);
  SetImageFont(font);
  SetColor(1, 2, 3);
  SetAlpha(0.5f);
  SetBlend(SHADEBLEND);
  SetScale(2, 2);
  SetRotation(30);
  ASSERT_EQ(Graphics(640, 480), 1);
  int r, g, b;
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ((std::array{r, g, b}), (std::array{255, 255, 255}));
  EXPECT_FLOAT_EQ(GetAlpha(), 1);
  EXPECT_EQ(GetBlend(), MASKBLEND);
  EXPECT_FLOAT_EQ(sx, 1);
  EXPECT_FLOAT_EQ(GetRotation(), 0);
  EXPECT_EQ(ImageWidth(img), 4);
  EXPECT_EQ(GetImageFont(), font);
}

// A texture lives as long as its image's pixels: a made image's until it is
// freed, a loaded one's as long as the cache keeps it for a reload, a font's
// for the run. Pixmaps live until freed. Replacing the backend frees all.
TEST_F(GraphicsRecording, TexturesLiveAsLongAsTheirImages) {
  fs::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", root / "Files" / "mono.ttf");
  rec->FakeImage("logo.png", 20, 10);
  int made = 0, loaded = 0, again = 0, pixmap = 0;
  struct Step {
    const char* what;
    std::function<void()> act;
    size_t textures;
    int pixmaps;
  };
  const Step steps[] = {
      {"a made image", [&] { made = CreateImage(800, 600, 1, DYNAMICIMAGE); }, 1, 0},
      {"the screen grabbed into it", [&] { GrabImage(made, 0, 0); }, 1, 0},
      {"freed", [&] { FreeImage(made); }, 0, 0},
      {"freed again", [&] { FreeImage(made); }, 0, 0},
      {"sizes it cannot have", [&] { CreateImage(0, 10), CreateImage(1 << 14, 1 << 13); }, 0, 0},
      {"a file loaded twice", [&] { loaded = LoadImage("logo.png"), again = LoadImage("logo.png"); }, 1, 0},
      {"both handles freed", [&] { FreeImage(loaded), FreeImage(again); }, 1, 0},
      {"loaded once more", [&] { LoadImage("logo.png"); }, 1, 0},
      {"a missing file", [&] { LoadImage("nothing.png"); }, 1, 0},
      {"a face loaded twice", [&] { LoadImageFont("mono.ttf", 9), LoadImageFont("mono.ttf", 9); }, 2, 0},
      {"a stand-in font", [&] { LoadImageFont("Missing.ttf", 20); }, 2, 0},
      {"the built-in font", [&] { SetImageFont(0), TextWidth("x"); }, 3, 0},
      {"a grabbed pixmap", [&] { pixmap = GrabPixmap(0, 0, 800, 600); }, 3, 1},
      {"freed", [&] { FreePixmap(pixmap); }, 3, 0},
  };
  for (const Step& s : steps) {
    s.act();
    EXPECT_EQ(rec->textures.size(), s.textures) << s.what;
    EXPECT_EQ(gfx::LivePixmaps(), s.pixmaps) << s.what;
  }
  made = CreateImage(800, 600, 1, DYNAMICIMAGE);
  ASSERT_EQ(rec->textures.size(), 4u);
  EXPECT_EQ(rec->textures.rbegin()->second.bytes, 800u * 600 * 4);
  gfx::InstallBackend(nullptr);
  EXPECT_TRUE(rec->textures.empty());
}
