// Game set-up and opening: the difficulty x variant x players table, the
// players, the starting rows, a second game starting clean, the start floor
// on each screen, and the song seed as the 73rd draw after the set-up's
// reseed (121st in "Dedod-i-rezi").
#include <gtest/gtest.h>

#include <fstream>

#include "game/makers.h"
#include "game/play_game.h"
#include "game_sounds.h"
#include "game_support.h"
#include "musicgen/qzvm.h"

using namespace game;
using gametest::Replay;

namespace {
class SetUpTest : public gametest::GameTest {};
}  // namespace

TEST_F(SetUpTest, DifficultyVariantPlayersTable) {
  struct Row {
    int badtickto, release, typetick, grow, type, bosses, bonus;
  } rows[4] = {{600, 2, 10, 40, 1, 1, 5},
               {400, 5, 10, 25, 1, 1, 6},
               {200, 10, 20, 10, 1, 1, 12},
               {100, 10, 50, 10, 5, 2, 20}};
  for (int mode : {0, 1, 2, 3, 7, -1}) {
    for (int flags : {0, 5, 6, 7, 8, 9, 10, 11}) {
      for (int level = 0; level <= 3; ++level) {
        fw::GameMode = mode;
        fw::GameFlags = flags;
        fw::GameLevel = level;
        SetUpGame();
        const Row& r = rows[(mode >= 1 && mode <= 3) ? mode : 0];
        const int n = level + 1;
        EXPECT_EQ(playersN, n);
        EXPECT_EQ(run.lives, 3 * n);
        EXPECT_EQ(badtick, 300);
        EXPECT_EQ(badtickto, r.badtickto);
        EXPECT_EQ(badtickrelease, r.release);
        EXPECT_EQ(badtypetick, r.typetick * n);
        EXPECT_EQ(badtickreset, r.typetick * n);
        EXPECT_EQ(BadGrow, r.grow);
        EXPECT_EQ(badtype, r.type);
        EXPECT_EQ(Bosses, r.bosses);
        EXPECT_EQ(run.killsforbonus, (flags == 6 || flags == 8) ? 3 * n : r.bonus * n)
            << mode << " " << flags;
        EXPECT_EQ(platforms.Count(), flags == 8 ? 15 : 12);
        EXPECT_EQ(players.Count(), n);
        EXPECT_EQ(TooEarly, 4);
      }
    }
  }
}

TEST_F(SetUpTest, PlayersStandInFifthsInTheirColours) {
  const int colours[5][3] = {{}, {80, 180, 255}, {255, 80, 80}, {255, 80, 255}, {80, 255, 80}};
  for (auto [w, h] : {std::pair{1280, 960}, {1600, 900}, {1440, 900}}) {
    Screen(w, h);
    fw::GameLevel = 3;
    SetUpGame();
    int n = 0;
    for (const auto& p : players) {
      ++n;
      EXPECT_EQ(p->cont, n);
      EXPECT_EQ(p->x, static_cast<float>(w / 5 * n));
      EXPECT_EQ(p->y, static_cast<float>(h / 2 - 64));
      EXPECT_EQ(p->r, colours[n][0]);
      EXPECT_EQ(p->g, colours[n][1]);
      EXPECT_EQ(p->b, colours[n][2]);
      EXPECT_EQ(p->shieldtick, 300.0f);
      EXPECT_EQ(p->hoptick, 300.0f);
      EXPECT_EQ(p->dead, 0);
      EXPECT_EQ(p->score, 0);
    }
    EXPECT_EQ(pla, players.Last());
  }
}

TEST_F(SetUpTest, PlayerCountOutsideTheTitlesChoicesIsHeld) {
  fw::GameLevel = 9;
  SetUpGame();
  EXPECT_EQ(playersN, 4);
  fw::GameLevel = -3;
  SetUpGame();
  EXPECT_EQ(playersN, 1);
  EXPECT_EQ(run.lives, 3);
}

