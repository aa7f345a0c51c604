// The sequencer against the recording audio device and a manual clock: row
// timing at each game speed, catch-up after a stall, lead-ins at a section's
// end, the settings of each note, and stopping.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/testing/recording_audio.h"
#include "qzvm_fixture.h"

namespace {

using platform::audio::AudioCall;

class PlayTest : public QzvmTest {
 protected:
  void SetUp() override {
    QzvmTest::SetUp();
    platform::SetClockSource(&clock);
    audio = &platform::testing::UseRecordingAudio();
    // Distinct sounds, so a cue tells which track started a note.
    for (int d = 1; d <= 8; ++d) {
      QZVM_inst[d] = Sound(0.2, "A" + std::to_string(d));
      QZVM_inst[10 + d] = Sound(0.2, "B" + std::to_string(d));
      track[QZVM_inst[d]] = 0;
      track[QZVM_inst[10 + d]] = 1;
    }
    QZVM_inst[21] = Sound(2.0, "bass");
    track[QZVM_inst[21]] = 2;
    QZVM_PatternHave[1] = 1;
  }
  void TearDown() override {
    platform::testing::UseSdlAudio();
    platform::SetClockSource(nullptr);
    QzvmTest::TearDown();
  }

  int Sound(double seconds, const std::string& name) {
    return audio->AddSound(std::vector<float>(static_cast<size_t>(seconds * 44100), 0.25f), 1, 44100, name);
  }

  // A song whose every track plays in its first section.
  void Start(const std::string& rules, float speed = 0.7f) {
    WriteSong("T", rules);
    fw::gamespeed = speed;
    QZVM_NewSong("T", 11, 100);
    for (int t = 0; t < 20; ++t) QZVM_Mute[t] = 0;
    audio->ClearLog();
  }

  // One pass of the frame service at `now`; true when it played a row.
  bool PassAt(int now) {
    clock.now = now;
    int row = QZVM_RowAt, song = QZVM_SongAt;
    QZVM_Play();
    return QZVM_RowAt != row || QZVM_SongAt != song;
  }

  // Notes started, as (track, song row) pairs, song row = SongAt * 64 + RowAt.
  struct Note {
    int track, row;
  };
  std::vector<Note> PlayUntil(int untilMs, int passMs = 1) {
    std::vector<Note> notes;
    for (int now = static_cast<int>(clock.now) + passMs; now <= untilMs; now += passMs) {
      size_t before = audio->calls.size();
      PassAt(now);
      for (size_t i = before; i < audio->calls.size(); ++i)
        if (audio->calls[i].name == "CueSound")
          notes.push_back({track[audio->calls[i].a], QZVM_SongAt * 64 + QZVM_RowAt});
    }
    return notes;
  }

