// The game's records: all zero when made, 32-bit fields of the declared types.
#include <gtest/gtest.h>

#include <cstddef>
#include <type_traits>

#include "game/records.h"

using namespace game;

namespace {
template <class A, class B>
constexpr bool Same = std::is_same_v<A, B>;
}

TEST(GameRecords, FieldTypesAreTheDeclaredOnes) {
  // The reals and integers that are easy to mix up between the records.
  static_assert(Same<decltype(form::x), float> && Same<decltype(form::w), int32_t>);
  static_assert(Same<decltype(form::oy)::value_type, float> &&
                Same<decltype(form::hit)::value_type, int32_t>);
  static_assert(Same<decltype(yer::shieldtick), float> && Same<decltype(yer::hoptick), float>);
  static_assert(Same<decltype(die::shieldtick), int32_t> && Same<decltype(die::hoptick), int32_t>);
  static_assert(Same<decltype(die::size), float> && Same<decltype(yer::size), int32_t>);
  static_assert(Same<decltype(here::x), int32_t> && Same<decltype(here::life), float>);
  static_assert(Same<decltype(here::rot), int32_t> && Same<decltype(icle::rot), float>);
  static_assert(Same<decltype(ur::x), float> && Same<decltype(ur::frm), int32_t>);
  // Every field is 32 bits wide: the counts of the records' fields.
  static_assert(sizeof(yer) == 34 * 4 && sizeof(die) == 21 * 4 && sizeof(here) == 16 * 4);
  static_assert(sizeof(icle) == 13 * 4 && sizeof(ur) == 12 * 4);
  static_assert(sizeof(form) == 11 * 4 + 4 * 50 * 4);
  // Declared order where neighbours differ in type.
  static_assert(offsetof(yer, Picks) < offsetof(yer, x) && offsetof(yer, hold) < offsetof(yer, score));
  static_assert(offsetof(die, squirlytick) < offsetof(die, size));
  static_assert(offsetof(ur, ang) < offsetof(ur, s) && offsetof(ur, alp) < offsetof(ur, ys));
  static_assert(offsetof(form, oys) < offsetof(form, clip));
}

template <class T>
bool AllZero(const T& rec) {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(&rec);
  for (size_t i = 0; i < sizeof(T); ++i)
    if (p[i] != 0) return false;
  return true;
}

TEST(GameRecords, NewRecordsAreAllZero) {
  EXPECT_TRUE(AllZero(form{}));
  EXPECT_TRUE(AllZero(yer{}));
  EXPECT_TRUE(AllZero(die{}));
  EXPECT_TRUE(AllZero(here{}));
  EXPECT_TRUE(AllZero(icle{}));
  EXPECT_TRUE(AllZero(ur{}));
  form f;
  EXPECT_EQ(f.hit.size(), 50u);
  EXPECT_EQ(f.oys.size(), 50u);
}

TEST(GameRecords, TileSlotsAreBoundsChecked) {
  EXPECT_EQ(TileSlot(0), 25);
  EXPECT_EQ(TileSlot(-24), 1);
  EXPECT_EQ(TileSlot(24), 49);
  EXPECT_EQ(TileSlot(-25), 0);
  EXPECT_EQ(TileSlot(-26), -1);
  EXPECT_EQ(TileSlot(25), -1);
}

TEST(GameRecords, ColourTables) {
  EXPECT_EQ(kPlatColours[1].g, 30);
  EXPECT_EQ(kPlatColours[4].r, 150);
  EXPECT_EQ(kPlatColours[10].b, 255);
  EXPECT_EQ(kPlayerColours[1].r, 80);
  EXPECT_EQ(kPlayerColours[1].g, 180);
  EXPECT_EQ(kPaintColours[1].g, 150);  // paint differs from the player's own colour
  EXPECT_EQ(FirstBaddieFrame(kWyvern), 30);
}
