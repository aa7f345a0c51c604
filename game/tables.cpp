// Definitions of the game's game-wide tables.
#include "game/tables.h"

namespace game {

platform::List<form> platforms;
platform::List<yer> players;
platform::List<die> baddies;
platform::List<here> spheres;
platform::List<icle> particles;
platform::List<ur> blurs;

std::shared_ptr<form> plat;
std::shared_ptr<form> newplat;
std::shared_ptr<yer> pla;
std::shared_ptr<die> bad;
std::shared_ptr<here> sp;
std::shared_ptr<icle> part;
std::shared_ptr<ur> bl;

int layme = 0;
int playersN = 1;
int GravityTick = 0;
float ExtraGravity = 0;
int bonuscount = 0;
int badtick = 300;
int badtickto = 600;
int badtickrelease = 2;
int badtype = 1;
int badtypetick = 10;
int badtickreset = 10;
int BadGrow = 40;
int Bosses = 1;
int TooEarly = 4;

int BagOPower[100] = {};
int BagO = 0;

int gfx = 0, gfxG = 0;
int gfx2 = 0, gfx2G = 0;
int powers = 0, powersG = 0;
int sphere = 0;
int sphereb = 0;
int spherebits = 0;
int arc = 0;
int theme = 0;
int bgtile = 0;
int gamelogo = 0;

int MenuGfx[100] = {};
int MenuGfxU[100] = {};
std::string MenuTxt[100];
int menumost = 0;
std::string Credit[100];
int credits = 1;
int mostis[20] = {};

PlayRun run;

}  // namespace game
