// Drawing-layer benchmark: the engine speed test's workload (97 turned stripes,
// two logos, then N + 1 sprites of a 16 x 16 icon at scale 2, random turn,
// alpha 0), 8 frames per N = 500, 1000, ... 40000, paced and averaged exactly
// as the end-of-frame service does (the speed test itself stops at 20000; the
// benchmark goes on so that a ratio between layers is not capped). Prints the
// largest N that holds 58 frames a second for our layer, for SDL's own
// SDL_Renderer (opengl driver, batching on) and for the floor (the same quads
// in one flat-colour draw call), our ratio to SDL_Renderer, each one's unpaced
// cost at N = 20000, and ours as a ratio of the floor's. Run it as the README
// says.
#include <SDL.h>
#include <epoxy/gl.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <unistd.h>
#include <utility>
#include <vector>

#include "bench/cpu_time.h"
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
  std::function<void()> flush;  // hands the queued frame to the GL before the wait
  std::function<void()> present;
  std::function<int()> logoRed;  // red of the back buffer at the first logo's centre
};

// Red of the current context's back buffer at the first logo's centre.
int BackBufferLogoRed() {
  unsigned char px[4] = {};
  glReadBuffer(GL_BACK);
  glReadPixels(kWindowW * 3 / 10, kWindowH - 1 - kWindowH * 3 / 10, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, px);
  return int(px[0]);
}

// A layer that draws nothing measures nothing: the first logo must be on screen.
bool Draws(const char* name, Layer& layer) {
  layer.cls();
  layer.logos();
  layer.flush();
  if (layer.logoRed() > 100) return true;
  std::printf("  %s drew nothing: its figures are left out\n", name);
  return false;
}

// One frame of the speed test, up to the hand-over: stripes, logos, n + 1 sprites.
void BuildFrame(Layer& layer, int n) {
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
}

