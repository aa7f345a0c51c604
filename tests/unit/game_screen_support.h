// Fixture of the play screen's overlay and game-over tests: the recording
// drawing layer with stand-in fonts in every UseFont slot and in Font slot 5
// (size / 2 pixels a character), budgets that never run out, and look-ups of
// the logged texts.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/fonts.h"
#include "framework/tables.h"
#include "game/tables.h"
#include "game_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

namespace gametest {

using platform::testing::DrawRecord;

class ScreenTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    gfx = &platform::testing::UseRecordingGraphics();
    for (int face = 1; face <= 3; ++face)
      for (int step = 0; step <= 8; ++step)
        fw::Fontb[(face - 1) * 10 + step] = platform::LoadImageFont(
            "face" + std::to_string(face) + "_" + std::to_string(step) + ".ttf", fw::FontbSize(step, 1280));
    fw::Font[5] = platform::LoadImageFont("banner.ttf", 96);
    fw::Options[7] = 0;
    for (int k = 0; k < 20; ++k) fw::DrawMax[k] = 100000, fw::DrawCount[k] = 0;
  }
  void TearDown() override {
    platform::ClearList(game::players);
    for (int& f : fw::Fontb) f = 0;
    fw::Font[5] = 0;
    GameTest::TearDown();
  }
  // A fresh game's players 1..n (playersN = n), each with this `dead`.
  static void Players(int n, int dead = 0) {
    platform::ClearList(game::players);
    game::playersN = n;
    for (int c = 1; c <= n; ++c) {
      auto p = std::make_shared<game::yer>();
      p->cont = c;
      p->dead = dead;
      platform::ListAddLast(game::players, p);
    }
  }
  static std::shared_ptr<game::yer> Player(int cont) { return game::players.ToVector()[cont - 1]; }
  static int FontOf(int face, int step) { return fw::Fontb[(face - 1) * 10 + step]; }
  std::vector<DrawRecord> Texts() const { return gfx->Of(DrawRecord::Text); }
  // The logged texts equal to `text`, in drawing order.
  std::vector<DrawRecord> Texts(const std::string& text) const {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : Texts())
      if (r.text == text) out.push_back(r);
    return out;
  }
  // The first logged text that starts with `prefix`; fails the test when none.
  DrawRecord TextStarting(const std::string& prefix) const {
    for (const DrawRecord& r : Texts())
      if (r.text.rfind(prefix, 0) == 0) return r;
    ADD_FAILURE() << "no text starting with \"" << prefix << "\"";
    return DrawRecord{};
  }
  // Anchors a text back from where it was drawn: codes 0, 1, 2 across and down.
  static int AnchorX(const DrawRecord& r, int code) {
    return static_cast<int>(r.x) + (code == 1 ? static_cast<int>(r.w) / 2 : code == 2 ? static_cast<int>(r.w) : 0);
  }
  static int AnchorY(const DrawRecord& r, int code) {
    return static_cast<int>(r.y) + (code == 1 ? static_cast<int>(r.h) / 2 : code == 2 ? static_cast<int>(r.h) : 0);
  }
  platform::testing::RecordingGraphics* gfx = nullptr;
};

}  // namespace gametest
