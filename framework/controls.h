// Input codes and control bindings. An input code names one control:
// 0 none; 1..255 a key (Windows virtual-key numbers; only 10..254 read as
// held); 250 + 50*pad + control for joypad 1..4: controls 0..11 the two
// directions of the axes Y X Z U V R, 20/23/25/28 hat up/left/right/down,
// 30..49 buttons 0..19. Every other code is never held.
#pragma once
#include <string>

namespace fw {

void InitJoypads();          // reads the pads once: names, buttons, rest values, hat
int key(int code);           // 1 while the control is held
int PlayKey(int action, int player);  // key(KeyV[(player-1)*20+action])
int GetKey();                // first held control in capture order, 0 none (or F11/F12 held)
std::string KeyName(int code);

}  // namespace fw
