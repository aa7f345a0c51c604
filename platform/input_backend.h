// The seam behind platform/input.h. The free functions keep the polled state
// (keys held, press counts, typed characters, mouse buttons, quit requests);
// an InputBackend (SDL events, or the scripted one for tests) feeds it when a
// query pumps (the first query in each millisecond of the clock), and answers
// the joypad queries.
#pragma once
#include <deque>
#include <string>

namespace platform {

enum class JoyAxis { X, Y, Z, R, U, V };

class InputState {
 public:
  static constexpr int kKeys = 256;
  static constexpr int kButtons = 4;  // mouse buttons 1..3

  void KeyPressed(int key);           // a new press (never a key repeat)
  void KeyReleased(int key);
  void Typed(int ch);                 // 0..255; anything else is dropped
  void MousePressed(int button);
  void MouseReleased(int button);
  void QuitRequested() { terminate_ = true; }

  bool Down(int key) const { return InRange(key) && down_[key] && !Held(); }
  int TakeHits(int key);
  bool MouseDown(int button) const { return InButtons(button) && mouseDown_[button]; }
  int TakeMouseHits(int button);
  int TakeChar();
  bool TakeTerminate();
  void FlushKeys();                   // keys, press counts and characters; not the mouse
  void Reset();                       // everything, the mouse and quit request included

  // The options panel's hold on the keys (HoldKeys in platform/input.h): while
  // Held(), Down, TakeHits and TakeChar answer as if no key were pressed.
  void Hold(bool hold);        // ending a hold drops the presses and characters it kept back
  void ReadThrough(int step);  // +1 entering a ThroughHold scope, -1 leaving it
  bool Held() const { return held_ && through_ == 0; }

 private:
  static bool InRange(int key) { return key > 0 && key < kKeys; }  // 0 names no key
  static bool InButtons(int b) { return b >= 1 && b < kButtons; }
  bool down_[kKeys] = {};
  int hits_[kKeys] = {};
  bool mouseDown_[kButtons] = {};
  int mouseHits_[kButtons] = {};
  std::deque<int> chars_;
  bool terminate_ = false;
  bool held_ = false;
  int through_ = 0;  // ThroughHold scopes alive
};

class InputBackend {
 public:
  virtual ~InputBackend() = default;
  virtual void Pump(InputState& state) = 0;  // take in pending events
  virtual int JoyCount() = 0;
  virtual std::string JoyName(int port) = 0;
  virtual int JoyButtonCaps(int port) = 0;
  virtual bool JoyButton(int port, int button) = 0;
  virtual float JoyAxisValue(int port, JoyAxis axis) = 0;  // -1..1
  virtual float JoyHat(int port) = 0;                      // -1 centred
};

// Installs a backend (not owned; nullptr: the SDL one) and clears the state.
void SetInputBackend(InputBackend* backend);
// Queries pump at most once per millisecond of the clock. This makes the next
// query pump even within the same millisecond: for tests that have just put
// events on the queue or scripted a frame, as if a millisecond had passed.
void ExpireInputPump();
InputState& CurrentInputState();
InputBackend& CurrentInputBackend();
InputBackend& SdlInputBackend();  // the real one (platform/sdl/sdl_input.cpp)
// Closes the SDL backend's joypads; its next joypad query opens the pads SDL
// sees then. The game never calls it (it reads the pads once, at start-up);
// tests do, after attaching SDL's virtual pads.
void ReopenSdlJoypads();

}  // namespace platform
