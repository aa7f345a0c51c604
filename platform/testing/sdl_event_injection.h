// Puts made-up events on SDL's queue, so tests can drive the real input
// backend end to end without a window or a keyboard. Each event is seen by the
// next input query, even within the millisecond of the last pump.
#pragma once
#include <string>

namespace platform::testing {

bool StartSdlEvents();  // SDL's event subsystem alone; false when it will not start
void StopSdlEvents();
// A key by SDL's scancode name ("A", "Left Shift", "Keypad Enter").
void InjectKey(const std::string& scancodeName, bool down, bool repeat = false);
void InjectText(const std::string& utf8);
void InjectMouseButton(int sdlButton, bool down);  // SDL's numbering: 1 left, 2 middle, 3 right
void InjectQuit();
void InjectWindowClose();

}  // namespace platform::testing
