// Game-wide tables of the engine framework, and the values of the game's that
// the framework and the music generator read. Each is written by the one
// subsystem named in its comment.
#pragma once
#include <memory>
#include <string>

#include "framework/scores.h"
#include "platform/list.h"

namespace fw {

extern int Options[100];     // settings; 1 fullscreen .. 14 audio driver (framework, Setup.ini)
extern int Channel[260];     // channel handles: 0..19 music generator, 20..255 sound effects
extern float gamespeed;      // game speed factor, 0.7 in normal play (written by the game)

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
