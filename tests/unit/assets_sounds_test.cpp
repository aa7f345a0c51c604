// The generated sounds: every effect number the game plays parses as 16-bit mono 44.1 kHz with a
// sensible length and a peak below full scale; the title music decodes as a 60-120 s Ogg Vorbis.
#include <gtest/gtest.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "assets_readers.h"

using namespace assets_test;

namespace {

int PeakOf(const Pcm& p) {
  int peak = 0;
  for (int16_t s : p.samples) peak = std::max(peak, std::abs(int(s)));
  return peak;
}

std::string EffectName(int n) {
  char name[16];
  std::snprintf(name, sizeof name, "249/%03d.wav", n);
  return name;
}

}  // namespace

TEST(AssetsSounds, EffectsParseWithFormatLengthAndPeak) {
  std::vector<std::string> files = {"Common/badgeget.wav"};
  for (int n = 1; n <= 30; ++n)
    if (n != 8 && n != 21) files.push_back(EffectName(n));
  for (const std::string& f : files) {
    SCOPED_TRACE(f);
    Pcm p = ReadWav(DataDir() / f);
    ASSERT_TRUE(p.ok);
    EXPECT_EQ(p.format, 1);
    EXPECT_EQ(p.channels, 1);
    EXPECT_EQ(p.rate, 44100);
    EXPECT_EQ(p.bits, 16);
    double seconds = double(p.samples.size()) / 44100;
    EXPECT_GE(seconds, 0.03);
    EXPECT_LE(seconds, 3.0);
    int peak = PeakOf(p);
    EXPECT_GT(peak, 32767 / 3) << "audible";
    EXPECT_LT(peak, 32000) << "below full scale";
    // Faded at both ends, so starting and stopping does not click.
    EXPECT_LT(std::abs(int(p.samples.front())), 200);
    EXPECT_LT(std::abs(int(p.samples.back())), 200);
  }
}

TEST(AssetsSounds, PayOutTickIsVeryShortAndUnusedNumbersAreAbsent) {
  Pcm tick = ReadWav(DataDir() / EffectName(20));
  ASSERT_TRUE(tick.ok);
  EXPECT_LE(tick.samples.size(), 44100u / 10);
  EXPECT_FALSE(std::filesystem::exists(DataDir() / EffectName(8)));
  EXPECT_FALSE(std::filesystem::exists(DataDir() / EffectName(21)));
}

TEST(AssetsSounds, ThemeDecodes) {
  OggVorbis_File vf;
  ASSERT_EQ(ov_fopen((DataDir() / "249/Theme.ogg").string().c_str(), &vf), 0);
  vorbis_info* vi = ov_info(&vf, -1);
  EXPECT_EQ(vi->channels, 2);
  EXPECT_EQ(vi->rate, 44100);
  double total = ov_time_total(&vf, -1);
  EXPECT_GE(total, 60.0);
  EXPECT_LE(total, 120.0);
  char buf[8192];
  int section = 0, peak = 0;
  long bytes = 0, got;
  while ((got = ov_read(&vf, buf, sizeof buf, 0, 2, 1, &section)) > 0) {
    for (long i = 0; i + 1 < got; i += 2) peak = std::max(peak, std::abs(int(int16_t(uint8_t(buf[i]) | uint8_t(buf[i + 1]) << 8))));
    bytes += got;
  }
  EXPECT_EQ(got, 0) << "decoded to the end without error";
  EXPECT_NEAR(double(bytes) / 4 / 44100, total, 0.1);
  EXPECT_GT(peak, 32767 / 3);
  ov_clear(&vf);
}
