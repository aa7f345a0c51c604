// The audio driver choice at start-up: which entry of AuxDrivers is taken,
// what reaches the audio layer, and the log lines, for lists of names with
// and without a driver named in "Setup.ini".
#include <gtest/gtest.h>

#include "framework/audio_driver.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "framework_test_folder.h"
#include "platform/testing/recording_audio.h"

using namespace fw;

TEST(AudioDriver, ChoiceAndCalls) {
  struct Row {
    std::vector<std::string> names;  // AuxDrivers
    const char* setup;               // "Setup.ini", nullptr for none
    int slot;
    std::vector<std::string> calls;
    std::vector<std::string> layer = {};  // drivers the layer really has; empty: the same names
  };
  const Row rows[] = {
      {{"FreeMixer", "FreeMixer System", "Null"}, nullptr, 1,
       {"AudioDriverExists(\"FreeMixer System\") = 1", "SetAudioDriver(\"FreeMixer System\") = 1"}},
      {{"OpenAL Default", "FreeAudio"}, nullptr, 1,
       {"AudioDriverExists(\"FreeAudio\") = 1", "SetAudioDriver(\"FreeAudio\") = 1"}},
      {{"FreeAudio", "OpenAL Default"}, nullptr, 0,
       {"AudioDriverExists(\"FreeAudio\") = 1", "SetAudioDriver(\"FreeAudio\") = 1"}},
      {{"FreeAudio", "DirectSound"}, nullptr, 1,
       {"AudioDriverExists(\"DirectSound\") = 1", "SetAudioDriver(\"DirectSound\") = 1"}},
      {{"OpenAL A", "OpenAL B"}, nullptr, 0,
       {"AudioDriverExists(\"OpenAL A\") = 1", "EnableOpenALAudio() = 0"}},
      {{"Null", "freemixer"}, nullptr, 1,
       {"AudioDriverExists(\"freemixer\") = 1", "SetAudioDriver(\"freemixer\") = 1"}},
      {{"My FreeAudio", "Null"}, nullptr, 0,
       {"AudioDriverExists(\"My FreeAudio\") = 1", "SetAudioDriver(\"My FreeAudio\") = 1"}},
      {{"pulseaudio", "alsa", "Null"}, "Width=1024", 0,
       {"AudioDriverExists(\"pulseaudio\") = 1", "SetAudioDriver(\"pulseaudio\") = 1"}},
      {{"FreeAudio", "alsa"}, "AudioDriver = alsa", 1,
       {"AudioDriverExists(\"alsa\") = 1", "SetAudioDriver(\"alsa\") = 1"}},
      {{"alsa", "FreeAudio"}, "AudioDriver = ALSA", 0,
       {"AudioDriverExists(\"alsa\") = 1", "SetAudioDriver(\"alsa\") = 1"}},
      {{"alsa", "FreeAudio"}, "AudioDriver = jack", 0,
       {"AudioDriverExists(\"alsa\") = 1", "SetAudioDriver(\"alsa\") = 1"}},
      {{"OpenAL X"}, nullptr, 0, {"AudioDriverExists(\"OpenAL X\") = 0"}, {"Null"}},
      {{"gone", "Null"}, nullptr, 0, {"AudioDriverExists(\"gone\") = 0"}, {"Null"}},
      {{}, nullptr, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.names.empty() ? "(no names)" : row.names[0] + (row.setup ? row.setup : ""));
    fwtest::TempDataFolder folder("driver");
    auto& audio = platform::testing::UseRecordingAudio();
    audio.drivers = row.layer.empty() ? row.names : row.layer;
    DefaultOptions();
    AuxDrivers = row.names;
    if (row.setup) folder.Write("Setup.ini", row.setup);
    GameName = "#249";
    OpenLog();
    LoadIni();
    audio.ClearLog();
    PickAudioDriver();
    EXPECT_EQ(Options[14], row.slot);
    EXPECT_EQ(audio.Log(), row.calls);
    auto lines = folder.LogLines();
    std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"Setting Audio Driver", "Set Audio Driver", "",
                                              "\tRequested Resolution : " + std::to_string(Options[5]) +
                                                  "x600"}));
  }
  AuxDrivers.clear();
  platform::testing::UseSdlAudio();
}

TEST(AudioDriver, DefaultRuleAlone) {
  EXPECT_EQ(DefaultAudioDriver({}, 3), 3);
  EXPECT_EQ(DefaultAudioDriver({"a", "b"}, 1), 1);
  EXPECT_EQ(DefaultAudioDriver({"Direct", "Free", "OpenAL"}, 0), 1);
  EXPECT_EQ(DefaultAudioDriver({"OpenAL 1", "OpenAL 2", "x"}, 2), 0);
  EXPECT_EQ(DefaultAudioDriver({"Fre", "OPENA", "Directly"}, 0), 2);
}
