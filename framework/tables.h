// Game-wide tables of the engine framework, and the values of the game's that
// the framework and the music generator read. Each is written by the one
// subsystem named in its comment; every table lives for the whole run.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/scores.h"
#include "platform/files.h"
#include "platform/list.h"

namespace fw {

// ---- Settings (written by DefaultOptions, LoadIni, the display step, the options panel)
extern int Options[100];     // settings: 1 fullscreen 0/1, 2 widescreen 0/1, 3 engine (0 OpenGL),
                             // 4 mode list position (0 none), 5 width px, 6 height px, 7 slow-system 0/1,
                             // 11 master %, 12 sound %, 13 music %, 14 audio driver (AuxDrivers index)
extern int KeyV[101];        // input codes bound, player p action a at (p-1)*20+a; 0 unbound;
                             // 0..99 kept in Setup.ini (DefaultOptions, LoadIni, options panel)
extern std::vector<std::string> AuxDrivers;  // audio driver names in the audio layer's order
                                             // (start-up, once, before LoadIni)
extern platform::Stream DebugFile;           // the open log "Debug.txt" (OpenLog .. CloseLog)

// ---- Sound (Channel: PlaySFX/GiveBadge 20..255, music generator 0..19, intro 256)
extern int Channel[260];     // channel handles: 0..19 music generator, 20..255 sound effects
extern float ChannelVol[260];  // volume factor last given per slot (PlaySFX, music generator); unread
extern int LChan;            // effect ring slot used last, 20..255; 20 at start (PlaySFX, GiveBadge)
extern int MusicChannel;     // channel of the title music, 0 none (PlayMusic; title loop clears it)
extern int sfx[201];         // sound handles of effects 1..200 ("001.wav".."200.wav"; LoadCommon)
extern float gamespeed;      // game speed factor, 0.7 in normal play (written by the game)

// ---- Display (ChangeRes)
extern int ResolutionW[2500];  // listed display widths, slots 1..MostResses
extern int ResolutionH[2500];  // listed display heights, slots 1..MostResses
extern int MostResses;         // number of listed display sizes
extern int MyScrw, MyScrh;     // real display size in pixels; 800 x 600 before the first opening
extern int JScrw, JScrh;       // virtual screen in pixels: 1280x960, 1600x900 or 1440x900
extern int FirstRun;           // 0 until the first display's intro frame was shown (LoadCommon)

// ---- Drawing (budgets: start-up and the speed test; counts: drawimg, GlowImg, CLS3d)
extern int DrawMax[20];      // most images of a draw kind per frame: 1 sprites, 2 glows, 3 particles
extern int DrawCount[20];    // images of each kind drawn since the last CLS3d

// ---- Shared assets (LoadCommon); handles, 0 = none
extern int Font[20];         // image fonts, slots 1..13 (see common_assets.cpp for faces and sizes)
extern int Fontb[100];       // image fonts by (face-1)*10+step, face 1..3, step 0..8
extern std::string MainFont; // face 1's file name without ".ttf"
extern std::string SubFont;  // face 2's file name without ".ttf"
extern int CommonIconsF;     // "icons.png", 64 cells of 16x16, filtered
extern int CommonIcons;      // the same strip, not filtered
extern int logo;             // "logo.png"
extern int TavruneLogo;      // "Tavrune.png"
extern int BadgeGet;         // the badge sound "badgeget.wav"
extern int BadgeIcons;       // "badges.png" of the game's folder, 16 cells of 64x64

// ---- Badges (GiveBadge; the game clears Mybadges when a game starts)
extern int Mybadges;         // bit n-1: badge n earned in the running game
extern std::string BadgeT[16];  // badge titles; empty in this game
extern int GameBadges;       // number of badge kinds, 16 (set by the game's start-up)

// ---- Joypads (InitJoypads; StickOn also by the options panel). Entry n is pad n, 1..4.
extern std::string Stick[5];   // pad names
extern int StickBut[5];        // button capability mask
extern float StickX[5], StickY[5], StickZ[5], StickU[5], StickV[5], StickR[5];  // rest values -1..1
extern int StickHat[5];        // 1 when the hat read centred at start-up (the pad has hat controls)
extern int StickOn[5];         // 1 while the pad is switched on
extern int StickCount;         // pads in use, 0..4

// ---- On-screen comments and score pop-ups
struct ment {                  // one on-screen comment
  int tick = 0;                // passes drawn so far
  std::string txt;             // the text
  int c = 0;                   // style number given by the poster; not used for drawing
};
struct ore {                   // one score pop-up
  int n = 0;                   // points shown
  float x = 0, y = 0;          // centre, virtual-screen units
  int t = 0;                   // passes left, 120 at creation
  int r = 0, g = 0, b = 0;     // colour 0..255
};
extern platform::List<ment> comments;   // oldest first (AddComment appends; the comment step removes)
extern std::shared_ptr<ment> com;       // comment last created or visited
extern platform::List<ore> scoreget;    // oldest first (Gimme appends; DrawScores removes)
extern std::shared_ptr<ore> sc;         // pop-up last created or visited

// ---- Values of the game's that the framework reads
extern int InGame;           // 0 outside a game, 1 playing, 2 while paused (title loop, PlayGame, fps)
extern int GameStart;        // the play loop's start grace in passes (title loop, PlayGame)
extern int GameWeek;         // the game's number, 249; names its folder "249/"
extern std::string GameName1;  // title with version, "Voltrick 2.2"
extern std::string GameName2;  // subtitle, "Wilder Chance Events"
extern std::string GameName;   // window title "#249 : Voltrick 2.2 Wilder Chance Events" (start-up)
extern int MouseInput;       // 0 for the whole run: no mouse play (start-up)
extern int AvailablePlayers; // 4: players whose bindings the options panel shows (start-up)
extern int slotime;          // passes left of the Slowdown power-up (play loop)
extern int hitime;           // passes left of the Fastforward power-up (play loop)
extern int GameMode;         // difficulty 0 Calm .. 3 Chaos (title loop; start-up sets 1)
extern int GameFlags;        // rule variant 0 or 5..11 (title loop; start-up sets 5)
extern int GameLevel;        // players - 1, 0..3 (title loop)
extern int score;            // the players' scores summed, every pass (play loop)
extern int MyBest[31];       // this game's results: 1..4 players' scores, 11..17 best stats (play loop)

// Score history (score_file.cpp, score_graph.cpp; the game appends a record after each game).
using ScoreRef = std::shared_ptr<Scores>;
extern platform::List<Scores> Highscores;  // every kept record, newest first
extern ScoreRef High;            // walking variable of the history walks; the selected record after Graph
extern std::string MyName;       // player name: "Player", then the file's newest, then as entered
extern ScoreRef HighTable[50];   // top-25 table of the group shown: slots 1..25, highest first
extern ScoreRef drawscore;       // record selected in the current Graph call, or none
extern int HoldMe;               // held selection: 0 none, p < 1000 graph position, 1000 + s table slot
extern int fscroll;              // graph scroll toward older results, 0..1000 in steps of 8

// End-of-frame service (frame_service.cpp writes all of these).
extern int LastFrame;      // clock (ms) at the end of the previous pass; main sets it once before the first
extern int Frametook;      // ms from LastFrame to this pass's measurement
extern int frameavg;       // running frame-rate average, frames per second; starts 0
extern int FramesPerSec;   // published copy of frameavg; the speed test reads it
extern int SkipDraw;       // 0/1, flips every pass; slow-system mode presents only passes starting at 0
extern int DebugMode;      // 1 while the debug overlay shows; F12 flips it; the speed test clears it
extern int LastCollect;    // bytes freed by the last memory collection, shown by the overlay
extern int mx, my;         // mouse in virtual units, sampled once per pass (Mousein, the sliders)
extern int wx, wy;         // the sample of the pass before (MouseWasin)

// Engine speed test (speed_test.cpp).
extern int UseFPS;         // target rate in force, 60 or 30; screen loops pass it to fps

// Options panel (options_panel.cpp).
extern int optin;          // slide offset: -300 closed, 20 open, steps of 32
extern int OptionScreen;   // 1 while the panel is wanted open; Tab in fps flips it, "Apply" clears it
extern int mh1, mh2;       // clicks of mouse buttons 1 and 2 the panel took this pass

}  // namespace fw
