// Choosing and setting the audio driver at start-up.
#pragma once
#include <string>
#include <vector>

namespace fw {

// Chooses Options[14] unless "Setup.ini" named a driver, sets that driver in
// the audio layer, and logs up to the "Requested Resolution" line; start-up
// then logs "\tSetup Loaded" itself.
int PickAudioDriver();
// The default rule: the last name beginning with FREE or DIRECT, else the
// first beginning with OPENAL, else current.
int DefaultAudioDriver(const std::vector<std::string>& names, int current);

}  // namespace fw