TEST_F(SetUpTest, SecondGameStartsClean) {
  SetUpGame();
  OpenGame();
  for (int i = 0; i < 20; ++i) AddaBad(0, 1);
  Layout();
  blurme(1, 2, 3, 4, 5, 6, 7);
  platform::ListAddLast(spheres, std::make_shared<here>());
  platform::ListAddLast(particles, std::make_shared<icle>());
  fw::MyBest[0] = 77;
  for (int i = 1; i <= 30; ++i) fw::MyBest[i] = i;
  fw::score = 5000;
  fw::Mybadges = 3;
  fw::slotime = 9;
  fw::hitime = 9;
  fw::gamespeed = 1.5f;
  GravityTick = 40;
  run.frametick = 88;
  run.exitcode = 99;

  SetUpGame();
  EXPECT_EQ(baddies.Count(), 0);
  EXPECT_EQ(spheres.Count(), 0);
  EXPECT_EQ(particles.Count(), 0);
  EXPECT_EQ(blurs.Count(), 0);
  EXPECT_EQ(platforms.Count(), 12);
  for (const auto& p : platforms) EXPECT_EQ(p->t, kColouredRow);
  EXPECT_EQ(players.Count(), 1);
  EXPECT_EQ(fw::MyBest[0], 77) << "slot 0 untouched";
  for (int i = 1; i <= 30; ++i) EXPECT_EQ(fw::MyBest[i], 0);
  EXPECT_EQ(fw::score, 0);
  EXPECT_EQ(fw::Mybadges, 0);
  EXPECT_EQ(fw::slotime, 0);
  EXPECT_EQ(fw::hitime, 0);
  EXPECT_EQ(GravityTick, 0);
  EXPECT_EQ(layme, 0);
  EXPECT_EQ(badtickto, 600);
  EXPECT_EQ(badtype, 1);
  EXPECT_EQ(Bosses, 1);
  EXPECT_EQ(run.frametick, 0);
  EXPECT_EQ(run.exitcode, 0);
  gametest::EffectLog sounds;
  OpenGame();
  EXPECT_EQ(sounds.Played(), gametest::Sounds{24}) << "at its own rate, though the last game ended fast";
  EXPECT_EQ(fw::gamespeed, 0.7f);
  EXPECT_EQ(fw::GameStart, 600);
  EXPECT_EQ(run.bgangle, 0.0f);
  EXPECT_EQ(platforms.First(), plat);
  EXPECT_EQ(plat->w, 8);
  EXPECT_EQ(bonuscount, 1920);
}

// The start floor asks for half-width 16 and is narrowed to the screen's
// margins: 17, 21 and 23 tiles, in place from the first pass.
TEST_F(SetUpTest, StartFloorOnEachScreen) {
  const struct { int w, h, half; } screens[] = {{1280, 960, 8}, {1440, 900, 10}, {1600, 900, 11}};
  for (const auto& c : screens) {
    Screen(c.w, c.h);
    SetUpGame();
    OpenGame();
    ASSERT_EQ(platforms.First(), plat);
    EXPECT_EQ(plat->t, kWhiteRow);
    EXPECT_EQ(plat->x, c.w / 2);
    EXPECT_EQ(plat->y, c.h / 2);
    EXPECT_EQ(plat->w, c.half) << c.w;
    EXPECT_EQ(bonuscount, 240 * c.half);
    EXPECT_EQ(plat->clip, 0);
    EXPECT_EQ(plat->oy[25 - c.half], 0.0f);
    EXPECT_EQ(plat->spd, 0.0f);
  }
}

TEST_F(SetUpTest, SongSeedIsThe73rdDrawAfterTheReseed) {
  // Without a song file QZVM_NewSong neither reseeds nor draws, so the
  // generator stands just after the seed's draw.
  for (int flags : {0, 8}) {
    for (int mode : {0, 3}) {
      fw::GameFlags = flags;
      fw::GameMode = mode;
      fw::GameLevel = mode;
      clock.now = 40000 + flags;
      Replay r = Replay::FromSeed(40000 + flags);
      r.Skip(flags == 8 ? 121 : 73);
      SetUpGame();
      OpenGame();
      EXPECT_EQ(platform::RndSeed(), r.state()) << flags;
    }
  }
}

TEST_F(SetUpTest, TheSongTakesThatSeed) {
  std::filesystem::create_directories(root / "Files" / "249" / "music");
  std::ofstream(root / "Files" / "249" / "music" / "QZVPlat.ini")
      << "[DRUMS]\n\"1\"\n[CHORDS]\n\"qqqq\"\n[BASS]\n\"q\"\n[MELODY]\n\"q\"\n[ACCOMPANY]\n\"q\"\n";
  for (int flags : {0, 8}) {
    fw::GameFlags = flags;
    clock.now = 777 + flags;
    Replay r = Replay::FromSeed(777 + flags);
    r.Skip(flags == 8 ? 120 : 72);
    const int seed = r.Rand(0, 37171650);
    SetUpGame();
    OpenGame();
    EXPECT_EQ(QZVM_SongSeed, seed) << flags;
    EXPECT_EQ(QZVM_Playing, 1);
    QZVM_Stop();
  }
}
