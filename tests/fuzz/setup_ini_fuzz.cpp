// "Setup.ini" as the start-up reads it and the options panel writes it back:
// the defaults, LoadIni, then SaveIni of whatever was read.
#include "framework/settings.h"
#include "framework/tables.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  fuzz::Put("Setup.ini", data, size);
  fw::AuxDrivers = {"pulseaudio", "dummy", "Null"};
  fw::DefaultOptions();
  fw::LoadIni();
  fw::SaveIni();
  return 0;
}