  platform::ManualClock clock;
  platform::testing::RecordingAudio* audio = nullptr;
  std::map<int, int> track;  // sound handle -> track
};

const std::string kEveryRow =
    "[DRUMS]\nStretch = False\n\"1\"\n[CHORDS]\n\"qqqqrrrr\"\n[BASS]\nStretch = False\n\"q\"\n";

TEST_F(PlayTest, RowSpacingFollowsTheGameSpeed) {
  struct Case {
    float speed;
    int rowMs;
  };
  // The sum of the two single-precision operands is not rounded to single
  // precision: at 0.2 (as the speed step reaches it) it is 0.5000000149, a
  // row of 99 ms; at 0.9500000477, 39 ms.
  for (Case c :
       {Case{0.7f, 50}, Case{0.1f, 124}, Case{1.5f, 27}, Case{0.200000003f, 99}, Case{0.9500000477f, 39}}) {
    clock.now = 1000;
    Start(kEveryRow, c.speed);
    ASSERT_EQ(QZVM_BeatAt, 1250);
    std::vector<int> played;
    for (int now = 1001; now <= 1250 + 10 * c.rowMs + 1; ++now)
      if (PassAt(now)) played.push_back(now);
    ASSERT_EQ(played.size(), 11u) << c.speed;
    for (size_t i = 0; i < played.size(); ++i)
      EXPECT_EQ(played[i], 1251 + static_cast<int>(i) * c.rowMs) << c.speed;
    EXPECT_EQ(QZVM_RowAt, 10);
  }
}

TEST_F(PlayTest, NothingBeforeASongNorAtTheDueTimeItself) {
  EXPECT_FALSE(PassAt(5000));  // no song yet
  EXPECT_TRUE(audio->calls.empty());
  clock.now = 0;
  Start(kEveryRow);
  EXPECT_FALSE(PassAt(250));  // clock == BeatAt
  EXPECT_EQ(QZVM_RowAt, -1);
  EXPECT_TRUE(PassAt(251));
  EXPECT_EQ(QZVM_RowAt, 0);
  EXPECT_EQ(QZVM_SongAt, 0);
}

// A stall leaves rows due; each pass then plays one, in order, until the due
// time is ahead of the clock again; due times keep their 50 ms spacing.
TEST_F(PlayTest, CatchUpAfterAStallPlaysEveryRowOnePerPass) {
  Start(kEveryRow);
  PlayUntil(251 + 50 * 4, 17);
  int row = QZVM_RowAt, due = QZVM_BeatAt;
  int now = due + 500;
  int caughtUp = 0;
  for (int pass = 0; pass < 40; ++pass, now += 17) {
    bool rowDue = now > QZVM_BeatAt;
    bool played = PassAt(now);
    EXPECT_EQ(played, rowDue) << pass;
    if (played) {
      EXPECT_EQ(QZVM_RowAt, (row + 1) % 64);
      EXPECT_EQ(QZVM_BeatAt, due + 50);
      row = QZVM_RowAt, due = QZVM_BeatAt;
    }
    if (!played && caughtUp == 0) caughtUp = pass;
  }
  EXPECT_GT(caughtUp, 10);  // eleven rows were due at the first pass
}

TEST_F(PlayTest, RowAfter63IsRowZeroOfANewPatternInTheSameTick) {
  Start(kEveryRow);
  PlayUntil(251 + 50 * 63);
  ASSERT_EQ(QZVM_RowAt, 63);
  ASSERT_EQ(QZVM_SongAt, 0);
  EXPECT_TRUE(PassAt(251 + 50 * 64));
  EXPECT_EQ(QZVM_RowAt, 0);
  EXPECT_EQ(QZVM_SongAt, 1);
  EXPECT_EQ(QZVM_PatternAt, 2);
}

// A chord progression of 8 letters: sections of two patterns. A muted drum A
// that plays in the next section comes in on row 48 (lead-in 1) or 56 (2) of
// the second pattern; one that stays muted never sounds.
TEST_F(PlayTest, LeadInsAtTheSectionEnd) {
  struct Case {
    int ahead, go, firstRow;  // firstRow -1: silent all section
  };
  for (Case c : {Case{0, 1, 64 + 48}, Case{0, 2, 64 + 56}, Case{1, 1, -1}, Case{1, 2, -1}}) {
    clock.now = 0;
    Start(kEveryRow);
    QZVM_Mute[0] = 1;
    QZVM_MuteAhead[0] = c.ahead;
    QZVM_MuteAheadGo[0] = c.go;
    int first = -1, count = 0, drumB = 0;
    for (const Note& n : PlayUntil(251 + 50 * 127)) {
      if (n.track == 0) {
        if (first < 0) first = n.row;
        ++count;
      }
      if (n.track == 1) ++drumB;
    }
    EXPECT_EQ(first, c.firstRow) << c.ahead << " " << c.go;
    EXPECT_EQ(count, c.firstRow < 0 ? 0 : 128 - c.firstRow);
    EXPECT_EQ(drumB, 128);
  }
}

// Section-end state from the progression's length: 2 letters make rows 16..23
// state 1 and 24..63 state 2 of every pattern; 6 letters never reach either.
TEST_F(PlayTest, LeadInsFollowShortAndOddProgressions) {
  struct Case {
    std::string chord;
    int go, firstRow;
  };
  for (Case c : {Case{"qr", 1, 16}, Case{"qr", 2, 24}, Case{"qqrrtt", 1, -1}, Case{"qqrrtt", 2, -1}}) {
    clock.now = 0;
    Start("[DRUMS]\nStretch = False\n\"1\"\n[CHORDS]\n\"" + c.chord + "\"\n[BASS]\n\"q\"\n");
    QZVM_Mute[1] = 1;
    QZVM_MuteAhead[1] = 0;
    QZVM_MuteAheadGo[1] = c.go;
    int first = -1;
    for (const Note& n : PlayUntil(251 + 50 * 63))
      if (n.track == 1 && first < 0) first = n.row;
    EXPECT_EQ(first, c.firstRow) << c.chord << " " << c.go;
  }
}

// The calls of one note, in order: pan, rate (bass only), volume, resume.
std::vector<std::string> NoteCalls(const std::vector<AudioCall>& calls, int sound) {
  std::vector<std::string> out;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].name != "CueSound" || calls[i].a != sound) continue;
    for (size_t j = i;
         j < calls.size() && calls[j].name != "AllocChannel" && calls[j].name != "ChannelPlaying"; ++j)
      out.push_back(calls[j].Describe());
    break;
  }
  return out;
}

