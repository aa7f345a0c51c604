// The stages after the baddie pass: the start grace and the refill of an empty
// field, the bonus carrier forced by the kill quota, and the level-bonus
// pay-out in chunks with its tick.
#include <gtest/gtest.h>

#include <vector>

#include "baddie_world.h"
#include "game/passes/passes.h"
#include "game_sounds.h"

using namespace game;

namespace {
class SpawnBonus : public gametest::BaddieWorld {
 protected:
  void SetUp() override {
    BaddieWorld::SetUp();
    badtick = 300;
    badtickto = 600;
    badtickrelease = 2;
    badtype = 1;
    badtypetick = 10;
    badtickreset = 10;
    BadGrow = 40;
    TooEarly = 4;  // no growth and no extra spawn: one baddie a call
    fw::GameStart = 600;
    run.killsforbonus = 5;
  }
  void TearDown() override {
    fw::GameStart = 0;
    fw::GameFlags = 0;
    BaddieWorld::TearDown();
  }
  std::vector<int> Kinds() const {
    std::vector<int> out;
    for (const auto& b : baddies) out.push_back(b->t);
    return out;
  }
  // The chunks of a whole pay-out from `pool`, one a pass, as the player pass gets them.
  std::vector<int> PayOut(int pool) {
    run.payout = pool;
    std::vector<int> chunks;
    for (int pass = 0; pass < 10000 && run.payout > 0; ++pass) {
      BonusChunk();
      BonusTick();
      EXPECT_GE(run.payout, 0);
      chunks.push_back(run.bonuschunk);
    }
    return chunks;
  }
  gametest::EffectLog sounds;
};

// The given chunks, then `ones` chunks of 1.
std::vector<int> Chunks(std::vector<int> head, int ones) {
  head.insert(head.end(), ones, 1);
  return head;
}
}  // namespace

TEST_F(SpawnBonus, EmptyFieldWaitsForTheStartGraceThenRefillsEachPass) {
  for (int pass = 1; pass <= 599; ++pass) {
    SpawnTriggers();
    ASSERT_EQ(baddies.Count(), 0) << pass;
  }
  EXPECT_EQ(fw::GameStart, 1);
  SpawnTriggers();
  EXPECT_EQ(fw::GameStart, 0);
  EXPECT_EQ(Kinds(), std::vector<int>{kBat});
  EXPECT_EQ(badtick, 600) << "a refill re-arms the timed spawn";
  SpawnTriggers();
  EXPECT_EQ(baddies.Count(), 1) << "only an empty field is refilled";
  baddies.Clear();
  SpawnTriggers();
  EXPECT_EQ(baddies.Count(), 1);
  EXPECT_EQ(fw::GameStart, 0);
}

TEST_F(SpawnBonus, RefillTakesTheVariantsKind) {
  struct Case {
    int flags, kind;
  } cases[] = {{0, kBat}, {5, kSquisher}, {9, kBat}, {10, kSquid}};
  for (const Case& c : cases) {
    baddies.Clear();
    fw::GameFlags = c.flags;
    fw::GameStart = 0;
    SpawnTriggers();
    EXPECT_EQ(Kinds(), std::vector<int>{c.kind}) << c.flags;
  }
}

TEST_F(SpawnBonus, FadingSquishedSquisherKeepsTheFieldFromBeingEmpty) {
  fw::GameStart = 0;
  Baddie(kSquished, 100, 100);
  SpawnTriggers();
  EXPECT_EQ(baddies.Count(), 1);
}

TEST_F(SpawnBonus, KillQuotaForcesOneCarrierAndRestartsAtZero) {
  struct Case {
    int kills, quota;
    bool carrier;
    int after;
  } cases[] = {{4, 5, false, 4}, {5, 5, true, 0}, {7, 5, true, 0}, {23, 3, true, 0}, {0, 6, false, 0}};
  fw::GameFlags = 5;  // a carrier stays a carrier in every variant
  for (const Case& c : cases) {
    baddies.Clear();
    Baddie(kSquisher, 100, 100);
    run.killcount = c.kills;
    run.killsforbonus = c.quota;
    SpawnTriggers();
    EXPECT_EQ(run.killcount, c.after) << c.kills;
    ASSERT_EQ(baddies.Count(), c.carrier ? 2 : 1) << c.kills;
    if (c.carrier) {
      EXPECT_EQ(baddies.Last()->t, kCarrier);
      EXPECT_EQ(baddies.Last()->size, 1.0f);
    }
  }
}

TEST_F(SpawnBonus, RefillComesBeforeTheCarrier) {
  fw::GameStart = 0;
  run.killcount = 5;
  SpawnTriggers();
  EXPECT_EQ(Kinds(), (std::vector<int>{kBat, kCarrier}));
  EXPECT_EQ(TooEarly, 2) << "two full spawns";
}

TEST_F(SpawnBonus, ChunkByPool) {
  struct Case {
    int pool, chunk;
  } cases[] = {{0, 0},    {1, 1},     {120, 1},   {121, 60},  {240, 60},
               {241, 120}, {500, 120}, {501, 250}, {99999, 250}};
  for (const Case& c : cases) {
    run.payout = c.pool;
    BonusChunk();
    EXPECT_EQ(run.bonuschunk, c.chunk) << c.pool;
    EXPECT_EQ(run.payout, c.pool) << "the pool is lowered by the tick stage";
  }
}

TEST_F(SpawnBonus, PayOutSequencesEndAtExactlyZeroWithATickEach) {
  struct Case {
    int pool;
    std::vector<int> chunks;
  } cases[] = {
      {1, {1}},
      {120, Chunks({}, 120)},
      {121, Chunks({60}, 61)},
      {240, Chunks({60, 60}, 120)},
      {241, Chunks({120, 60}, 61)},
      {500, Chunks({120, 120, 120, 60}, 80)},
      {501, Chunks({250, 120, 60}, 71)},
      {1000, Chunks({250, 250, 120, 120, 120, 60}, 80)},
  };
  for (const Case& c : cases) {
    sounds.Clear();
    EXPECT_EQ(PayOut(c.pool), c.chunks) << c.pool;
    EXPECT_EQ(run.payout, 0);
    EXPECT_EQ(sounds.Played(), gametest::Sounds(c.chunks.size(), gametest::Heard(20, 4))) << c.pool;
  }
  EXPECT_EQ(PayOut(1000).size(), 86u);
}

TEST_F(SpawnBonus, IdlePoolAndSilentTicks) {
  run.payout = 0;
  BonusChunk();
  BonusTick();
  EXPECT_EQ(run.bonuschunk, 0);
  EXPECT_EQ(run.payout, 0);
  EXPECT_TRUE(sounds.Played().empty());

  fw::Options[12] = 0;  // sound off: the pool still falls
  run.payout = 130;
  BonusChunk();
  BonusTick();
  EXPECT_EQ(run.payout, 70);
  EXPECT_TRUE(sounds.Played().empty());
}

TEST_F(SpawnBonus, ChunkStageResetsTheDrawingState) {
  fw::SetCol(1, 2, 3, 0.2f);
  fw::SetSize(-3, 2);
  BonusChunk();
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_FLOAT_EQ(platform::GetAlpha(), 1.0f);
  float sx, sy;
  platform::GetScale(sx, sy);
  EXPECT_FLOAT_EQ(sx, 1.0f);
  EXPECT_FLOAT_EQ(sy, 1.0f);
}
