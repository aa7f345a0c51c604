// Music generator benchmark: composing patterns of the in-game song, and playing ten
// minutes of it offline (with and without mixing). Goal: well under 1% of a 60 Hz frame
// (167 us) per pass. Run from the build folder: ./music_bench
#include <chrono>
#include <cstdio>

#include "musicgen/qzvm.h"
#include "platform/files.h"
#include "song_render.h"

namespace {

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Each pick discards 4 draws more per pattern of the song, so later patterns cost more.
void Compose() {
  platform::SetProgramFolder(platform::ProgramFolder());
  platform::ChangeDir("Files/249");
  QZVM_NewSong("QZVPlat", 12345, 100);
  const int kBlocks[] = {200, 1800};  // about 10 minutes, then on to about 1.8 hours
  for (int patterns : kBlocks) {
    int first = QZVM_SongAt + 1;
    double s = 0, worst = 0;
    for (int i = 0; i < patterns; ++i) {
      auto t0 = std::chrono::steady_clock::now();
      QZVM_NextPattern();
      double one = Seconds(t0);
      s += one;
      if (one > worst) worst = one;
    }
    std::printf("compose patterns %5d..%5d: %7.2f us per pattern, worst %7.2f us\n", first, QZVM_SongAt,
                1e6 * s / patterns, 1e6 * worst);
  }
}

void Play(bool mix) {
  const double kSongSeconds = 600;
  auto t0 = std::chrono::steady_clock::now();
  SongRender r = RenderSong(platform::ProgramFolder(), 12345, kSongSeconds, 0.7f, mix);
  double total = Seconds(t0);
  double passes = kSongSeconds * 60;
  std::printf(
      "play 10 min %-22s: QZVM_Play %7.3f ms per s of music, %6.2f us per pass (%.3f%% of a frame);"
      " %ld patterns, %ld notes; whole run %.2f s\n",
      mix ? "(mixed offline)" : "(mixer keeps time)", 1e3 * r.playSeconds / kSongSeconds,
      1e6 * r.playSeconds / passes, 100 * (r.playSeconds / passes) / (1.0 / 60), r.patterns,
      r.notes[0] + r.notes[1] + r.notes[2], total);
}

}  // namespace

int main() {
  Compose();
  Play(false);
  Play(true);
  return 0;
}