TEST_F(PlayTest, PanRateAndVolumeOfEachNote) {
  struct Case {
    float speed;
    int music, master;
    std::string volume;
  };
  // The sound-effect volume (slot 12) plays no part in the music.
  fw::Options[12] = 80;
  for (Case c : {Case{0.7f, 50, 50, "0.25"}, Case{1.5f, 100, 100, "1"}, Case{0.1f, 0, 100, "0"},
                 Case{0.7f, 250, 100, "1"}, Case{0.7f, -5, 50, "0"}, Case{0.7f, 50, 0, "0"},
                 Case{0.7f, 100, 50, "0.5"}, Case{0.7f, 20, 50, "0.1"}, Case{0.7f, 50, 30, "0.15"}}) {
    clock.now = 0;
    fw::Options[13] = c.music;
    fw::Options[11] = c.master;
    Start("[DRUMS]\nStretch = False\n\"1\"\n[CHORDS]\n\"rrrr\"\n[BASS]\nStretch = False\n\"t\"\n", c.speed);
    PassAt(251);
    int a = fw::Channel[0], b = fw::Channel[1], bass = fw::Channel[2];
    float rate = 1.498f * (1.335f * (c.speed + 0.3f));
    auto text = [](float v) {
      char buf[32];
      std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
      return std::string(buf);
    };
    auto ch = [](int h) { return std::to_string(h); };
    EXPECT_EQ(NoteCalls(audio->calls, QZVM_inst[1]),
              (std::vector<std::string>{"CueSound(" + ch(QZVM_inst[1]) + ", " + ch(a) + ") = " + ch(a),
                                        "SetChannelPan(" + ch(a) + ", 0.3)",
                                        "SetChannelVolume(" + ch(a) + ", " + c.volume + ")",
                                        "ResumeChannel(" + ch(a) + ")"}));
    EXPECT_EQ(NoteCalls(audio->calls, QZVM_inst[11]),
              (std::vector<std::string>{"CueSound(" + ch(QZVM_inst[11]) + ", " + ch(b) + ") = " + ch(b),
                                        "SetChannelPan(" + ch(b) + ", -0.3)",
                                        "SetChannelVolume(" + ch(b) + ", " + c.volume + ")",
                                        "ResumeChannel(" + ch(b) + ")"}));
    EXPECT_EQ(
        NoteCalls(audio->calls, QZVM_inst[21]),
        (std::vector<std::string>{
            "CueSound(" + ch(QZVM_inst[21]) + ", " + ch(bass) + ") = " + ch(bass),
            "SetChannelPan(" + ch(bass) + ", -0.3)", "SetChannelRate(" + ch(bass) + ", " + text(rate) + ")",
            "SetChannelVolume(" + ch(bass) + ", " + c.volume + ")", "ResumeChannel(" + ch(bass) + ")"}));
  }
}

// The volume is read for every note: a Master or Music change made between
// two rows reaches the next row's notes.
TEST_F(PlayTest, VolumeChangesReachTheNextNote) {
  struct Step { int master, music; float volume; };
  const Step steps[] = {{50, 50, 0.25f}, {0, 50, 0}, {100, 50, 0.5f}, {100, 0, 0}, {40, 100, 0.4f}};
  Start(kEveryRow);
  int now = 251;
  for (const Step& s : steps) {
    fw::Options[11] = s.master, fw::Options[13] = s.music;
    audio->ClearLog();
    ASSERT_TRUE(PassAt(now));
    now += 50;
    std::vector<AudioCall> volumes = audio->Calls("SetChannelVolume");
    ASSERT_EQ(volumes.size(), 3u) << "drum A, drum B and the bass";
    for (const AudioCall& v : volumes) EXPECT_FLOAT_EQ(v.value, s.volume) << s.master << " " << s.music;
  }
}

// A track sounds one note at a time; rows without a note let it ring; a
// missing sample is a silent note; chord letters past a short progression
// give the bass rate 0.
TEST_F(PlayTest, CutOffsRestsAndSilentNotes) {
  Start("[DRUMS]\nStretch = False\n\"1090\"\n[CHORDS]\n\"qr\"\n[BASS]\nStretch = False\n\"q\"\n");
  QZVM_inst[11] = 0;  // drum B's sample 1 is missing
  PassAt(251);
  int bass = fw::Channel[2];
  EXPECT_EQ(fw::Channel[1], 0);
  audio->ClearLog();
  PassAt(301);  // row 1: drum "0" and bass again
  EXPECT_EQ(audio->Calls("CueSound").size(), 1u);
  ASSERT_EQ(audio->Calls("StopChannel").size(), 1u);
  EXPECT_EQ(audio->Calls("StopChannel")[0].a, bass);
  EXPECT_NE(fw::Channel[2], bass);
  audio->ClearLog();
  PlayUntil(251 + 50 * 32);  // rows 2..32: no chord letter from row 32 on
  std::vector<AudioCall> rates = audio->Calls("SetChannelRate");
  ASSERT_FALSE(rates.empty());
  EXPECT_EQ(rates.back().value, 0.0f);
  EXPECT_EQ(rates[rates.size() - 2].value, 1.335f);
}

TEST_F(PlayTest, StopTwice) {
  Start(kEveryRow);
  PlayUntil(251 + 50 * 3);
  ASSERT_NE(fw::Channel[2], 0);
  fw::Channel[7] = 12345;  // a stale handle in the generator's share
  audio->ClearLog();
  EXPECT_EQ(QZVM_Stop(), 0);
  EXPECT_EQ(QZVM_Playing, 0);
  EXPECT_EQ(audio->Calls("StopChannel").size(), 3u);
  for (int n = 0; n < 20; ++n) EXPECT_EQ(fw::Channel[n], 0);
  int row = QZVM_RowAt, due = QZVM_BeatAt;
  audio->ClearLog();
  QZVM_Stop();
  PlayUntil(251 + 50 * 10);
  EXPECT_TRUE(audio->calls.empty());
  EXPECT_EQ(QZVM_RowAt, row);
  EXPECT_EQ(QZVM_BeatAt, due);
}

}  // namespace
