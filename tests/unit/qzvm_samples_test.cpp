// Loading the instrument samples: which slots fill, the highest sample number
// found per voice, and what a reload with fewer files keeps.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/sound_fixtures.h"
#include "qzvm_fixture.h"

namespace {

class SamplesTest : public QzvmTest {
 protected:
  void SetUp() override {
    QzvmTest::SetUp();
    platform::testing::UseRecordingAudio();
    platform::SetLogSink([this](const std::string& line) { log.push_back(line); });
  }
  void TearDown() override {
    platform::SetLogSink(nullptr);
    platform::testing::UseSdlAudio();
    QzvmTest::TearDown();
  }
  void Put(const std::string& name, const std::string& bytes) {
    std::ofstream(root / "Files" / "249" / "music" / name, std::ios::binary) << bytes;
  }
  void PutWav(const std::string& name, double hz) {
    Put(name, platform::testing::EncodeWav(platform::testing::Sine(hz, 44100, 4410), 1, 44100));
  }
  void Remove(const std::string& name) { std::filesystem::remove(root / "Files" / "249" / "music" / name); }
  std::vector<std::string> log;
};

TEST_F(SamplesTest, SlotsAndHighestSampleNumbers) {
  for (int n = 1; n <= 8; ++n) {
    PutWav("d1-" + std::to_string(n) + ".wav", 100 * n);
    PutWav("d2-" + std::to_string(n) + ".wav", 110 * n);
  }
  for (int n : {1, 2, 4}) PutWav("bass" + std::to_string(n) + ".wav", 65.4 * n);
  PutWav("lead1.wav", 261.6);
  Put("lead3.wav", "not a sound");  // exists but cannot be decoded: counts, slot 0
  EXPECT_EQ(QZVM_Load(), 0);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_NE(QZVM_inst[n], 0) << n;
    EXPECT_NE(QZVM_inst[10 + n], 0) << n;
  }
  EXPECT_EQ(QZVM_PatternHave[1], 4);
  EXPECT_NE(QZVM_inst[21], 0);
  EXPECT_NE(QZVM_inst[22], 0);
  EXPECT_EQ(QZVM_inst[23], 0);
  EXPECT_NE(QZVM_inst[24], 0);
  EXPECT_EQ(QZVM_PatternHave[2], 3);
  EXPECT_EQ(QZVM_inst[33], 0);
  EXPECT_EQ(QZVM_PatternHave[3], 0);
  for (int n = 41; n <= 48; ++n) EXPECT_EQ(QZVM_inst[n], 0) << n;
  for (int n : {0, 9, 10, 19, 20, 29, 30, 39, 40, 49}) EXPECT_EQ(QZVM_inst[n], 0) << n;
}

// No drum file at all: every drum slot holds 0 and the load goes on.
TEST_F(SamplesTest, ReloadWithFewerFilesKeepsTheVoicesAndMissingDrumsStayEmpty) {
  for (int n = 1; n <= 4; ++n) PutWav("bass" + std::to_string(n) + ".wav", 65.4 * n);
  PutWav("accompany1.wav", 130.8);
  QZVM_Load();
  int bass3 = QZVM_inst[23], bass4 = QZVM_inst[24], accompany = QZVM_inst[41];
  ASSERT_NE(bass3, 0);
  Remove("bass3.wav");
  Remove("bass4.wav");
  Remove("accompany1.wav");
  log.clear();
  EXPECT_EQ(QZVM_Load(), 0);
  EXPECT_EQ(QZVM_PatternHave[1], 2);
  EXPECT_EQ(QZVM_inst[23], bass3);
  EXPECT_EQ(QZVM_inst[24], bass4);
  EXPECT_EQ(QZVM_PatternHave[3], 1);
  EXPECT_EQ(QZVM_inst[41], accompany);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_EQ(QZVM_inst[n], 0) << n;
    EXPECT_EQ(QZVM_inst[10 + n], 0) << n;
  }
  // Each missing drum file is named once in the log.
  EXPECT_EQ(log.size(), 16u);
  ASSERT_FALSE(log.empty());
  EXPECT_NE(log[0].find("music/d1-1.wav"), std::string::npos) << log[0];
}

}  // namespace
