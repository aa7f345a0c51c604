// The fixed map from SDL scancodes (key positions) to the game's key codes,
// the Windows virtual-key numbers. Punctuation follows the UK layout the key
// names describe: the key left of 1 is 223 "`", the #~ key 222 "#".
#pragma once
#include <string>

namespace platform::sdl {

int KeyFromScancode(int scancode);                 // 0: a key the game has no code for
int KeyFromScancodeName(const std::string& name);  // by SDL's scancode name ("Left Shift"); 0 unknown
int KeyTableSize();                                // rows in the table

}  // namespace platform::sdl
