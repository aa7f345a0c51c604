// Settings: defaults, and the reader and writer of "Setup.ini".
#include "framework/settings.h"

#include "framework/log.h"
#include "framework/score_file.h"
#include "framework/tables.h"
#include "framework/text_utils.h"
#include "platform/files.h"
#include "platform/text.h"
#include "platform/text_lines.h"

namespace fw {
using namespace platform;

namespace {

bool driverNamed = false;  // lives from LoadIni to PickAudioDriver

// A line longer than this keeps its first bytes only; no setting needs more.
constexpr size_t kLongestLine = 65536;

struct DefaultBinding { int slot, code; };
constexpr DefaultBinding kDefaultKeys[] = {{0, 38}, {8, 40}, {3, 37}, {5, 39},
                                           {10, 90}, {11, 88}, {12, 67}, {13, 86}};

}  // namespace

std::string DriverName(int index) {
  if (index < 0 || index >= int(AuxDrivers.size())) return "";
  return AuxDrivers[size_t(index)];
}

std::string GameFolder() { return Right("000" + Str(GameWeek), 3) + "/"; }

// Read as a field of "scores.dat" is: absolute, and clamped instead of
// wrapping, so a huge number reads as the largest value rather than garbage.
int SettingNumber(const std::string& text) { return ScoreField32(text); }

int DefaultOptions() {
  for (int& v : Options) v = 0;
  for (int& v : KeyV) v = 0;
  for (int& v : Channel) v = 0;
  for (float& v : ChannelVol) v = 0;
  for (int& v : sfx) v = 0;
  for (const auto& k : kDefaultKeys) KeyV[k.slot] = k.code;
  Options[5] = 800;
  Options[6] = 600;
  Options[1] = 0;
  Options[7] = 0;
  Options[11] = Options[12] = Options[13] = 50;
  return 0;
}

int ApplySetupLine(const std::string& line) {
  std::string key = IniLeft(line);
  std::string value = IniRight(line);
  if (key == "AUDIODRIVER") {
    driverNamed = true;
    for (size_t i = 0; i < AuxDrivers.size(); ++i)
      if (AuxDrivers[i] == value) Options[14] = int(i);
  } else if (key == "FULLSCREEN") {
    std::string v = Upper(value);
    if (v == "TRUE" || v == "ON") {
      Options[1] = 1;
      Debug("\tSetting to Fullscreen");
    }
  } else if (key == "GFX ENGINE" || key == "GFXENGINE") {
    std::string v = Upper(value);
    if (v == "DX9") {
      Options[3] = 1;
      Debug("\tDirectX 9 Mode");
    } else if (v == "DX7") {
      Options[3] = 2;
      Debug("\tDirectX 7 Mode");
    }
  } else if (key == "WIDTH") {
    Options[5] = SettingNumber(value);
  } else if (key == "HEIGHT") {
    Options[6] = SettingNumber(value);
  } else if (key == "ESS") {
    Options[7] = 1;
    Debug("\tAssuming Emergency Slow System values.");
  } else if (key == "KEY") {
    int slot = SettingNumber(SplitText(value, ",", 1, 0));
    int code = SettingNumber(SplitText(value, ",", 2, 0));
    if (slot >= 0 && slot <= 99) KeyV[slot] = code;
  } else if (key == "MASTER") {
    Options[11] = SettingNumber(value);
  } else if (key == "SOUND") {
    Options[12] = SettingNumber(value);
  } else if (key == "MUSIC") {
    Options[13] = SettingNumber(value);
  }
  return 0;
}

bool SetupNamedDriver() { return driverNamed; }

int LoadIni() {
  driverNamed = false;
  RemoveStaleTemporaries((DataRoot() / "Setup.ini").string());  // saves cut off in an earlier run
  if (FileType("Setup.ini") == 0) return 0;
  Debug("\tReading Setup File");
  TextLines setup;
  setup.Read("Setup.ini", kLongestLine);
  for (std::string_view line : setup) ApplySetupLine(std::string(line));
  return 0;
}

std::vector<std::string> SetupLines() {
  static const char* const kEngines[] = {"OpenGL", "DX9", "DX7"};
  std::vector<std::string> out;
  out.push_back("[Graphics]");
  out.push_back(Options[1] == 1 ? "Fullscreen = True" : "Fullscreen = False");
  out.push_back(std::string("GFX Engine = ") + kEngines[(Options[3] >= 0 && Options[3] <= 2) ? Options[3] : 0]);
  out.push_back("Width=" + Str(Options[5]));
  out.push_back("Height=" + Str(Options[6]));
  if (Options[7] == 1)
    out.push_back("ESS=1 ; This is a slow system, and things must run a wee bit slower for it.  Awww..");
  out.push_back("");
  out.push_back("[Audio]");
  out.push_back("Master = " + Str(Options[11]));
  out.push_back("Sound = " + Str(Options[12]));
  out.push_back("Music = " + Str(Options[13]));
  out.push_back("AudioDriver = " + DriverName(Options[14]));
  for (const std::string& d : AuxDrivers) out.push_back("; AudioDriver = " + d);
  out.push_back("");
  out.push_back("[Controls]");
  for (int s = 0; s <= 99; ++s)
    if (KeyV[s] > 0) out.push_back("Key=" + Str(s) + "," + Str(KeyV[s]));
  return out;
}

// Written beside the log in "Files/" by its full path, through a temporary
// file renamed over the old one, so a crash never leaves half a file and the
// working directory is never moved.
int SaveIni() {
  Stream out = WriteFileAtomic((DataRoot() / "Setup.ini").string());
  for (const std::string& l : SetupLines()) WriteLine(out, l);
  CloseFile(out);
  return 0;
}

}  // namespace fw
