// Scripted input for tests: keys, typed characters, mouse buttons, quit
// requests and up to any number of joypads, set directly or given as a list
// of frames that apply one per NextPass() or when the clock reaches their time.
#pragma once
#include <string>
#include <vector>

namespace platform::testing {

struct PadState {
  std::string name = "Test Pad";
  int buttons = 12;                   // buttons 0..buttons-1 exist
  float x = 0, y = 0, z = 0, r = 0, u = 0, v = 0;  // -1..1
  float hat = -1;                     // -1 centred, else a clockwise fraction from up; 0 when no hat
  bool hasHat = true;                 // false: the hat reads 0 whatever `hat` holds
  unsigned held = 0;                  // bit b: button b held
};

// The whole input of one moment. Applying it releases every key and mouse
// button it does not list and presses the ones it lists (a press counts a hit
// only when the key was up); typed characters join the queue.
struct InputFrame {
  std::vector<int> keys;              // key codes held
  std::vector<int> mouse;             // mouse buttons held (1 left, 2 right, 3 middle)
  std::string typed;                  // characters typed (Latin-1 bytes)
  bool quit = false;                  // a close or quit request
  bool setPads = false;               // true: `pads` replaces the joypads
  std::vector<PadState> pads;
};

class ScriptedInput {
 public:
  // Direct changes, seen by the next query.
  void Press(int key);                // counts a hit when the key was up
  void Release(int key);
  void Type(const std::string& text);  // each byte a character, 8/13/27 included
  void TypeChar(int ch);
  void PressMouse(int button);
  void ReleaseMouse(int button);
  void RequestQuit();
  void Apply(const InputFrame& frame);

  std::vector<PadState>& Pads() { return pads_; }  // edit freely; ports are indices

  // Frames applied one per NextPass(), in order; the first call applies frame 0.
  void QueuePass(const InputFrame& frame) { passes_.push_back(frame); }
  bool NextPass();                    // false when no frame is left (state unchanged)
  int PassesLeft() const { return static_cast<int>(passes_.size() - nextPass_); }

  // Frames applied by the first query at or after MilliSecs() = ms.
  void At(int ms, const InputFrame& frame);

  int pumps = 0;                      // pumps taken: at most one per millisecond of the clock

  // Internal: called when a query pumps.
  void Pump();

 private:
  struct Timed {
    int ms;
    InputFrame frame;
  };
  std::vector<PadState> pads_;
  std::vector<InputFrame> passes_;
  size_t nextPass_ = 0;
  std::vector<Timed> timed_;          // kept sorted by time
  bool keyHeld_[256] = {};
};

// Installs a fresh scripted input (no keys, no pads) and returns it.
ScriptedInput& UseScriptedInput();
// Puts the SDL input back.
void UseSdlInput();

}  // namespace platform::testing
