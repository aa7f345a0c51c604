// Loading sounds from files: WAV at 8 and 16 bits, Ogg Vorbis, the cache by
// path, and damaged or missing files (handle 0 and one log line each).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio.h"
#include "platform/audio_decode.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/sound_fixtures.h"

using namespace platform;
namespace fs = std::filesystem;
namespace t = platform::testing;

namespace {

class SoundFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("voltrick_sounds_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Files");
    SetProgramFolder(root);
    ASSERT_TRUE(ChangeDir("Files/"));
    rec = &t::UseRecordingAudio();
    SetLogSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    SetLogSink(nullptr);
    t::UseSdlAudio();
    fs::remove_all(root);
  }
  void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(root / "Files" / name, std::ios::binary) << bytes;
  }
  fs::path root;
  t::RecordingAudio* rec = nullptr;
  std::vector<std::string> log;
};

audio::SoundRef Decode(const std::string& bytes) {
  std::string error;
  return audio::DecodeSound(bytes, "x", error);
}

}  // namespace

TEST(SoundDecode, WavSamplesAtEightAndSixteenBits) {
  std::vector<float> s = {0.0f, 0.5f, -0.5f, 1.0f, -1.0f, 0.25f};
  struct Case {
    int bits, channels, rate;
    float tolerance;
  };
  for (Case c : {Case{8, 1, 8000, 1.0f / 127}, Case{8, 2, 22050, 1.0f / 127}, Case{16, 1, 44100, 1e-4f},
                 Case{16, 2, 96000, 1e-4f}}) {
    auto sound = Decode(t::EncodeWav(s, c.channels, c.rate, c.bits));
    ASSERT_TRUE(sound) << c.bits << "/" << c.channels;
    EXPECT_EQ(sound->channels, c.channels);
    EXPECT_EQ(sound->rate, c.rate);
    EXPECT_EQ(sound->frames, int64_t(s.size()) / c.channels);
    for (size_t i = 0; i < s.size(); ++i) EXPECT_NEAR(sound->samples[i], s[i], c.tolerance) << i;
  }
}

TEST(SoundDecode, WavSkipsOtherChunksAndTakesTheExtensibleFormat) {
  std::string wav = t::EncodeWav({0.5f, -0.5f}, 1, 44100, 16);
  std::string list = std::string("LIST") + std::string("\x03\0\0\0", 4) + "abc" + std::string(1, '\0');
  std::string withList = wav.substr(0, 12) + list + wav.substr(12);
  auto sound = Decode(withList);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->frames, 2);
  // WAVE_FORMAT_EXTENSIBLE with the PCM sub-format.
  std::string ext = wav.substr(0, 16) + std::string("\x28\0\0\0", 4) + "\xFE\xFF" + wav.substr(22, 14) +
                    std::string("\x16\0\x10\0\0\0\0\0\x01\0", 10) + std::string(14, '\0') + wav.substr(36);
  sound = Decode(ext);
  ASSERT_TRUE(sound);
  EXPECT_EQ(sound->frames, 2);
}

TEST(SoundDecode, OggVorbisDecodesWhole) {
  for (int channels : {1, 2}) {
    auto pcm = t::Sine(441, 22050, 22050, channels);  // one second
    std::string ogg = t::EncodeOgg(pcm, channels, 22050);
    ASSERT_FALSE(ogg.empty());
    auto sound = Decode(ogg);
    ASSERT_TRUE(sound) << channels;
    EXPECT_EQ(sound->channels, channels);
    EXPECT_EQ(sound->rate, 22050);
    EXPECT_EQ(sound->frames, 22050);
    int crossings = 0;
    for (int64_t i = 1; i < sound->frames; ++i)
      crossings += (sound->samples[(i - 1) * channels] < 0) != (sound->samples[i * channels] < 0);
    EXPECT_NEAR(crossings, 882, 4);
  }
}

