// The audio driver choice that start-up makes once per run, right after the
// settings file was read: by the file's name, else by the default rule.
#include "framework/audio_driver.h"

#include "framework/log.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "platform/audio.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

namespace {
bool BeginsWith(const std::string& name, const std::string& prefix) {
  return Upper(Left(name, Len(prefix))) == prefix;
}
}  // namespace

int DefaultAudioDriver(const std::vector<std::string>& names, int current) {
  bool taken = false;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    if (BeginsWith(n, "OPENAL") && !taken) current = int(i), taken = true;
    if (BeginsWith(n, "FREE")) current = int(i), taken = true;
    if (BeginsWith(n, "DIRECT")) current = int(i), taken = true;
  }
  return current;
}

int PickAudioDriver() {
  if (!SetupNamedDriver()) Options[14] = DefaultAudioDriver(AuxDrivers, Options[14]);
  Debug("Setting Audio Driver");
  std::string name = DriverName(Options[14]);
  if (!name.empty() && AudioDriverExists(name)) {
    if (!BeginsWith(name, "OPENAL")) SetAudioDriver(name);
    else if (EnableOpenALAudio()) SetAudioDriver(name);
  }
  Debug("Set Audio Driver");
  Debug("");
  Debug("\tRequested Resolution : " + Str(Options[5]) + "x" + Str(Options[6]));
  return 0;
}

}  // namespace fw
