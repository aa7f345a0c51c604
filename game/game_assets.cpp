// The game's own assets, loaded at every opening of the display after the
// framework's: the speed test first, then the instrument samples, the sprite
// sheets, the title music and the fifteen title tips.
#include "game/game_assets.h"

#include "framework/speed_test.h"
#include "game/tables.h"
#include "musicgen/qzvm.h"
#include "platform/audio.h"
#include "platform/graphics.h"

namespace game {
using namespace platform;

namespace {
struct Tip {
  bool powerSheet;  // picture from the power-up sheet, else the baddie sheet
  int frame;
  const char* text;
};
const Tip kTips[] = {
    {false, 0, "Bats are evil.|All flappy and nasty."},
    {true, 0, "Fastforward|Speeds up the game."},
    {false, 80, "A happy little fella.|Smash him for bonuses."},
    {true, 1, "Slowdown|Neo Voltrick"},
    {false, 10, "Ted hops on the spot|and tries to get in your way."},
    {true, 2, "Shield|Gives you a few seconds of protection."},
    {false, 20, "Squishers are slow.|Hop on their heads."},
    {true, 3, "Extra Hops|Lets you air-hop a little bit more."},
    {false, 30, "Wyvern can be sneaky.|He slithers between floors."},
    {true, 4, "Low Gravity|Makes everything a little more floaty."},
    {false, 40, "This Squid is angry.|Act fast to defeat him."},
    {true, 6, "High Gravity|Pulls everyone down."},
    {true, 5, "Balls|Flings a multitude of balls around."},
    {true, 7, "Shrinkage|Makes all enemy squashable."},
    {true, 9, "Wings|This Red Ball gives you Wings."},
};
}  // namespace

void LoadTips() {
  int n = 0;
  for (const Tip& tip : kTips) {
    ++n;
    MenuGfxU[n] = tip.frame;
    MenuGfx[n] = tip.powerSheet ? powers : gfx2;
    MenuTxt[n] = tip.text;
  }
  menumost = n;
}

int LoadGame() {
  fw::AimFor(60, 2);
  QZVM_Load();
  gfx = LoadAnimImage("PlatRaw.png", 64, 64, 0, 100, 3);
  gfxG = LoadAnimImage("PlatGlow.png", 64, 64, 0, 100, 3);
  gfx2 = LoadAnimImage("NMERaw.png", 64, 64, 0, 100, 3);
  gfx2G = LoadAnimImage("NMEGlow.png", 64, 64, 0, 100, 3);
  powers = LoadAnimImage("Pickup.png", 64, 64, 0, 20, 3);
  powersG = LoadAnimImage("PickupGlow.png", 64, 64, 0, 20, 3);
  sphere = LoadImage("Sphere.png", 3);
  sphereb = LoadImage("SphereB.png", 3);
  spherebits = LoadAnimImage("SphereB.png", 4, 4, 0, 256, 3);
  arc = LoadAnimImage("arc.png", 128, 128, 0, 100, 3);
  theme = LoadSound("Theme.ogg", 0);
  bgtile = LoadImage("bgtiles.png", 3);
  gamelogo = LoadImage("VoltrickLogo.png", 3);
  LoadTips();
  return 0;
}

}  // namespace game
