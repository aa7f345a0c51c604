// The player pass's test world: a recording drawing layer with the player
// sheet, its glow twin and the ring gauge loaded, scripted input with player
// 1's default bindings, every sound effect heard, and players made to order.
#pragma once
#include <memory>
#include <vector>

#include "framework/settings.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game_sounds.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

namespace gametest {

constexpr int kKeyUp = 38, kKeyLeft = 37, kKeyRight = 39, kKeyJump = 88;  // player 1's defaults

class PlayerTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    draws = &platform::testing::UseRecordingGraphics();
    draws->FakeImage("PlatRaw.png", 640, 640);
    draws->FakeImage("PlatGlow.png", 640, 640);
    draws->FakeImage("arc.png", 1280, 1280);
    draws->FakeImage("SphereB.png", 64, 64);
    platform::AutoMidHandle(true);
    game::gfx = platform::LoadAnimImage("PlatRaw.png", 64, 64, 0, 100);
    game::gfxG = platform::LoadAnimImage("PlatGlow.png", 64, 64, 0, 100);
    game::arc = platform::LoadAnimImage("arc.png", 128, 128, 0, 100);
    game::spherebits = platform::LoadAnimImage("SphereB.png", 4, 4, 0, 256);
    input = &platform::testing::UseScriptedInput();
    sounds = std::make_unique<EffectLog>();  // also the default options: no slow-system mode
    fw::SkipDraw = 0;
    for (int k = 1; k <= 3; ++k) fw::DrawCount[k] = 0, fw::DrawMax[k] = 50000;
    for (int& code : fw::KeyV) code = 0;
    fw::KeyV[0] = kKeyUp;
    fw::KeyV[3] = kKeyLeft;
    fw::KeyV[5] = kKeyRight;
    fw::KeyV[11] = kKeyJump;
    fw::gamespeed = 0.7f;
    game::ExtraGravity = 0;
    game::run = game::PlayRun{};
    game::players.Clear();
    game::particles.Clear();
    platform::SeedRnd(4660);
  }
  void TearDown() override {
    game::players.Clear();
    game::particles.Clear();
    game::pla = nullptr;
    game::gfx = game::gfxG = game::arc = game::spherebits = 0;
    sounds.reset();
    platform::testing::UseSdlInput();
    platform::testing::UseRealGraphics();
    fw::GameFlags = 0;
    GameTest::TearDown();
  }

  // A living player standing still at (x, y), shielded and with its hop budget
  // as set-up makes them, appended to `players`.
  std::shared_ptr<game::yer> AddPlayer(int cont, float x = 256, float y = 416) {
    auto p = std::make_shared<game::yer>();
    p->cont = cont;
    p->x = x;
    p->y = y;
    p->shieldtick = 300;
    p->hoptick = 300;
    game::players.AddLast(p);
    return p;
  }
  // The images drawn since the last Clear, in order.
  std::vector<platform::testing::DrawRecord> Images() const {
    return draws->Of(platform::testing::DrawRecord::Image);
  }

  platform::testing::RecordingGraphics* draws = nullptr;
  platform::testing::ScriptedInput* input = nullptr;
  std::unique_ptr<EffectLog> sounds;
};

}  // namespace gametest
