// Busy-frame benchmark: a Chaos game for four players with the field kept at
// 100 baddies, 30 balls, 2000 particles and 200 after-images, run pass by pass
// through PlayGame's own table of stages. Once on the recording drawing layer
// (logic and submission only; a manual clock, so the pacing wait costs
// nothing) and once on the OpenGL layer (run it under Xvfb), each in a process
// of its own: the CPU time of each stage per pass and the peak resident
// memory. Goal: the whole pass within 2 ms on the recording layer.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/cpu_time.h"
#include "framework/audio_driver.h"
#include "framework/display.h"
#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "game/game_assets.h"
#include "game/makers.h"
#include "game/passes/passes.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/list.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/recording_graphics.h"
#include "platform/testing/scripted_input.h"

namespace fs = std::filesystem;
using namespace game;

namespace {

constexpr int kBaddies = 100, kBalls = 30, kParticles = 2000, kAfterImages = 200;
constexpr int kWarmUp = 120;  // passes before timing: the lists settle into their turnover

// The recording layer, emptied at every present so its log stays one pass long.
class PassGraphics : public platform::testing::RecordingGraphics {
 public:
  size_t draws = 0;  // draws of the last presented pass
  void Flip() override {
    RecordingGraphics::Flip();
    draws = log.size();
    log.clear();
  }
};

// A temporary program folder holding a copy of the data the build made.
fs::path UseDataCopy() {
  fs::path shipped = fs::read_symlink("/proc/self/exe").parent_path() / "Files";
  fs::path root = fs::temp_directory_path() / ("voltrick_busy_" + std::to_string(::getpid()));
  fs::remove_all(root);
  fs::create_directories(root / "Files");
  fs::copy(shipped / "Common", root / "Files" / "Common", fs::copy_options::recursive);
  fs::copy(shipped / "249", root / "Files" / "249", fs::copy_options::recursive);
  fs::remove(root / "Files" / "249" / "scores.dat");
  platform::SetProgramFolder(root);
  return root;
}

// Start-up as the game runs it, up to the opened display with every asset.
bool OpenTheGame() {
  fw::GameWeek = 249;
  fw::GameName1 = "Voltrick 2.2";
  fw::GameName2 = "Wilder Chance Events";
  fw::GameName = "#249 : Voltrick 2.2 Wilder Chance Events";
  fw::DefaultOptions();
  if (!platform::ChangeDir("Files/")) return false;
  fw::OpenLog();
  fw::AuxDrivers = platform::AudioDrivers();
  fw::PickAudioDriver();
  if (!platform::ChangeDir(fw::GameFolder())) return false;
  fw::LoadGame = game::LoadGame;
  fw::ChangeRes();
  // Whatever the speed test measured, every sprite of the busy field is drawn.
  for (int k = 1; k <= 3; ++k) fw::DrawMax[k] = 50000;
  return gfx != 0;
}

// The field kept busy between passes (never inside a timed one): baddies and
// balls from the game's own makers, particles and after-images made here, the
// players shielded so the game never ends, and what the game added beyond the
// counts (Squid clones, bursts) trimmed from the newest end.
void KeepBusy(int pass) {
  for (const auto& p : players) p->shieldtick = std::max(p->shieldtick, 300.0f);
  while (baddies.Count() < kBaddies) AddaBad(0, 1);
  while (baddies.Count() > kBaddies) platform::ListRemove(baddies, baddies.Last());
  int balls = 0;
  for (const auto& s : spheres) balls += s->t >= kLyingBall && s->t <= kThrownBall;
  for (; balls < kBalls; ++balls) NewBall();
  for (int n = particles.Count(); n < kParticles; ++n) {
    part = std::make_shared<icle>();
    icle& p = *part;
    const int k = pass * 37 + n;
    p.img = spherebits;
    p.frm = k % 256;
    p.x = float(100 + (k * 53) % (fw::JScrw - 200));
    p.y = float(100 + (k * 71) % (fw::JScrh - 200));
    p.xs = float(k % 5 - 2) * 0.5f;
    p.ys = float(k % 7 - 3) * 0.5f;
    p.r = 255, p.g = 128 + k % 128, p.b = 64;
    p.s = 2.0f;
    p.alp = 1.0f;
    platform::ListAddLast(particles, part);
  }
  while (particles.Count() > kParticles) platform::ListRemove(particles, particles.Last());
  for (int n = blurs.Count(); n < kAfterImages; ++n) {
    const int k = pass * 11 + n;
    blurme(gfx2, 64 + (k * 97) % (fw::JScrw - 128), 64 + (k * 61) % (fw::JScrh - 128), k % 50, 255, 255, 255);
  }
  while (blurs.Count() > kAfterImages) platform::ListRemove(blurs, blurs.Last());
}

struct Totals {
  double stage[PlayPass.size()] = {};  // thread CPU, ms summed over the timed passes
  double wall = 0, process = 0;
  double draws = 0;
};

// One timed pass, stage by stage.
void TimedPass(Totals& t) {
  for (size_t i = 0; i < PlayPass.size(); ++i) {
    double c0 = ThreadCpuMs();
    PlayPass[i].run();
    t.stage[i] += ThreadCpuMs() - c0;
  }
}

void Report(const char* layer, const Totals& t, int passes) {
  std::printf("\n%s: %d passes of %d players, Chaos, %d baddies, %d balls, %d particles, %d after-images\n", layer,
              passes, playersN, kBaddies, kBalls, kParticles, kAfterImages);
  std::printf("  CPU of the game's thread per pass, by stage (us):\n");
  double sum = 0;
  for (size_t i = 0; i < PlayPass.size(); ++i) {
    std::printf("    %-20s %8.1f\n", PlayPass[i].name, 1e3 * t.stage[i] / passes);
    sum += t.stage[i];
  }
  const double fps = t.stage[PlayPass.size() - 1];
  std::printf("  update (every stage but EndOfPass): %8.1f us\n", 1e3 * (sum - fps) / passes);
  std::printf("  whole pass:                         %8.1f us\n", 1e3 * sum / passes);
  std::printf("  every thread of the process:        %8.1f us CPU, %8.1f us elapsed per pass\n",
              1e3 * t.process / passes, 1e3 * t.wall / passes);
  if (t.draws > 0) std::printf("  draws per pass: %.0f\n", t.draws / passes);
  rusage u;
  getrusage(RUSAGE_SELF, &u);
  std::printf("  peak resident memory: %.1f MB\n", double(u.ru_maxrss) / 1024);
  std::printf("  at the end: %d baddies, %d spheres, %d particles, %d after-images; lives %d, exit code %d\n",
              baddies.Count(), spheres.Count(), particles.Count(), blurs.Count(), run.lives, run.exitcode);
  std::fflush(stdout);
}

// A Chaos game for four players, `passes` timed passes after the warm-up.
int Play(const char* layer, int passes, PassGraphics* recording) {
  fw::GameMode = 3;   // Chaos
  fw::GameLevel = 3;  // four players
  fw::GameFlags = 0;  // the full rules
  fw::InGame = 1;     // as the title loop leaves it
  fw::LastFrame = fw::MMillisecs();
  SetUpGame();
  OpenGame();
  Totals t;
  for (int pass = 0; pass < kWarmUp + passes && run.exitcode == 0; ++pass) {
    KeepBusy(pass);
    if (pass < kWarmUp) {
      for (const PassStage& stage : PlayPass) stage.run();
      continue;
    }
    double w0 = WallMs(), p0 = ProcessCpuMs();
    TimedPass(t);
    t.wall += WallMs() - w0;
    t.process += ProcessCpuMs() - p0;
    if (recording) t.draws += double(recording->draws);
  }
  Report(layer, t, passes);
  return run.exitcode == 0 ? 0 : 1;
}

int RecordingLayer(int passes) {
  platform::ManualClock clock;
  clock.now = 1000;
  platform::SetClockSource(&clock);
  PassGraphics graphics;
  platform::gfx::InstallBackend(&graphics);
  platform::testing::UseScriptedInput();
  auto& audio = platform::testing::UseRecordingAudio();
  fs::path root = UseDataCopy();
  int rc = 1;
  if (OpenTheGame()) {
    audio.ClearLog();
    rc = Play("Recording layer (logic and submission)", passes, &graphics);
  } else {
    std::printf("The game's data did not load: build the data folder first\n");
  }
  fs::remove_all(root);
  return rc;
}

int OpenGLLayer(int passes) {
  fs::path root = UseDataCopy();
  int rc = 1;
  if (OpenTheGame()) rc = Play("OpenGL layer (paced as the game runs)", passes, nullptr);
  else std::printf("The display or the game's data did not open: run under Xvfb after building the data\n");
  fs::remove_all(root);
  return rc;
}

// Each layer in a child process, so each peak memory figure is its own.
int InChild(int (*layer)(int), int passes) {
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid == 0) _exit(layer(passes));
  int status = 0;
  if (pid < 0 || waitpid(pid, &status, 0) != pid) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

// busy_frame_bench [recording|gl|both] [passes]
int main(int argc, char** argv) {
  std::string which = argc > 1 ? argv[1] : "both";
  int passes = argc > 2 ? std::max(1, std::atoi(argv[2])) : 600;
  int rc = 0;
  if (which == "recording" || which == "both") rc |= InChild(RecordingLayer, passes);
  if (which == "gl" || which == "both") rc |= InChild(OpenGLLayer, std::min(passes, 300));
  return rc;
}
