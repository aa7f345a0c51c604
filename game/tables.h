// Game-wide tables and values of the game: the entity lists and their cursors,
// the per-game settings that set-up, spawning and level building share, the
// power-up bag, and the state of one run of PlayGame. Each line says who
// writes it. Values the framework reads too (GameFlags, score, MyBest, ...)
// live in framework/tables.h.
#pragma once
#include <memory>
#include <string>

#include "game/records.h"
#include "platform/list.h"

namespace game {

// ---- Entity lists: created at start-up, emptied by every game's set-up
extern platform::List<form> platforms;  // white rows first (newest first), then coloured rows
extern platform::List<yer> players;     // players 1..playersN in order; none removed in a game
extern platform::List<die> baddies;     // oldest first; AddaBad and the Squid split append
// Nothing is added to baddies while it holds this many: the baddie pass and the
// spawns go on under the game-over and statistics screens, where nothing
// removes baddies. A field this big ends a game long before, so play never meets it.
constexpr int kMostBaddies = 500;
extern platform::List<here> spheres;    // balls, tokens, power-ups in order of creation
extern platform::List<icle> particles;  // pieces of bursts, oldest first
extern platform::List<ur> blurs;        // after-images, newest first (blurme adds at the front)

// ---- Current elements: set by each walk of their list and by the makers
extern std::shared_ptr<form> plat;      // platform pass; AddPlat2's new row
extern std::shared_ptr<form> newplat;   // AddPlat's new row (it runs inside the platform walk)
extern std::shared_ptr<yer> pla;        // every walk of players; set-up leaves the last player
extern std::shared_ptr<die> bad;        // every walk of baddies; AddaBad's last new baddie
extern std::shared_ptr<here> sp;        // sphere walks; the new ball
extern std::shared_ptr<icle> part;      // particle walk; a burst's new piece
extern std::shared_ptr<ur> bl;          // after-image walk; blurme's new record

// ---- Per-game settings (set-up; then the writers named)
extern int layme;            // level/pattern number 0..20; Layout makes it (layme + 1) mod 21
extern int playersN;         // players 1..4 (set-up: GameLevel + 1)
extern int GravityTick;      // passes of High Gravity (> 0) or Low Gravity (< 0) left (pick-ups, frame head)
extern float ExtraGravity;   // gravity added this pass: 0, 1.5 or -0.6 (frame head only)
extern int bonuscount;       // level bonus; AddPlat2 adds 240 w, the status line runs it down
extern int badtick;          // passes to the next timed spawn (spawn tick, AddaBad)
extern int badtickto;        // spawn interval in passes, never below 60 (AddaBad)
extern int badtickrelease;   // passes taken off badtickto per AddaBad
extern int badtype;          // highest kind drawn at random, 1..5 (AddaBad)
extern int badtypetick;      // AddaBad calls left until badtype rises (AddaBad)
extern int badtickreset;     // AddaBad calls per rise of badtype
extern int BadGrow;          // a size-1 baddie grows when Rand(0, BadGrow) is 1
extern int Bosses;           // bosses in the next boss wave (Layout)
extern int TooEarly;         // calm-start count, 4 at set-up; AddaBad lowers it to 0

// ---- Power-up bag (start-up creates it; NewBag, NewPick)
extern int BagOPower[100];   // slots 1..30: power kinds 1..10, three of each, shuffled
extern int BagO;             // read position; 30 after a refill

// ---- Handles of the game's assets (LoadGame, at every opening of the display; 0 = none)
extern int gfx, gfxG;        // "PlatRaw.png"/"PlatGlow.png": players 0-37, wings 40-47, tiles 90/92
extern int gfx2, gfx2G;      // "NMERaw.png"/"NMEGlow.png": baddies, tokens, spike 91
extern int powers, powersG;  // "Pickup.png"/"PickupGlow.png": power kinds 1-10 in frames 0-9
extern int sphere;           // "Sphere.png", the ball
extern int sphereb;          // "SphereB.png", the soft halo
extern int spherebits;       // "SphereB.png" cut into 256 cells of 4x4, the pieces of a burst
extern int arc;              // "arc.png", 100 frames of the ring gauge
extern int theme;            // "Theme.ogg", the title music (plays once)
extern int bgtile;           // "bgtiles.png", the spinning backdrop
extern int gamelogo;         // "VoltrickLogo.png", the title logo

// ---- Title tips (LoadGame) and credit lines (start-up)
extern int MenuGfx[100];     // image handle of tip 1..menumost
extern int MenuGfxU[100];    // frame of that image
extern std::string MenuTxt[100];  // title "|" line of each tip
extern int menumost;         // number of tips: 15 once loaded, 0 before
extern std::string Credit[100];   // credit lines in slots 1..20
extern int credits;          // next free credit slot: 1 at start, 21 after start-up
extern int mostis[20];       // statistics maxima 1..8, rewritten on the statistics screen

// ---- State of one run of PlayGame: set-up makes it new; the stages share it
struct PlayRun {
  int exitcode = 0;          // 0 running, 1 statistics left, 99 quit from the pause screen
  int exitlatch = 0;         // game-over input lock 0/1
  int overtick = 0;          // game-over frames; 2 on the first game-over frame
  int Living = 0;            // players with dead 0, counted by the score row each pass
  int AllReleased = 1;       // 1 when no player holds slot 10 or 11 this pass (score row)
  int bossline = 0;          // 1 when this pass's level banner wants "Boss Level" under it
  int killcount = 0;         // ball kills and squishes since the last bonus carrier
  int killsforbonus = 0;     // kills per forced bonus carrier (difficulty, variant)
  int lives = 0;             // shared pool of lives, 3 per player
  int levelbanner = 0;       // frames of the sliding "Level " banner
  int lastlifetick = 0;      // frames of the sliding "Last Life" banner
  int frametick = 0;         // +2 a pass (platform pass); feeds the ball-spawn reseed
  int ballcount = 0;         // balls (t 1..3) counted by the last sphere pass
  int payout = 0;            // level bonus still being paid out
  int bonuschunk = 0;        // this pass's share of the pay-out for each living player
  float playerstep = 0;      // player motion factor 0.5, 0.75 or 1.0 this pass
  float bgangle = 0;         // backdrop rotation, degrees, never wrapped
};
extern PlayRun run;

}  // namespace game
