// Polled input: keyboard, mouse and up to four joypads. The first query in
// each millisecond of the clock takes in the window system's pending events
// (later ones in that millisecond read the same state), so a loop that only
// polls still sees keys change and quit requests arrive, and a pass of many
// queries pays for one pump. FlushKeys always takes them in, then drops them.
//
// Implementations: SDL events (platform/sdl/sdl_input.cpp) and scripted input
// for tests (platform/testing/scripted_input.h).
//
// Key codes are Windows virtual-key numbers (8 Backspace, 9 Tab, 13 Enter,
// 27 Escape, 37..40 arrows, 65..90 letters, 112..123 F1..F12, 164/165 Alt).
#pragma once
#include <string>

namespace platform {

enum : int {
  KEY_BACKSPACE = 8, KEY_TAB = 9, KEY_ENTER = 13, KEY_ESCAPE = 27, KEY_SPACE = 32,
  KEY_LEFT = 37, KEY_UP = 38, KEY_RIGHT = 39, KEY_DOWN = 40,
  KEY_F11 = 122, KEY_F12 = 123, KEY_LALT = 164, KEY_RALT = 165,
};

int KeyDown(int key);       // 1 while held
int KeyHit(int key);        // presses since the last KeyHit of this key or FlushKeys
int MouseDown(int button);  // 1 left, 2 right, 3 middle
int MouseHit(int button);
int GetChar();              // next typed character (0..255, also 8, 13, 27), 0 when none
void FlushKeys();           // clears keys, hit counts and typed characters; not the mouse
int AppTerminate();         // 1 once for each close or quit request of the window system

// The options panel holds the keys while it is shown, so a key it uses never
// also reaches the screen behind it. While held, KeyDown, KeyHit and GetChar
// answer as if no key were pressed, except to reads made while a ThroughHold
// lives (the panel's own, and the frame service's Tab, F11, F12 and Alt+F4).
// Presses and characters that come in meanwhile are dropped when the hold
// ends. The joypads are not held here: the framework's control readers ask
// KeysHeld() for them, since only they know a pad's rest position.
void HoldKeys(bool hold);
bool KeysHeld();  // held, and no ThroughHold alive
class ThroughHold {
 public:
  ThroughHold();
  ~ThroughHold();
  ThroughHold(const ThroughHold&) = delete;
  ThroughHold& operator=(const ThroughHold&) = delete;
};

// Joypad ports count from 0; a port that is not there reads as at rest.
int JoyCount();
std::string JoyName(int port);
int JoyButtonCaps(int port);       // bit n set: button n exists
int JoyDown(int button, int port);
float JoyX(int port);              // axes -1..1
float JoyY(int port);
float JoyZ(int port);
float JoyR(int port);
float JoyU(int port);
float JoyV(int port);
float JoyHat(int port);            // clockwise fraction of a turn from up; -1 centred; 0 without a hat

}  // namespace platform