TEST(SoundDecode, DamagedInputGivesNoSound) {
  std::string wav = t::EncodeWav(t::Sine(441, 44100, 1000), 1, 44100, 16);
  std::string ogg = t::EncodeOgg(t::Sine(441, 44100, 44100), 1, 44100);
  std::string floatWav = wav;
  floatWav[20] = 3;  // IEEE float: not PCM
  std::string bits24 = wav;
  bits24[34] = 24;
  std::string threeChannels = wav;
  threeChannels[22] = 3;
  std::string noData = t::EncodeWav({}, 1, 44100, 16);
  std::string zeroRate = wav;
  zeroRate.replace(24, 4, std::string(4, '\0'));
  std::string brokenOgg = ogg;
  for (size_t i = ogg.size() / 3; i < ogg.size() / 3 + 200; ++i) brokenOgg[i] = char(i * 7);
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"empty", ""},
      {"text", "hello, not a sound"},
      {"RIFF header only", wav.substr(0, 12)},
      {"truncated WAV data", wav.substr(0, wav.size() - 10)},
      {"truncated format chunk", wav.substr(0, 30)},
      {"float WAV", floatWav},
      {"24-bit WAV", bits24},
      {"three channels", threeChannels},
      {"no samples", noData},
      {"rate 0", zeroRate},
      {"Ogg header only", ogg.substr(0, 60)},
      {"Ogg capture pattern and junk", "OggS" + std::string(100, 'x')},
      {"Ogg with damaged middle", brokenOgg},
      {"truncated Ogg", ogg.substr(0, ogg.size() * 9 / 10)},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(audio::DecodeSound(c.bytes, "x", error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

TEST_F(SoundFilesTest, LoadedSoundsPlay) {
  Write("tone.wav", t::EncodeWav(t::Sine(441, 44100, 4410), 1, 44100, 16));
  Write("tone.ogg", t::EncodeOgg(t::Sine(441, 44100, 44100, 2), 2, 44100));
  for (const char* name : {"tone.wav", "tone.ogg"}) {
    int s = LoadSound(name);
    ASSERT_GT(s, 0) << name;
    int ch = CueSound(s);
    ResumeChannel(ch);
    auto out = rec->Render(4410);
    float peak = 0;
    for (float v : out) peak = std::max(peak, std::fabs(v));
    EXPECT_NEAR(peak, 0.5f, 0.05f) << name;
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(SoundFilesTest, ReloadingGivesANewHandleToTheSameData) {
  Write("a.wav", t::EncodeWav({0.5f, 0.5f}, 1, 44100, 16));
  int first = LoadSound("a.wav");
  fs::remove(root / "Files" / "a.wav");  // the second load must not need the file
  int second = LoadSound("./a.wav");
  EXPECT_GT(first, 0);
  EXPECT_GT(second, first);
  EXPECT_EQ(rec->Calls("LoadSound").back().result, second);
}

TEST_F(SoundFilesTest, BadFilesGiveZeroAndOneLogLineEach) {
  Write("empty.wav", "");
  Write("short.wav", t::EncodeWav(t::Sine(441, 44100, 100), 1, 44100, 16).substr(0, 100));
  Write("broken.ogg", "OggS broken");
  fs::create_directories(root / "Files" / "folder.wav");
  const char* names[] = {"empty.wav", "short.wav", "broken.ogg", "missing.wav", "folder.wav", "../../outside.wav", ""};
  for (const char* name : names) EXPECT_EQ(LoadSound(name), 0) << name;
  ASSERT_EQ(log.size(), std::size(names));
  for (size_t i = 0; i < log.size(); ++i) {
    EXPECT_EQ(log[i][0], '\t') << log[i];
    EXPECT_NE(log[i].find(std::string("\"") + names[i] + "\""), std::string::npos) << log[i];
  }
  int ch = AllocChannel();
  EXPECT_EQ(CueSound(0, ch), 0);
  ResumeChannel(ch);
  EXPECT_EQ(ChannelPlaying(ch), 0);
}
