// The offline song renderer (see song_render.h).
#include "song_render.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <fstream>

#include "framework/tables.h"
#include "musicgen/qzvm.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/testing/recording_audio.h"

SongRender RenderSong(const std::filesystem::path& programFolder, int seed, double seconds, float gamespeed,
                      bool mix) {
  SongRender out;
  platform::ManualClock clock;
  platform::SetClockSource(&clock);
  platform::SetProgramFolder(programFolder);
  platform::ChangeDir("Files/249");
  platform::testing::RecordingAudio& rec = platform::testing::UseRecordingAudio();
  rec.FollowClock(mix);
  fw::Options[11] = fw::Options[13] = 50;
  fw::gamespeed = gamespeed;
  QZVM_Load();
  QZVM_NewSong("QZVPlat", seed, 100);
  out.patterns = 1;

  const int start = static_cast<int>(clock.now);
  const int64_t end = clock.now + static_cast<int64_t>(seconds * 1000);
  for (int pass = 0; clock.now < end; ++pass) {
    int step = pass % 3 == 2 ? 16 : 17;
    clock.now += step;
    if (!mix) rec.Advance(platform::testing::RecordingAudio::FramesFor(step));
    rec.ClearLog();
    int song = QZVM_SongAt;
    auto t0 = std::chrono::steady_clock::now();
    QZVM_Play();
    out.playSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    if (QZVM_SongAt != song) ++out.patterns;
    for (const auto& call : rec.calls) {
      if (call.name == "CueSound") {
        int t = call.b == fw::Channel[0] ? 0 : call.b == fw::Channel[1] ? 1 : 2;
        ++out.notes[t];
        out.noteMs[t].push_back(call.time - start);
      }
      if (call.name == "SetChannelRate") out.bassRates.push_back(call.value);
    }
  }
  platform::ChannelPlaying(0);  // lets the mixer catch up with the clock
  out.stereo = std::move(rec.followed);
  QZVM_Stop();
  platform::testing::UseSdlAudio();
  platform::SetClockSource(nullptr);
  return out;
}

bool WriteStereoWav(const std::filesystem::path& path, const std::vector<float>& stereo) {
  std::string b;
  auto put = [&b](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) b += static_cast<char>((v >> (8 * i)) & 255);
  };
  uint32_t bytes = static_cast<uint32_t>(stereo.size() * 2);
  b += "RIFF", put(36 + bytes, 4), b += "WAVEfmt ", put(16, 4), put(1, 2), put(2, 2);
  put(44100, 4), put(44100 * 4, 4), put(4, 2), put(16, 2), b += "data", put(bytes, 4);
  for (float v : stereo) {
    long s = std::lround(std::clamp(std::isfinite(v) ? v : 0.0f, -1.0f, 1.0f) * 32767.0f);
    put(static_cast<uint32_t>(static_cast<uint16_t>(static_cast<int16_t>(s))), 2);
  }
  std::ofstream f(path, std::ios::binary);
  f.write(b.data(), static_cast<std::streamsize>(b.size()));
  return static_cast<bool>(f);
}
