// A play field for the baddie pass tests: the ball-pass fixture's world (empty
// lists, a plain run, normal speed and gravity, the baddie sheets loaded on the
// recording drawing layer), a fixed generator state, and baddies made facing
// the way a test wants.
#pragma once
#include <memory>

#include "game_sphere_support.h"
#include "platform/random.h"

namespace gametest {

class BaddieWorld : public SphereTest {
 protected:
  void SetUp() override {
    SphereTest::SetUp();
    platform::SeedRnd(4242);
  }
  void TearDown() override {
    for (int k = 1; k <= 200; ++k) fw::sfx[k] = 0;  // no handle outlives the effect log
    SphereTest::TearDown();
  }

  // A baddie at rest (no speed) appended to `baddies`, facing d.
  static std::shared_ptr<game::die> Baddie(int t, float x, float y, int d = 1, float size = 1.0f) {
    auto b = SphereTest::Baddie(t, x, y, size);
    b->d = d;
    return b;
  }
};

}  // namespace gametest
