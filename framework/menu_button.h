// The push-button of the title screen's mode selection (the title holds the
// table of its twelve cells).
#pragma once
#include <string>

namespace fw {

// A 220 x 48 box in a 2 px white frame with the caption centred in it.
// blink 1: flashes blue 400 ms of every 800; selected 1: amber; enabled 0:
// no frame, box and caption at alpha 0.2. Leaves white, alpha 1 (0.2 when
// disabled) and the button font current. Returns 0.
int Button(int x, int y, const std::string& caption, int blink, int selected, int enabled);

}  // namespace fw
