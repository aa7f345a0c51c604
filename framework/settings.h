// The options table's defaults, the settings file "Setup.ini" (read once at
// start, written whole and atomically).
#pragma once
#include <string>
#include <vector>

namespace fw {

int DefaultOptions();   // clears Options, KeyV, Channel, ChannelVol and sfx, then sets the defaults
int LoadIni();          // reads "Setup.ini" from the working directory when it exists
int SaveIni();          // writes "Files/Setup.ini" whatever the working directory

// The pieces, for the start-up and for tests.
std::string GameFolder();                          // "249/": GameWeek in three digits and "/"
int SettingNumber(const std::string& text);        // the file's numbers: absolute, clamped to 0..2^31-1
int ApplySetupLine(const std::string& line);       // one line of "Setup.ini" into the tables
bool SetupNamedDriver();                           // an "AudioDriver" line was read
std::vector<std::string> SetupLines();             // the lines SaveIni writes, without line ends
std::string DriverName(int index);                 // AuxDrivers[index], "" outside the list

}  // namespace fw
