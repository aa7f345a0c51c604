// A play field for the baddie pass tests: empty lists, a plain run, normal
// speed and gravity, the baddie sheets loaded on the recording drawing layer,
// and makers of baddies and players placed where a test wants them.
#pragma once
#include <memory>

#include "framework/draw.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/random.h"
#include "platform/testing/recording_graphics.h"

namespace gametest {

class BaddieWorld : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    Empty();
    game::run = game::PlayRun{};
    fw::gamespeed = 0.7f;
    game::ExtraGravity = 0.0f;
    fw::slotime = 0;
    fw::hitime = 0;
    fw::Options[7] = 0;
    fw::DrawMax[1] = fw::DrawMax[2] = 50000;
    fw::DrawCount[1] = fw::DrawCount[2] = 0;
    gfx = &platform::testing::UseRecordingGraphics();
    gfx->FakeImage("NMERaw.png", 640, 640);
    gfx->FakeImage("NMEGlow.png", 640, 640);
    platform::AutoMidHandle(true);
    game::gfx2 = platform::LoadAnimImage("NMERaw.png", 64, 64, 0, 100);
    game::gfx2G = platform::LoadAnimImage("NMEGlow.png", 64, 64, 0, 100);
    platform::SeedRnd(4242);
  }
  void TearDown() override {
    Empty();
    game::gfx2 = game::gfx2G = 0;
    for (int k = 1; k <= 200; ++k) fw::sfx[k] = 0;  // no handle outlives the effect log
    GameTest::TearDown();
  }
  static void Empty() {
    game::baddies.Clear();
    game::players.Clear();
    game::particles.Clear();
    game::blurs.Clear();
    fw::scoreget.Clear();
  }

  // A baddie at rest (no speed) appended to `baddies`.
  static std::shared_ptr<game::die> Baddie(int t, float x, float y, int d = 1, float size = 1.0f) {
    auto b = std::make_shared<game::die>();
    b->t = t;
    b->x = x;
    b->y = y;
    b->d = d;
    b->size = size;
    game::baddies.AddLast(b);
    return b;
  }
  // A living, unshielded player number `cont` appended to `players`.
  static std::shared_ptr<game::yer> Player(float x, float y, int cont = 1) {
    auto p = std::make_shared<game::yer>();
    p->x = x;
    p->y = y;
    p->cont = cont;
    p->r = game::kPlayerColours[cont].r;
    p->g = game::kPlayerColours[cont].g;
    p->b = game::kPlayerColours[cont].b;
    game::players.AddLast(p);
    return p;
  }

  platform::testing::RecordingGraphics* gfx = nullptr;
};

}  // namespace gametest