// The speed test's search with the end-of-frame service's pacing and average.
int Search(const char* name, Layer& layer) {
  SeedRnd(1234);
  int best = 0, frameavg = 0, last = Now();
  double busyMs = 0;
  for (int n = 500; n <= 40000; n += 500) {
    busyMs = 0;
    for (int frame = 0; frame < 8; ++frame) {
      int t0 = Now();
      BuildFrame(layer, n);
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

struct Cost {
  double wall = 1e9, mainCpu = 1e9;  // ms a frame: elapsed, and the calling thread's own CPU time
  double allCpu = 1e9;               // ms a frame: CPU time of every thread (the renderer's too)
};

// Builds and presents frames of n sprites with no pacing: 8 frames after 2 to warm up.
Cost Unpaced(Layer& layer, int n) {
  SeedRnd(99);
  auto frame = [&] {
    BuildFrame(layer, n);
    layer.present();
  };
  frame();
  frame();
  auto t0 = std::chrono::steady_clock::now();
  double c0 = ThreadCpuMs(), a0 = ProcessCpuMs();
  for (int i = 0; i < 8; ++i) frame();
  Cost c;
  c.mainCpu = (ThreadCpuMs() - c0) / 8;
  c.allCpu = (ProcessCpuMs() - a0) / 8;
  c.wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count() / 8;
  return c;
}

void Keep(Cost& best, const Cost& c) {
  best.wall = std::min(best.wall, c.wall);
  best.mainCpu = std::min(best.mainCpu, c.mainCpu);
  best.allCpu = std::min(best.allCpu, c.allCpu);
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

// Our layer, set up once; its window is shown for each round.
struct Ours {
  int icons = 0, logo = 0, tavrune = 0;
  Layer layer;

  explicit Ours(const Art& art) {
    SaveArt("icons.png", art.iconW, art.iconH, art.icons, false);
    SaveArt("logo.png", art.logoW, art.logoH, art.logo, true);
    AutoMidHandle(true);
    icons = LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE);
    logo = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
    tavrune = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
    auto reset = [] {
      SetRotation(0);
      SetScale(1, 1);
      SetColor(255, 255, 255);
      SetAlpha(1);
      SetBlend(ALPHABLEND);
    };
    layer.cls = [=] {
      Cls();
      reset();
      SetRotation(-45);
    };
    layer.stripe = [](float blue, float x, float y, float w, float h) {
      SetColor(0, 0, int(blue));
      DrawRect(x, y, w, h);
    };
    layer.logos = [=, this] {
      reset();
      SetScale(1.5f, 1.5f);
      DrawImage(logo, 0.3f * kVirtualW, 0.3f * kVirtualH);
      DrawImage(tavrune, 0.7f * kVirtualW, 0.7f * kVirtualH);
      SetScale(1, 1);
    };
    layer.sprite = [this](int angle, int x, int y) {
      SetRotation(float(angle));
      SetColor(0, 0, 0);
      SetAlpha(0);
      SetScale(2, 2);
      DrawImage(icons, float(x), float(y), 0);
    };
    layer.flush = [] { FlushGraphics(); };
    layer.present = [] { Flip(0); };
    layer.logoRed = [] {
      int pm = GrabPixmap(kWindowW * 3 / 10, kWindowH * 3 / 10, 1, 1);
      int red = PixmapPixels(pm)[0];
      FreePixmap(pm);
      return red;
    };
  }

  int Run(Cost& unpaced) {
    if (!Graphics(kWindowW, kWindowH)) return -1;
    SetVirtualResolution(kVirtualW, kVirtualH);
    if (!Draws("our layer", layer)) return 0;
    int best = Search("our layer", layer);
    Keep(unpaced, Unpaced(layer, 20000));
    EndGraphics();
    return best;
  }
};

// SDL_Renderer on a window of its own, drawing the same frames.
struct SdlRenderer {
  SDL_Window* win = nullptr;
  SDL_Renderer* r = nullptr;
  SDL_Texture *icons = nullptr, *logo = nullptr;
  Layer layer;

  explicit SdlRenderer(const Art& art) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    win = SDL_CreateWindow("SDL_Renderer", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH,
                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!r) {
      std::printf("SDL_Renderer unavailable: %s\n", SDL_GetError());
      return;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(r, &info);
    std::printf("SDL_Renderer driver: %s\n", info.name);
    SDL_RenderSetScale(r, float(kWindowW) / kVirtualW, float(kWindowH) / kVirtualH);
    std::vector<uint8_t> masked = art.icons;  // the strip has no alpha channel: black is see-through
    for (size_t i = 0; i < masked.size(); i += 4)
      if (!masked[i] && !masked[i + 1] && !masked[i + 2]) masked[i + 3] = 0;
    icons = Texture(art.iconW, art.iconH, masked, SDL_ScaleModeNearest);
    logo = Texture(art.logoW, art.logoH, art.logo, SDL_ScaleModeLinear);
    const double turn = -45 * M_PI / 180, c = std::cos(turn), s = std::sin(turn);
    layer.cls = [this] {
      SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
      SDL_RenderClear(r);
      SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
    };
    layer.stripe = [=, this](float blue, float x, float y, float w, float h) {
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
    layer.logos = [&art, this] {
      SDL_SetTextureColorMod(logo, 255, 255, 255);
      SDL_SetTextureAlphaMod(logo, 255);
      float w = art.logoW * 1.5f, h = art.logoH * 1.5f;
      SDL_FRect a{0.3f * kVirtualW - w / 2, 0.3f * kVirtualH - h / 2, w, h};
      SDL_FRect b{0.7f * kVirtualW - w / 2, 0.7f * kVirtualH - h / 2, w, h};
      SDL_RenderCopyF(r, logo, nullptr, &a);
      SDL_RenderCopyF(r, logo, nullptr, &b);
    };
    layer.sprite = [this](int angle, int x, int y) {
      static const SDL_Rect cell{0, 0, 16, 16};
      SDL_SetTextureColorMod(icons, 0, 0, 0);
      SDL_SetTextureAlphaMod(icons, 0);
      SDL_FRect dst{float(x) - 16, float(y) - 16, 32, 32};
      SDL_FPoint centre{16, 16};
      SDL_RenderCopyExF(r, icons, &cell, &dst, double(angle), &centre, SDL_FLIP_NONE);
    };
    // The same early hand-over our layer gets before the wait.
    layer.flush = [this] {
      SDL_RenderFlush(r);
      glFlush();
    };
    layer.present = [this] { SDL_RenderPresent(r); };
    layer.logoRed = BackBufferLogoRed;
  }

  SDL_Texture* Texture(int w, int h, const std::vector<uint8_t>& px, SDL_ScaleMode mode) {
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
    SDL_UpdateTexture(t, nullptr, px.data(), w * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, mode);
    return t;
  }

  int Run(Cost& unpaced) {
    if (!r) return -1;
    SDL_ShowWindow(win);
    SDL_PumpEvents();  // SDL_Renderer draws nothing until it has seen its window shown
    if (!Draws("SDL_Renderer", layer)) return 0;
    int best = Search("SDL_Renderer", layer);
    Keep(unpaced, Unpaced(layer, 20000));
    SDL_HideWindow(win);
    return best;
  }
};

// The floor: the same quads at the same places with the same blend, drawn the
// cheapest way the GL allows: corners only (no texture, one flat colour), all
// of a frame's quads in one indexed draw call. No 2D layer can beat it on this
// renderer; our layer's cost is printed as a ratio of it.
struct Floor {
  SDL_Window* win = nullptr;
  SDL_GLContext ctx = nullptr;
  GLuint program = 0, vao = 0, vbo = 0, ebo = 0;
  GLint scale = -1;
  std::vector<float> corners;  // x, y of four corners a quad, virtual units
  size_t indexed = 0;          // quads the index buffer covers
  size_t stored = 0;           // bytes of the vertex buffer's storage
  Layer layer;

  // Four corners of the local box (x0, y0)..(x1, y1) turned by `degrees` and
  // scaled as our layer does it, then moved to (x, y).
  void Quad(float x, float y, float degrees, float scale, float x0, float y0, float x1, float y1) {
    double rad = double(degrees) * (M_PI / 180.0);
    float c = float(std::cos(rad)) * scale, s = float(std::sin(rad)) * scale;
    const float lx[4] = {x0, x1, x0, x1}, ly[4] = {y0, y0, y1, y1};
    for (int k = 0; k < 4; ++k) {
      corners.push_back(c * lx[k] - s * ly[k] + x);
      corners.push_back(s * lx[k] + c * ly[k] + y);
    }
  }

  explicit Floor(const Art& art) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    win = SDL_CreateWindow("Floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowW, kWindowH,
                           SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    ctx = win ? SDL_GL_CreateContext(win) : nullptr;
    if (!ctx) {
      std::printf("The floor's GL context is unavailable: %s\n", SDL_GetError());
      return;
    }
    SDL_GL_SetSwapInterval(0);
    const char* vs =
        "#version 330 core\n"
        "layout(location = 0) in vec2 a_p;\n"
        "uniform vec2 u_scale;\n"
        "void main() { gl_Position = vec4(a_p * u_scale + vec2(-1.0, 1.0), 0.0, 1.0); }\n";
    const char* fs =
        "#version 330 core\n"
        "uniform vec4 u_col;\n"
        "out vec4 o_col;\n"
        "void main() { o_col = u_col; }\n";
    program = glCreateProgram();
    for (auto [kind, src] : {std::pair{GL_VERTEX_SHADER, vs}, std::pair{GL_FRAGMENT_SHADER, fs}}) {
      GLuint sh = glCreateShader(kind);
      glShaderSource(sh, 1, &src, nullptr);
      glCompileShader(sh);
      glAttachShader(program, sh);
      glDeleteShader(sh);
    }
    glLinkProgram(program);
    glUseProgram(program);
    scale = glGetUniformLocation(program, "u_scale");
    glUniform2f(scale, 2.0f / kVirtualW, -2.0f / kVirtualH);
    glUniform4f(glGetUniformLocation(program, "u_col"), 1.0f, 0.4f, 0.2f, 0.8f);
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ebo);
    glBindVertexArray(vao);
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ebo);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWindowW, kWindowH);
    corners.reserve(size_t(8) * 21000);

    const double turn = -45;
    layer.cls = [this] {
      glClearColor(0, 0, 0, 1);
      glClear(GL_COLOR_BUFFER_BIT);
      corners.clear();
    };
    layer.stripe = [=, this](float, float x, float y, float w, float h) {
      Quad(x, y, float(turn), 1, 0, 0, w, h);
    };
    layer.logos = [&art, this] {
      float hw = art.logoW / 2.0f, hh = art.logoH / 2.0f;
      Quad(0.3f * kVirtualW, 0.3f * kVirtualH, 0, 1.5f, -hw, -hh, hw, hh);
      Quad(0.7f * kVirtualW, 0.7f * kVirtualH, 0, 1.5f, -hw, -hh, hw, hh);
    };
    layer.sprite = [this](int angle, int x, int y) {
      Quad(float(x), float(y), float(angle), 2, -8, -8, 8, 8);
    };
    layer.flush = [this] {
      size_t quads = corners.size() / 8;
      if (quads > indexed) {  // two triangles a quad, over corners 0 1 2 and 1 3 2
        std::vector<GLuint> idx;
        for (GLuint q = 0; q < quads; ++q)
          for (GLuint k : {0u, 1u, 2u, 1u, 3u, 2u}) idx.push_back(4 * q + k);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLuint)), idx.data(),
                     GL_STATIC_DRAW);
        indexed = quads;
      }
      size_t bytes = corners.size() * sizeof(float);
      if (bytes > stored) {  // storage made once and then reused: no fresh pages every frame
        stored = 2 * bytes;
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(stored), nullptr, GL_STREAM_DRAW);
      }
      glBufferSubData(GL_ARRAY_BUFFER, 0, GLsizeiptr(bytes), corners.data());
      glDrawElements(GL_TRIANGLES, GLsizei(quads * 6), GL_UNSIGNED_INT, nullptr);
      corners.clear();
      glFlush();
    };
    layer.present = [this] { SDL_GL_SwapWindow(win); };
    layer.logoRed = BackBufferLogoRed;
  }

  int Run(Cost& unpaced) {
    if (!ctx) return -1;
    SDL_ShowWindow(win);
    SDL_GL_MakeCurrent(win, ctx);
    SDL_PumpEvents();
    if (!Draws("the floor", layer)) return 0;
    int best = Search("the floor", layer);
    Keep(unpaced, Unpaced(layer, 20000));
    SDL_HideWindow(win);
    return best;
  }
};

}  // namespace

