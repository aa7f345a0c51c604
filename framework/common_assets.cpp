// Loading the shared assets; the intro frame of the first loading. Failed loads leave handle 0; the platform logs each one.
#include "framework/common_assets.h"

#include "framework/background.h"
#include "framework/draw.h"
#include "framework/fonts.h"
#include "framework/log.h"
#include "framework/score_file.h"
#include "framework/settings.h"
#include "framework/sound.h"
#include "framework/tables.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

namespace {

void LoadSoundEffects() {
  Debug("");
  Debug("Loading Sound effects");
  for (int n = 1; n <= 200; ++n) {
    std::string name = Right("000" + Str(n), 3) + ".wav";
    if (FileType(name) == 0) continue;
    Debug("\tSFX(" + Str(n) + ")");
    sfx[n] = LoadSound(name, 0);
  }
  Debug("Sounds loaded");
  Debug("");
}

}  // namespace

// Blue stripes turned -45 degrees and the two logos on a diagonal through
// the centre.
int DrawIntro() {
  CLS3d(1);
  ResetDraw();
  DrawStripes();
  ResetDraw();
  SetSize(1.5f);
  DrawImage(logo, float(0.4 * JScrh), float(0.3 * JScrh), 0);
  DrawImage(TavruneLogo, float(JScrw - 0.4 * JScrh), float(0.7 * JScrh), 0);
  SetSize(1);
  return 0;
}

// The intro with the badge sound, presented at once; it stays on screen while
// the loading goes on.
int DrawIntroFrame() {
  DrawIntro();
  Channel[256] = CueSound(BadgeGet, 0);
  if (Channel[256] != 0) {
    SetChannelVolume(Channel[256], float(VolumeSetting(12) * VolumeSetting(11)) / 100.0f / 100.0f);
    ResumeChannel(Channel[256]);
  }
  Flip(-1);
  return 0;
}

int LoadCommon() {
  bool first = FirstRun == 0;
  AutoMidHandle(true);
  Debug("");
  Debug("Loading : Common Objects");
  Debug("");
  Debug("Switching to Default Folder");
  Debug("");
  ChangeDir("../");
  ChangeDir("Common/");
  Debug("\tDefault Fonts");
  LoadFonts();
  Debug("\tDefault Icons");
  CommonIconsF = LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE | FILTEREDIMAGE);
  CommonIcons = LoadAnimImage("icons.png", 16, 16, 0, 64, MASKEDIMAGE);
  Debug("\tLogos");
  logo = LoadImage("logo.png", MASKEDIMAGE | FILTEREDIMAGE);
  TavruneLogo = LoadImage("Tavrune.png", MASKEDIMAGE | FILTEREDIMAGE);
  Debug("\tBadgeGet");
  BadgeGet = LoadSound("badgeget.wav", 0);
  if (first) {
    DrawIntroFrame();
    FirstRun = 1;
  }
  Debug("");
  Debug("Switching to Game Folder");
  ChangeDir("../");
  ChangeDir(GameFolder());
  BadgeIcons = LoadAnimImage("badges.png", 64, 64, 0, 16, MASKEDIMAGE | FILTEREDIMAGE);
  LoadSoundEffects();
  if (first) LoadScores();
  return 0;
}

}  // namespace fw
