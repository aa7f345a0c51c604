// A minute of the in-game song, composed from the shipped rules and samples and
// mixed offline by the recording audio device: finite, within full scale,
// audible, with drums and a bass, and the same every time from its seed.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "song_render.h"

namespace {

const std::filesystem::path kProgram = std::filesystem::path(ASSET_DATA_DIR).parent_path();

TEST(QzvmRender, AMinuteOfSongIsCleanAudibleMusic) {
  SongRender r = RenderSong(kProgram, 12345, 60.0);
  ASSERT_GE(r.stereo.size(), 2u * 44100 * 59);
  double sum = 0, low = 0, peak = 0;
  float z1 = 0, z2 = 0;
  const float k = 1 - std::exp(-6.2831853f * 150 / 44100);  // two poles at 150 Hz: the bass band
  for (size_t i = 0; i < r.stereo.size(); i += 2) {
    ASSERT_TRUE(std::isfinite(r.stereo[i]) && std::isfinite(r.stereo[i + 1])) << i;
    peak = std::max({peak, double(std::fabs(r.stereo[i])), double(std::fabs(r.stereo[i + 1]))});
    float mono = 0.5f * (r.stereo[i] + r.stereo[i + 1]);
    z1 += (mono - z1) * k, z2 += (z1 - z2) * k;
    sum += double(mono) * mono, low += double(z2) * z2;
  }
  double frames = r.stereo.size() / 2.0;
  EXPECT_LE(peak, 1.0);
  EXPECT_GT(std::sqrt(sum / frames), 0.01);  // above -40 dBFS
  EXPECT_GT(std::sqrt(low / frames), 0.005);
  EXPECT_GT(r.notes[0] + r.notes[1], 200);  // a steady beat: 150 to the minute
  EXPECT_GT(r.notes[2], 100);
  EXPECT_GT(r.patterns, 15);
  // Drum notes fall on the 50 ms row grid, within a pass of their due time.
  for (int t = 0; t < 2; ++t)
    for (int ms : r.noteMs[t]) EXPECT_LE((ms - 250) % 50, 17) << ms;
}

TEST(QzvmRender, TheSameSeedGivesTheSameSound) {
  SongRender a = RenderSong(kProgram, 777, 8.0);
  SongRender b = RenderSong(kProgram, 777 + (1 << 21), 8.0);
  SongRender c = RenderSong(kProgram, 778, 8.0);
  EXPECT_EQ(a.stereo, b.stereo);
  EXPECT_NE(a.stereo, c.stereo);
}

}  // namespace
