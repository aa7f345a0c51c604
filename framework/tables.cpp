// Definitions of the framework's game-wide tables.
#include "framework/tables.h"

namespace fw {

int Options[100] = {};
int Channel[260] = {};
float gamespeed = 0.7f;

platform::List<Scores> Highscores;
ScoreRef High;
std::string MyName = "Player";
ScoreRef HighTable[50];
ScoreRef drawscore;
int HoldMe = 0;
int fscroll = 0;

int LastFrame = 0;
int Frametook = 0;
int frameavg = 0;
int FramesPerSec = 0;
int SkipDraw = 0;
int DebugMode = 1;
int LastCollect = 0;
int mx = 0, my = 0;
int wx = 0, wy = 0;

int UseFPS = 60;

int optin = -300;
int OptionScreen = 0;
int mh1 = 0, mh2 = 0;

}  // namespace fw