// Rounds alternate the three, so all see the same machine; each reports its best round.
int main(int argc, char** argv) {
  // Memory the renderer frees after a frame stays in the heap for the next
  // one: otherwise a layer that builds one big scene a frame (the floor) pays
  // for faulting fresh pages in every frame, which measures the allocator.
  mallopt(M_TRIM_THRESHOLD, 256 << 20);
  mallopt(M_MMAP_THRESHOLD, 64 << 20);
  int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  fs::path root = fs::temp_directory_path() / ("voltrick_bench_" + std::to_string(::getpid()));
  fs::create_directories(root / "Files");
  SetProgramFolder(root);
  ChangeDir("Files/");
  Art art;
  std::printf(
      "Engine speed test workload, %dx%d window, %dx%d virtual screen, 8 frames per step, %d rounds\n",
      kWindowW, kWindowH, kVirtualW, kVirtualH, rounds);
  if (!Graphics(kWindowW, kWindowH)) {
    std::printf("Could not open the display\n");
    return 1;
  }
  std::printf("OpenGL: %s, %s\n", glGetString(GL_VERSION), glGetString(GL_RENDERER));
  EndGraphics();  // each layer shows its own window only while it runs: a covered window costs more
  Ours ours(art);
  Floor floor(art);
  SdlRenderer sdl(art);
  int bestOurs = 0, bestSdl = 0, bestFloor = 0;
  Cost costOurs, costSdl, costFloor;
  for (int round = 1; round <= rounds; ++round) {
    std::printf("Round %d\n", round);
    bestOurs = std::max(bestOurs, ours.Run(costOurs));
    bestSdl = std::max(bestSdl, sdl.Run(costSdl));
    bestFloor = std::max(bestFloor, floor.Run(costFloor));
  }
  fs::remove_all(root);
  std::printf("\nLargest N holding %d frames per second (best of %d rounds):\n", kTarget - 2, rounds);
  std::printf("  our layer (OpenGL 3.3, instanced quads): %d\n", bestOurs);
  std::printf("  SDL_Renderer (opengl, batching on):      %d\n", bestSdl);
  if (bestSdl > 0)
    std::printf("  ratio: %.2f\n", double(bestOurs) / bestSdl);
  else
    std::printf("  ratio: SDL_Renderer held no step above 500\n");
  std::printf("  the floor (flat colour, one draw call):  %d\n", bestFloor);
  std::printf("Unpaced, N = 20000 (best round), ms a frame:\n");
  std::printf("  our layer:    %6.1f elapsed, %6.1f CPU on the drawing thread, %6.1f on all threads\n",
              costOurs.wall, costOurs.mainCpu, costOurs.allCpu);
  std::printf("  SDL_Renderer: %6.1f elapsed, %6.1f CPU on the drawing thread, %6.1f on all threads\n",
              costSdl.wall, costSdl.mainCpu, costSdl.allCpu);
  std::printf("  the floor:    %6.1f elapsed, %6.1f CPU on the drawing thread, %6.1f on all threads\n",
              costFloor.wall, costFloor.mainCpu, costFloor.allCpu);
  if (costFloor.wall < 1e9) std::printf("  our layer / the floor: %.2f\n", costOurs.wall / costFloor.wall);
  return 0;
}
