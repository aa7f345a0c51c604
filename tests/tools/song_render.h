// Renders the in-game song offline, for the render test, the render_song tool and the
// benchmark: the game's own data folder, the recording audio device, and a manual clock
// that moves like the frame service's passes (17, 17, 16 ms), ticking QZVM_Play once a pass.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

struct SongRender {
  std::vector<float> stereo;     // interleaved 44100 Hz output (empty unless mixed)
  long notes[3] = {};            // notes started: drum A, drum B, bass
  std::vector<int> noteMs[3];    // their start times, ms from the song start
  std::vector<float> bassRates;  // the rate of every bass note, in order
  long patterns = 0;             // patterns composed (the first one included)
  double playSeconds = 0;        // wall time spent inside QZVM_Play
};

// `programFolder` holds "Files/249/music/". With `mix` off the mixer only keeps time
// (no output), so the measured time is the generator's and the audio layer's own.
SongRender RenderSong(const std::filesystem::path& programFolder, int seed, double seconds,
                      float gamespeed = 0.7f, bool mix = true);

// The output as a 16-bit stereo WAV file; false when it cannot be written.
bool WriteStereoWav(const std::filesystem::path& path, const std::vector<float>& stereo);
