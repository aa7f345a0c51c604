// Files/249/music/QZVPlat.ini: the in-game song's rules, written by hand. A row lasts 50 ms
// at normal speed; a rule line's characters are stretched to two rows each (16th notes at
// 150 beats a minute), a chord letter covers 16 rows (half a bar), and a pattern is 2 bars.
#include <sstream>
#include <string>

#include "groups.h"

namespace {

// Lines that fit no rule form (the ";" notes) are ignored by the game's reader.
const char* const kRules = R"(; Voltrick in-game song rules.
; Drum hits: 1 kick, 2 snare, 3 closed hat, 4 open hat, 5 clap, 6 low tom, 7 high tom, 8 crash.
; Each line is 16 steps (one bar) or 32 (two bars); drum A plays kit 1, drum B kit 2.
[DRUMS]
"1 3 2 3 1 3 2 3 "
"1 3 2 3 1 1 2 3 "
"1 4 1 4 1 4 1 4 "
"1 3 5 3 1 3 5 3 "
"1  32  1  3 2 33"
"1 3 2 3 1 3 2 3 1 3 2 3 1 2 7 6 "
"8 3 2 3 1 3 2 3 1 3 2 3 1 3 2 2 "
"1 3   3 2 3   3 "

; Chord roots, one letter per half bar (C2 = q): C, A, F, G and friends.
[CHORDS]
Stretch = False
"qqnnrrtt"
"nnrrqqtt"
"qqttnnrr"
"nnnnrrrrqqqqtttt"
"qqrrqqtt"
"nnttrrtt"
"qqqqrrrrnnnnttqq"

; Bass: root (q), fifth (t) and octave (i) over each chord root; played as written
; (twice as fast) now and then.
[BASS]
Stretch = Random
"q   q   "
"q q q q "
"q i q i "
"q  t q t"
"q   t   i   t   "
"q  q  t q  q  i "
"q q t q i q t q "
"q   q t i   q t "

; Melody and accompaniment are composed with the rest but not played in the game.
[MELODY]
Stretch = Random+
"e r t   t y t e "
"q w e   e r e w "
"t   y t e   q   "
"i u y t y t e   "

[ACCOMPANY]
Stretch = Double
"q e t e "
"q r y r "
"q e t i "
)";

}  // namespace

void MakeSongRules(const Out& out) {
  // The game's text files end their lines with CR LF.
  std::istringstream in(kRules);
  std::string text, line;
  while (std::getline(in, line)) text += line + "\r\n";
  WriteText(out, "249/music/QZVPlat.ini", text);
}
