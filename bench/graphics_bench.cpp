// Drawing-layer benchmark: the engine speed test's workload (97 turned stripes,
// two logos, then N + 1 sprites of a 16 x 16 icon at scale 2, random turn,
// alpha 0), 8 frames per N = 500, 1000, ... 20000, paced and averaged exactly
// as the end-of-frame service does. Prints the largest N that holds 58 frames a
// second, for our layer and for SDL's own SDL_Renderer (opengl driver, batching
// on) on the same workload, and their ratio. Run it as the README says.
#include <SDL.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <unistd.h>

#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/random.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

constexpr int kWindowW = 800, kWindowH = 600;
constexpr int kVirtualW = 1280, kVirtualH = 960;
constexpr int kTarget = 60;

int Now() {
  static auto start = std::chrono::steady_clock::now();
  auto d = std::chrono::steady_clock::now() - start;
  return int(std::chrono::duration_cast<std::chrono::milliseconds>(d).count());
}

// What a backend under test draws with.
struct Layer {
  std::function<void()> cls;
  std::function<void(float blue, float x, float y, float w, float h)> stripe;  // turned -45 degrees
  std::function<void()> logos;
  std::function<void(int angle, int x, int y)> sprite;
  std::function<void()> flush;    // hands the queued frame to the GL before the wait
  std::function<void()> present;
};

// The speed test's search with the end-of-frame service's pacing and average.
int Search(const char* name, Layer& layer) {
  SeedRnd(1234);
  int best = 0, frameavg = 0, last = Now();
  double busyMs = 0;
  for (int n = 500; n <= 20000; n += 500) {
    busyMs = 0;
    for (int frame = 0; frame < 8; ++frame) {
      int t0 = Now();
      layer.cls();
      float blue = 50;
      for (int s = 0; s <= kVirtualH; s += 10) {
        blue += 0.5f;
        layer.stripe(blue, -100, 3.0f * s, kVirtualW + 1800, 30);
      }
      layer.logos();
      for (int i = 0; i <= n; ++i) {
        int angle = Rand(360, 1);
        int y = Rand(kVirtualH, 1);
        int x = Rand(kVirtualW, 1);
        layer.sprite(angle, x, y);
      }
      layer.flush();
      int t1 = Now();
      do SDL_Delay(1);
      while (Now() < last - 2 + 1000.0 / 60);
      int t2 = Now();
      layer.present();
      int took = Now() - last;
      busyMs += (t1 - t0) + (Now() - t2);
      frameavg = (1000 / (took > 0 ? took : 1) + 2 * frameavg) / 3;
      last = Now();
    }
    std::printf("  %-13s N = %5d: %3d frames per second, %5.1f ms drawing and presenting a frame\n", name, n,
                frameavg, busyMs / 8);
    std::fflush(stdout);
    if (n > 500 && frameavg >= kTarget - 2) best = n;
    if (n > 500 && frameavg <= kTarget - 2) break;
  }
  return best;
}

// The test's images, made here: a 256 x 64 strip of 16 x 16 icons and two logos.
struct Art {
  int iconW = 256, iconH = 64, logoW = 256, logoH = 128;
  std::vector<uint8_t> icons, logo;
  Art() : icons(size_t(iconW) * iconH * 4), logo(size_t(logoW) * logoH * 4) {
    for (int y = 0; y < iconH; ++y)
      for (int x = 0; x < iconW; ++x) {
        uint8_t* p = &icons[(size_t(y) * iconW + x) * 4];
        bool ring = std::abs(std::hypot(x % 16 - 7.5, y % 16 - 7.5) - 5) < 2;
        p[0] = p[1] = p[2] = ring ? 255 : 0;
        p[3] = 255;
      }
    for (int y = 0; y < logoH; ++y)
      for (int x = 0; x < logoW; ++x) {
        uint8_t* p = &logo[(size_t(y) * logoW + x) * 4];
        p[0] = uint8_t(x), p[1] = uint8_t(y * 2), p[2] = 200, p[3] = uint8_t((x ^ y) & 0x80 ? 255 : 160);
      }
  }
};

int SaveArt(const std::string& name, int w, int h, const std::vector<uint8_t>& px, bool alpha) {
  int pm = CreatePixmap(w, h, alpha);
  std::copy(px.begin(), px.end(), PixmapPixels(pm));
  int ok = SavePixmapPNG(pm, name);
  FreePixmap(pm);
  return ok;
}

