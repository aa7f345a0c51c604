// The options table's defaults, the settings file "Setup.ini" (read once at
// start, written whole and atomically) and the choice of the audio driver.
#pragma once
#include <string>
#include <vector>

namespace fw {

int DefaultOptions();   // clears Options, KeyV, Channel, ChannelVol and sfx, then sets the defaults
int LoadIni();          // reads "Setup.ini" from the working directory when it exists
// Chooses Options[14] unless the settings file named a driver, sets that
// driver, and logs up to the "Requested Resolution" line. Start-up then
// logs "\tSetup Loaded" itself.
int PickAudioDriver();
int SaveIni();          // writes "Files/Setup.ini" whatever the working directory

// The pieces, for the start-up and for tests.
std::string GameFolder();                          // "249/": GameWeek in three digits and "/"
int SettingNumber(const std::string& text);        // the file's numbers: absolute, clamped to 0..2^31-1
int ApplySetupLine(const std::string& line);       // one line of "Setup.ini" into the tables
bool SetupNamedDriver();                           // an "AudioDriver" line was read
std::vector<std::string> SetupLines();             // the lines SaveIni writes, without line ends
// The default rule: the last name beginning with FREE or DIRECT, else the
// first beginning with OPENAL, else current.
int DefaultAudioDriver(const std::vector<std::string>& names, int current);

}  // namespace fw
