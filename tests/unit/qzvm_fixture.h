// Shared set-up of the music generator's tests: a temporary program folder
// with "Files/249/music/", the generator's state back at program start, and
// a helper that writes a song rule file byte for byte.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "framework/tables.h"
#include "musicgen/qzvm.h"
#include "platform/files.h"

class QzvmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = std::filesystem::temp_directory_path() / ("voltrick_qzvm_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "Files" / "249" / "music");
    platform::SetProgramFolder(root);
    ASSERT_TRUE(platform::ChangeDir("Files/249"));
    ResetGenerator();
  }
  void TearDown() override { std::filesystem::remove_all(root); }

  // Every table and variable of the generator as the start-up routine leaves them.
  static void ResetGenerator() {
    for (auto& v : QZVM_inst) v = 0;
    for (auto& v : QZVM_Pattern) v = 0.0f;
    for (int k = 0; k < 5; ++k) QZVM_PatternUse[k] = QZVM_PatternHave[k] = QZVM_Many[k] = QZVM_Stretch[k] = 0;
    for (int t = 0; t < 20; ++t) QZVM_Mute[t] = QZVM_MuteAhead[t] = QZVM_MuteAheadGo[t] = 0;
    for (auto& s : QZVM_Set) s.clear();
    for (std::string* s :
         {&QZVM_Chord, &QZVM_DrumloopA, &QZVM_DrumloopB, &QZVM_BassBeat, &QZVM_MelodyBeat, &QZVM_MelodyBeatB})
      s->clear();
    QZVM_Playing = QZVM_SongSeed = QZVM_Tempo = QZVM_BeatAt = 0;
    QZVM_RowAt = QZVM_PatternAt = QZVM_SongAt = 0;
    QZVM_StereoSeperation = 0.0f;
    for (auto& c : fw::Channel) c = 0;
    fw::Options[11] = fw::Options[13] = 50;
    fw::gamespeed = 0.7f;
  }

  // Writes "Files/249/music/<name>.ini" with exactly these bytes.
  void WriteSong(const std::string& name, const std::string& bytes) {
    std::ofstream out(root / "Files" / "249" / "music" / (name + ".ini"), std::ios::binary);
    out << bytes;
  }

  std::filesystem::path root;
};
