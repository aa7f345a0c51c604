// Game-wide tables of the engine framework, and the values of the game's that
// the framework and the music generator read. Each is written by the one
// subsystem named in its comment.
#pragma once
#include <string>

namespace fw {

extern int Options[100];     // settings; 1 fullscreen .. 14 audio driver (framework, Setup.ini)
extern int Channel[260];     // channel handles: 0..19 music generator, 20..255 sound effects
extern float gamespeed;      // game speed factor, 0.7 in normal play (written by the game)

}  // namespace fw
