// Fixture of the platform-pass tests: a game world on the recording drawing
// layer, audio and input, the tile sheets loaded, the effects played read
// back, and small makers of rows, players, baddies and balls.
#pragma once
#include <memory>
#include <vector>

#include "framework/settings.h"
#include "framework/tables.h"
#include "game/passes/platform_steps.h"
#include "game/tables.h"
#include "game_sounds.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

namespace gametest {

class PlatformTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    draw = &platform::testing::UseRecordingGraphics();
    input = &platform::testing::UseScriptedInput();
    effects = std::make_unique<EffectLog>();
    fw::Options[7] = 0;  // every pass drawn
    for (int k = 1; k < 20; ++k) fw::DrawMax[k] = 50000;
    fw::gamespeed = 0.7f;
    fw::slotime = fw::hitime = 0;
    draw->FakeImage("PlatRaw.png", 640, 640);
    draw->FakeImage("PlatGlow.png", 640, 640);
    platform::AutoMidHandle(true);
    game::gfx = platform::LoadAnimImage("PlatRaw.png", 64, 64, 0, 100, 3);
    game::gfxG = platform::LoadAnimImage("PlatGlow.png", 64, 64, 0, 100, 3);
    Empty();
    effects->Clear();
  }
  void TearDown() override {
    Empty();
    game::gfx = game::gfxG = 0;
    effects.reset();
    for (int k = 1; k <= 200; ++k) fw::sfx[k] = 0;
    platform::testing::UseSdlInput();
    GameTest::TearDown();
  }
  static void Empty() {
    game::platforms.Clear();
    game::players.Clear();
    game::baddies.Clear();
    game::spheres.Clear();
    game::blurs.Clear();
    fw::scoreget.Clear();
    game::run = game::PlayRun{};
    game::bonuscount = 0;
    game::layme = 0;
  }

  Sounds Played() const { return effects->Played(); }  // effects, in order

  // A row of kind t at (x, y) with tiles -w..w, every offset oy, at the back.
  static std::shared_ptr<game::form> Row(int t, float x, float y, int w, float oy = 0) {
    auto p = std::make_shared<game::form>();
    p->t = t;
    p->x = x;
    p->y = y;
    p->w = w;
    p->oy.fill(oy);
    if (t == game::kWhiteRow) {
      p->r = p->g = p->b = 255;
      p->spawned = 1;
    } else {
      p->r = 30, p->g = 180, p->b = 255;
    }
    game::platforms.AddLast(p);
    return p;
  }
  // Player number `cont` with its colour, top-left at (x, y), falling at sy.
  static std::shared_ptr<game::yer> Player(int cont, float x, float y, float sy = 0) {
    auto p = std::make_shared<game::yer>();
    p->cont = cont;
    const game::Rgb c = game::kPlayerColours[cont];
    p->r = c.r, p->g = c.g, p->b = c.b;
    p->x = x, p->y = y, p->sy = sy;
    game::players.AddLast(p);
    return p;
  }
  static std::shared_ptr<game::die> Baddie(int kind, float x, float y, float sy = 0) {
    auto b = std::make_shared<game::die>();
    b->t = kind;
    b->size = 1;
    b->x = x, b->y = y, b->sy = sy;
    game::baddies.AddLast(b);
    return b;
  }
  // A thrown ball of player `thrower`, centre (x, y), falling at ys.
  static std::shared_ptr<game::here> Ball(int thrower, int x, int y, float ys, int heavy = 0) {
    auto s = std::make_shared<game::here>();
    s->t = game::kThrownBall;
    s->thrown = thrower;
    s->x = x, s->y = y, s->ys = ys;
    s->heavy = heavy;
    s->life = 240;
    game::spheres.AddLast(s);
    return s;
  }
  // The tile images drawn (glow copies left out), in order.
  std::vector<platform::testing::DrawRecord> Tiles() const {
    std::vector<platform::testing::DrawRecord> out;
    for (const auto& d : draw->Of(platform::testing::DrawRecord::Image))
      if (d.image == game::gfx) out.push_back(d);
    return out;
  }

  platform::testing::RecordingGraphics* draw = nullptr;
  std::unique_ptr<EffectLog> effects;
  platform::testing::ScriptedInput* input = nullptr;
};

}  // namespace gametest
