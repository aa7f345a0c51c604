// Start-up, in its fixed order: tables and credits, joypads, defaults, the
// data folder and the log, the audio driver, the settings, the display with
// every asset, a hold so the loading screen shows at least 2.5 seconds, then
// the title loop.
#include "game/startup.h"

#include "framework/controls.h"
#include "framework/audio_driver.h"
#include "framework/display.h"
#include "framework/log.h"
#include "framework/scores.h"
#include "framework/frame_service.h"
#include "framework/settings.h"
#include "framework/shutdown.h"
#include "framework/tables.h"
#include "game/credits.h"
#include "game/game_assets.h"
#include "game/tables.h"
#include "game/title/title_loop.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace game {
using namespace fw;

namespace {

void OpeningSteps() {
  GameName = "#" + std::to_string(GameWeek) + " : " + GameName1 + " " + GameName2;
  platform::AppTitle(GameName);
  StoreOpeningCredits();
}

void TablesAndLists() {
  platform::HideMouse();
  LastFrame = MMillisecs();
  DrawMax[1] = 50000;
  DrawMax[2] = 50000;
}

void EnterDataFolder() {
  if (!platform::ChangeDir("Files/")) {
    platform::CreateDir("Files/");
    platform::ChangeDir("Files/");
  }
}

// The game's folder holds the score history and the game's own files; a
// missing one is made, so the history lives there and not in "Files/".
void EnterGameFolder() {
  if (platform::ChangeDir(GameFolder())) return;
  if (platform::CreateDir(GameFolder()) && platform::ChangeDir(GameFolder())) return;
  Debug("\tThe game's folder Files/" + GameFolder() + " is missing and could not be made");
}

void CompleteStartUp() {
  Debug("\tSetup Loaded");
  Debug("");
  Debug("Grabbing Previous Scores");
  Debug("");
  EnterGameFolder();
  int start = MMillisecs();
  ChangeRes();
  MouseInput = 0;
  AvailablePlayers = 4;
  GameBadges = 16;
  InGame = 0;
  for (int& v : MyBest) v = 0;
  Debug("Finished Loading");
  // Hold the loading frame until 2.5 s have passed since the display opened.
  // The window is serviced meanwhile, and a close request ends the run there.
  int deadline = static_cast<int>(static_cast<uint32_t>(start) + 2500u);
  while (MMillisecs() < deadline) {
    if (QuitRequested()) Finish();
    platform::Delay(1);
  }
}

}  // namespace

void StartUp() {
  OpeningSteps();
  StoreCreditLines();
  TablesAndLists();
  InitJoypads();
  DefaultOptions();
  EnterDataFolder();
  OpenLog();
  RemoveStaleScreenshots();  // shots cut off in an earlier run
  AuxDrivers = platform::AudioDrivers();
  LoadIni();
  PickAudioDriver();
  CompleteStartUp();
}

int RunGame() {
  fw::LoadGame = game::LoadGame;
  StartUp();
  TitleState title;
  TitleLoop(title);
  return 0;
}

}  // namespace game