int RunOurs(const Art& art) {
  if (!Graphics(kWindowW, kWindowH)) return -1;
  SetVirtualResolution(kVirtualW, kVirtualH);
  std::printf("OpenGL: %s, %s\n", glGetString(GL_VERSION), glGetString(GL_RENDERER));
  SaveArt("icons.png", art.iconW, art.iconH, art.icons, false);
  SaveArt("logo.png", art.logoW, art.logoH, art.logo, true);
  AutoMidHandle(true);
  int icons = LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE);
  int logo = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
  int tavrune = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
  auto reset = [] {
    SetRotation(0);
    SetScale(1, 1);
    SetColor(255, 255, 255);
    SetAlpha(1);
    SetBlend(ALPHABLEND);
  };
  Layer ours;
  ours.cls = [&] {
    Cls();
    reset();
    SetRotation(-45);
  };
  ours.stripe = [](float blue, float x, float y, float w, float h) {
    SetColor(0, 0, int(blue));
    DrawRect(x, y, w, h);
  };
  ours.logos = [&] {
    reset();
    SetScale(1.5f, 1.5f);
    DrawImage(logo, 0.3f * kVirtualW, 0.3f * kVirtualH);
    DrawImage(tavrune, 0.7f * kVirtualW, 0.7f * kVirtualH);
    SetScale(1, 1);
  };
  ours.sprite = [&](int angle, int x, int y) {
    SetRotation(float(angle));
    SetColor(0, 0, 0);
    SetAlpha(0);
    SetScale(2, 2);
    DrawImage(icons, float(x), float(y), 0);
  };
  ours.flush = [] { FlushGraphics(); };
  ours.present = [] { Flip(0); };
  int best = Search("our layer", ours);
  EndGraphics();
  return best;
}

int RunSdlRenderer(const Art& art) {
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Window* win = SDL_CreateWindow("SDL_Renderer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW,
                                     kWindowH, SDL_WINDOW_OPENGL);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!r) {
    std::printf("SDL_Renderer unavailable: %s\n", SDL_GetError());
    return -1;
  }
  SDL_RendererInfo info;
  SDL_GetRendererInfo(r, &info);
  std::printf("SDL_Renderer driver: %s\n", info.name);
  SDL_RenderSetScale(r, float(kWindowW) / kVirtualW, float(kWindowH) / kVirtualH);
  auto texture = [&](int w, int h, const std::vector<uint8_t>& px, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    return t;
  };
  std::vector<uint8_t> masked = art.icons;  // the strip has no alpha channel: black is see-through
  for (size_t i = 0; i < masked.size(); i += 4)
    if (!masked[i] && !masked[i + 1] && !masked[i + 2]) masked[i + 3] = 0;
  SDL_Texture* icons = texture(art.iconW, art.iconH, masked, SDL_ScaleModeNearest);
  SDL_Texture* logo = texture(art.logoW, art.logoH, art.logo, SDL_ScaleModeLinear);
  const double turn = -45 * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
  Layer sdl;
  sdl.cls = [&] {
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  };
  sdl.stripe = [&](float blue, float x, float y, float w, float h) {
    SDL_Vertex v[4];
    const float lx[4] = {0, w, 0, w}, ly[4] = {0, 0, h, h};
    for (int k = 0; k < 4; ++k) {
      v[k].position = {float(x + c * lx[k] - s * ly[k]), float(y + s * lx[k] + c * ly[k])};
      v[k].color = {0, 0, Uint8(int(blue)), 255};
      v[k].tex_coord = {0, 0};
    }
    const int idx[6] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(r, nullptr, v, 4, idx, 6);
  };
  sdl.logos = [&] {
    SDL_SetTextureColorMod(logo, 255, 255, 255);
    SDL_SetTextureAlphaMod(logo, 255);
    float w = art.logoW * 1.5f, h = art.logoH * 1.5f;
    SDL_FRect a{0.3f * kVirtualW - w / 2, 0.3f * kVirtualH - h / 2, w, h};
    SDL_FRect b{0.7f * kVirtualW - w / 2, 0.7f * kVirtualH - h / 2, w, h};
    SDL_RenderCopyF(r, logo, nullptr, &a);
    SDL_RenderCopyF(r, logo, nullptr, &b);
  };
  const SDL_Rect cell{0, 0, 16, 16};
  sdl.sprite = [&](int angle, int x, int y) {
    SDL_SetTextureColorMod(icons, 0, 0, 0);
    SDL_SetTextureAlphaMod(icons, 0);
    SDL_FRect dst{float(x) - 16, float(y) - 16, 32, 32};
    SDL_FPoint centre{16, 16};
    SDL_RenderCopyExF(r, icons, &cell, &dst, double(angle), &centre, SDL_FLIP_NONE);
  };
  sdl.flush = [&] {
    SDL_RenderFlush(r);
    glFlush();
  };
  sdl.present = [&] { SDL_RenderPresent(r); };
  int best = Search("SDL_Renderer", sdl);
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  return best;
}

}  // namespace

int main() {
  fs::path root = fs::temp_directory_path() / ("voltrick_bench_" + std::to_string(::getpid()));
  fs::create_directories(root / "Files");
  SetProgramFolder(root);
  ChangeDir("Files/");
  Art art;
  std::printf("Engine speed test workload, %dx%d window, %dx%d virtual screen, 8 frames per step\n", kWindowW,
              kWindowH, kVirtualW, kVirtualH);
  int ours = RunOurs(art);
  int sdl = RunSdlRenderer(art);
  fs::remove_all(root);
  if (ours < 0) {
    std::printf("Could not open the display\n");
    return 1;
  }
  std::printf("\nLargest N holding %d frames per second:\n", kTarget - 2);
  std::printf("  our layer (OpenGL 3.3, instanced quads): %d\n", ours);
  std::printf("  SDL_Renderer (opengl, batching on):      %d\n", sdl);
  if (sdl > 0) std::printf("  ratio: %.2f\n", double(ours) / sdl);
  else std::printf("  ratio: SDL_Renderer held no step above 500\n");
  return 0;
}
