// Definitions of the framework's game-wide tables and of the game's values
// that the framework reads, with their start-of-run values.
#include "framework/tables.h"

namespace fw {

int Options[100] = {};
int KeyV[101] = {};
std::vector<std::string> AuxDrivers;
platform::Stream DebugFile;

int Channel[260] = {};
float ChannelVol[260] = {};
int LChan = 20;
int MusicChannel = 0;
int sfx[201] = {};
float gamespeed = 0.7f;

int ResolutionW[2500] = {};
int ResolutionH[2500] = {};
int MostResses = 0;
int MyScrw = 800, MyScrh = 600;
int JScrw = 1280, JScrh = 960;
int FirstRun = 0;

int DrawMax[20] = {0, 50000, 50000};
int DrawCount[20] = {};

int Font[20] = {};
int Fontb[100] = {};
std::string MainFont = "routed-gothic-narrow";
std::string SubFont = "YanoneKaffeesatz-Bold";
int CommonIconsF = 0;
int CommonIcons = 0;
int logo = 0;
int TavruneLogo = 0;
int BadgeGet = 0;
int BadgeIcons = 0;

int Mybadges = 0;
std::string BadgeT[16];
int GameBadges = 16;

std::string Stick[5];
int StickBut[5] = {};
float StickX[5] = {}, StickY[5] = {}, StickZ[5] = {}, StickU[5] = {}, StickV[5] = {}, StickR[5] = {};
int StickHat[5] = {};
int StickOn[5] = {};
int StickCount = 0;

platform::List<ment> comments;
std::shared_ptr<ment> com;
platform::List<ore> scoreget;
std::shared_ptr<ore> sc;

int InGame = 0;
int GameStart = 0;
int GameWeek = 249;
std::string GameName1 = "Voltrick 2.2";
std::string GameName2 = "Wilder Chance Events";
std::string GameName;
int MouseInput = 0;
int AvailablePlayers = 4;
int slotime = 0;
int hitime = 0;
int GameMode = 1;
int GameFlags = 5;
int GameLevel = 0;
int score = 0;
int MyBest[31] = {};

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
