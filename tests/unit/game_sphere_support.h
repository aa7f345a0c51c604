// Fixture of the ball-pass tests: empty lists, the recording drawing layer
// with the sphere images loaded as stand-ins, open draw budgets, and makers of
// single balls, baddies and players placed where a test wants them.
#pragma once
#include <memory>
#include <vector>

#include "framework/draw.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

namespace gametest {

class SphereTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gfx = &platform::testing::UseRecordingGraphics();
    for (const char* name : {"Sphere.png", "SphereB.png"}) gfx->FakeImage(name, 64, 64);
    for (const char* name : {"NMERaw.png", "NMEGlow.png"}) gfx->FakeImage(name, 640, 640);
    gfx->FakeImage("Pickup.png", 64 * 20, 64);
    platform::AutoMidHandle(true);
    game::sphere = platform::LoadImage("Sphere.png");
    game::sphereb = platform::LoadImage("SphereB.png");
    game::gfx2 = platform::LoadAnimImage("NMERaw.png", 64, 64, 0, 100);
    game::gfx2G = platform::LoadAnimImage("NMEGlow.png", 64, 64, 0, 100);
    game::powers = platform::LoadAnimImage("Pickup.png", 64, 64, 0, 20);
    game::powersG = game::powers;
    fw::Options[7] = 0;
    for (int k = 1; k <= 3; ++k) {
      fw::DrawMax[k] = 100000;
      fw::DrawCount[k] = 0;
    }
    ClearAll();
    game::run = game::PlayRun{};
    game::layme = 1;  // no level-0 hints unless a test asks for them
    game::ExtraGravity = 0;
    fw::gamespeed = 0.7f;
    fw::slotime = fw::hitime = 0;
    fw::ResetDraw();
    gfx->Clear();
  }
  void TearDown() override {
    ClearAll();
    game::sphere = game::sphereb = game::gfx2 = game::gfx2G = game::powers = game::powersG = 0;
    GameTest::TearDown();
  }
  static void ClearAll() {
    game::spheres.Clear();
    game::baddies.Clear();
    game::players.Clear();
    game::particles.Clear();
    game::blurs.Clear();
    fw::scoreget.Clear();
  }

  // A sphere on its own, in no list (for the steps that take it as an argument).
  static std::shared_ptr<game::here> Loose(int t, int x, int y, float xs = 0, float ys = 0) {
    auto s = std::make_shared<game::here>();
    s->t = t;
    s->x = x;
    s->y = y;
    s->xs = xs;
    s->ys = ys;
    return s;
  }
  static std::shared_ptr<game::here> Ball(int t, int x, int y) {
    auto s = Loose(t, x, y);
    game::spheres.AddLast(s);
    return s;
  }
  static std::shared_ptr<game::here> Thrown(int x, int y, int thrower, float life = 240) {
    auto s = Ball(game::kThrownBall, x, y);
    s->thrown = thrower;
    s->life = life;
    return s;
  }
  static std::shared_ptr<game::die> Baddie(int kind, float x, float y, float size = 1) {
    auto d = std::make_shared<game::die>();
    d->t = kind;
    d->x = x;
    d->y = y;
    d->size = size;
    game::baddies.AddLast(d);
    return d;
  }
  // Player n in its own colour; placed far from every sphere unless moved.
  static std::shared_ptr<game::yer> Player(int n, float x = -5000, float y = -5000) {
    auto p = std::make_shared<game::yer>();
    p->cont = n;
    p->x = x;
    p->y = y;
    p->r = game::kPlayerColours[n].r;
    p->g = game::kPlayerColours[n].g;
    p->b = game::kPlayerColours[n].b;
    game::players.AddLast(p);
    return p;
  }
  // Image draws of one image handle, in order.
  std::vector<platform::testing::DrawRecord> DrawsOf(int image) const {
    std::vector<platform::testing::DrawRecord> out;
    for (const auto& d : gfx->Of(platform::testing::DrawRecord::Image))
      if (d.image == image) out.push_back(d);
    return out;
  }

  platform::testing::RecordingGraphics* gfx = nullptr;
};

}  // namespace gametest
