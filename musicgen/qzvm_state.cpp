// The generator's game-wide state, the note alphabet (a tracker keyboard:
// "q" is the tonic at rate 1.0) and the stereo setter.
#include <utility>

#include "musicgen/qzvm.h"
#include "platform/text.h"

int QZVM_inst[50] = {};
float QZVM_Pattern[1300] = {};
int QZVM_PatternUse[5] = {};
int QZVM_PatternHave[5] = {};
int QZVM_Mute[20] = {};
int QZVM_MuteAhead[20] = {};
int QZVM_MuteAheadGo[20] = {};
std::string QZVM_Set[5000];
int QZVM_Many[5] = {};
int QZVM_Stretch[5] = {};

std::string QZVM_Chord;
std::string QZVM_DrumloopA;
std::string QZVM_DrumloopB;
std::string QZVM_BassBeat;
std::string QZVM_MelodyBeat;
std::string QZVM_MelodyBeatB;

int QZVM_Playing = 0;
int QZVM_SongSeed = 0;
int QZVM_Tempo = 0;
int QZVM_BeatAt = 0;
int QZVM_RowAt = 0;
int QZVM_PatternAt = 0;
int QZVM_SongAt = 0;
float QZVM_StereoSeperation = 0.0f;

float QZVM_NoteVal(const std::string& note) {
  // Keys in the table's order, with their single-precision values. "z" is 0.0
  // (no note), not the 0.5 the halving rule would give.
  static const std::pair<char, float> kNotes[32] = {
      {'z', 0.0f},   {'s', 0.5295f}, {'x', 0.561f},  {'d', 0.5945f}, {'c', 0.63f},  {'v', 0.6675f},
      {'g', 0.707f}, {'b', 0.749f},  {'h', 0.7935f}, {'n', 0.841f},  {'j', 0.891f}, {'m', 0.944f},
      {'q', 1.0f},   {'2', 1.059f},  {'w', 1.122f},  {'3', 1.189f},  {'e', 1.26f},  {'r', 1.335f},
      {'5', 1.414f}, {'t', 1.498f},  {'6', 1.587f},  {'y', 1.682f},  {'7', 1.782f}, {'u', 1.888f},
      {'i', 2.0f},   {'9', 2.118f},  {'o', 2.244f},  {'0', 2.378f},  {'p', 2.52f},  {'[', 2.67f},
      {'=', 2.828f}, {']', 2.996f}};
  if (note.size() != 1) return 0.0f;
  char c = platform::Lower(note)[0];
  for (const auto& [key, value] : kNotes)
    if (key == c) return value;
  return 0.0f;
}

int QZVM_Pan(float separation) {
  QZVM_StereoSeperation = separation;
  return 0;
}
