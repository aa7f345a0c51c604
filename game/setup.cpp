// The start of every game: the set-up (reset, reseed, the six lists emptied,
// the starting rows, spawn tuning by difficulty and variant, lives, players)
// and the opening that follows it (start floor, speed, grace, sound, song).
#include <array>

#include "framework/sound.h"
#include "framework/tables.h"
#include "game/makers.h"
#include "game/play_game.h"
#include "game/tables.h"
#include "musicgen/qzvm.h"
#include "platform/clock.h"
#include "platform/random.h"

namespace game {

namespace {

struct Tuning {
  int badtickto, badtickrelease, perplayer_typetick, BadGrow, badtype, Bosses, perplayer_bonus;
};
// Rows by GameMode: 0 "Calm", 1 "Normal", 2 "Busy", 3 "Chaos".
constexpr std::array<Tuning, 4> kDifficulty{{
    {600, 2, 10, 40, 1, 1, 5},
    {400, 5, 10, 25, 1, 1, 6},
    {200, 10, 20, 10, 1, 1, 12},
    {100, 10, 50, 10, 5, 2, 20},
}};

void TuneSpawns() {
  const int mode = fw::GameMode;
  const Tuning& t = kDifficulty[(mode >= 1 && mode <= 3) ? mode : 0];  // any other mode plays Calm
  badtype = t.badtype;
  Bosses = t.Bosses;
  badtickto = t.badtickto;
  badtick = 300;
  badtickrelease = t.badtickrelease;
  badtypetick = t.perplayer_typetick * playersN;
  badtickreset = t.perplayer_typetick * playersN;
  BadGrow = t.BadGrow;
  run.killsforbonus = t.perplayer_bonus * playersN;
  if (fw::GameFlags == 8 || fw::GameFlags == 6) run.killsforbonus = 3 * playersN;
}

}  // namespace

void SetUpGame() {
  run = PlayRun{};  // frametick, ballcount, payout, overtick, exitlatch, ... start at 0
  layme = 0;
  platform::SeedRnd(platform::MilliSecs());
  run.exitcode = 0;
  fw::score = 0;
  fw::Mybadges = 0;
  for (int i = 1; i <= 30; ++i) fw::MyBest[i] = 0;

  platform::ClearList(baddies);
  platform::ClearList(players);
  platform::ClearList(platforms);
  platform::ClearList(blurs);
  platform::ClearList(particles);
  platform::ClearList(spheres);

  const int rows = fw::GameFlags == 8 ? 15 : 12;
  for (int i = 0; i < rows; ++i) AddPlat(1);

  // The title offers 1 to 4 players; anything else is held to that range.
  const int level = fw::GameLevel;
  playersN = level < 0 ? 1 : (level > 3 ? 4 : level + 1);
  run.killcount = 0;
  fw::hitime = 0;
  fw::slotime = 0;
  TuneSpawns();
  run.levelbanner = 0;
  GravityTick = 0;
  run.lives = 3 * playersN;
  TooEarly = 4;

  for (int n = 1; n <= playersN; ++n) {
    pla = std::make_shared<yer>();
    yer& p = *pla;
    p.x = static_cast<float>((fw::JScrw / 5) * n);
    p.y = static_cast<float>(fw::JScrh / 2 - 64);
    p.sy = 0;
    p.sx = 0;
    p.cont = n;
    p.shieldtick = 300;
    p.dead = 0;
    p.hoptick = 300;
    p.r = kPlayerColours[n].r;
    p.g = kPlayerColours[n].g;
    p.b = kPlayerColours[n].b;
    platform::ListAddLast(players, pla);
  }
}

void OpenGame() {
  bonuscount = 0;
  AddPlat2(fw::JScrw / 2, fw::JScrh / 2, 16, 0);  // the start floor, in place at once
  run.bgangle = 0;
  fw::gamespeed = 0.7f;  // before the sound, so it plays at its own rate
  fw::GameStart = 600;
  fw::PlaySFX(24, 1, 1, 0);
  run.lastlifetick = 0;
  const int seed = platform::Rand(0, 37171650);
  QZVM_NewSong("QZVPlat", seed, 100);
}

}  // namespace game
