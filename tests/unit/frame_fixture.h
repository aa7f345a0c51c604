// Shared set-up of the frame service, panel, pause, speed test and shut-down
// tests: a temporary data folder, a manual clock, the recording drawing layer
// with a hook on every presented frame, scripted input, the log open, and
// the frame service's state as start-up leaves it. The process end throws.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/clock.h"
#include "platform/graphics.h"
#include "platform/graphics_backend.h"
#include "platform/process.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

namespace fwtest {

using platform::testing::DrawRecord;

// The recording backend, with a hook run after every presented frame.
class HookedGraphics : public platform::testing::RecordingGraphics {
 public:
  std::function<void()> onFlip;
  void Flip() override {
    RecordingGraphics::Flip();
    if (onFlip) onFlip();
  }
};

struct Ended {};  // thrown by the replaced process end

// An input frame holding these keys (and nothing else).
inline platform::testing::InputFrame Keys(std::vector<int> keys) {
  platform::testing::InputFrame f;
  f.keys = std::move(keys);
  return f;
}
inline platform::testing::InputFrame Quit() {
  platform::testing::InputFrame f;
  f.quit = true;
  return f;
}

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::SetClockSource(&clock);
    clock.now = 1000;
    platform::gfx::InstallBackend(&gfx);
    input = &platform::testing::UseScriptedInput();
    platform::testing::UseRecordingAudio();
    gfx.FakeImage("icons.png", 128, 128);
    gfx.FakeImage("logo.png", 300, 100);
    gfx.FakeImage("Tavrune.png", 200, 100);
    platform::SetEndHandler([] { throw Ended{}; });

    fw::DefaultOptions();
    fw::AuxDrivers = {"Null"};
    fw::GameWeek = 249;
    fw::GameName1 = "Voltrick 2.2";
    fw::GameName2 = "Wilder Chance Events";
    fw::GameName = "#249 : Voltrick 2.2 Wilder Chance Events";
    fw::OpenLog();
    platform::ChangeDir("249/");
    platform::Graphics(800, 600);
    fw::MyScrw = 800, fw::MyScrh = 600, fw::JScrw = 1280, fw::JScrh = 960;
    platform::SetVirtualResolution(1280, 960);
    platform::AutoMidHandle(true);
    fw::CommonIconsF = platform::LoadAnimImage("../Common/icons.png", 16, 16, 0, 64, 3);
    fw::CommonIcons = platform::LoadAnimImage("../Common/icons.png", 16, 16, 0, 64, 1);
    fw::logo = platform::LoadImage("../Common/logo.png", 3);
    fw::TavruneLogo = platform::LoadImage("../Common/Tavrune.png", 3);
    platform::TextWidth("");  // the built-in font's texture, made once at its first use

    fw::LastFrame = platform::MilliSecs();
    fw::Frametook = fw::frameavg = fw::FramesPerSec = 0;
    fw::SkipDraw = 0, fw::DebugMode = 0, fw::LastCollect = 0;
    fw::mx = fw::my = fw::wx = fw::wy = 0;
    fw::UseFPS = 60;
    fw::optin = -300, fw::OptionScreen = 0, fw::mh1 = fw::mh2 = 0;
    fw::InGame = 0, fw::GameStart = 0, fw::MouseInput = 0, fw::AvailablePlayers = 4;
    fw::StickCount = 0;
    for (int n = 0; n < 5; ++n) fw::Stick[n].clear(), fw::StickOn[n] = fw::StickHat[n] = fw::StickBut[n] = 0;
    for (int k = 0; k < 20; ++k) fw::DrawMax[k] = fw::DrawCount[k] = 0;
    fw::DrawMax[1] = fw::DrawMax[2] = 50000;
    fw::comments.Clear();
    fw::scoreget.Clear();
    fw::Highscores.Clear();
  }

  void TearDown() override {
    platform::SetEndHandler(nullptr);
    platform::gfx::InstallBackend(nullptr);
    platform::testing::UseSdlInput();
    platform::testing::UseSdlAudio();
    platform::SetClockSource(nullptr);
    fw::CloseLog();
    fw::DefaultOptions();
    fw::MyScrw = 800, fw::MyScrh = 600, fw::JScrw = 1280, fw::JScrh = 960;
    fw::optin = -300, fw::OptionScreen = 0, fw::InGame = 0, fw::StickCount = 0;
    fw::CommonIcons = fw::CommonIconsF = fw::logo = fw::TavruneLogo = 0;
    fw::comments.Clear();
    fw::Highscores.Clear();
  }

  // Input by presented frame: each Flip applies the next of these frames, so
  // the keys of frame k are held from the end of pass k on. After the last
  // one, everything is released 1 ms later (a wait for keys to come up ends).
  // Each presented frame's draws are kept in `frames`.
  void Script(std::vector<platform::testing::InputFrame> frames) {
    for (auto& f : frames) input->QueuePass(f);
    gfx.onFlip = [this] {
      this->frames.push_back(gfx.log);
      gfx.Clear();
      if (input->NextPass() && input->PassesLeft() == 0)
        input->At(platform::MilliSecs() + 1, platform::testing::InputFrame{});
    };
  }
  std::vector<std::vector<DrawRecord>> frames;

  // The log's lines after its eight-line banner (closes the log).
  std::vector<std::string> Log() {
    auto lines = folder.LogLines();
    return std::vector<std::string>(lines.begin() + std::min<size_t>(8, lines.size()), lines.end());
  }
  // Texts drawn since the last Clear, in order.
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const DrawRecord& r : gfx.Of(DrawRecord::Text)) out.push_back(r.text);
    return out;
  }
  bool Drew(const std::string& text) const {
    for (const DrawRecord& r : gfx.Of(DrawRecord::Text))
      if (r.text == text) return true;
    return false;
  }

  TempDataFolder folder{"frame"};
  platform::ManualClock clock;
  HookedGraphics gfx;
  platform::testing::ScriptedInput* input = nullptr;
};

}  // namespace fwtest
