// The framework's shared assets, reloaded after every opening of the display:
// fonts sized to the display width, icons, logos, the badge strip and sound,
// the numbered sound effects; the intro frame and the score history on the
// first loading of a run.
#pragma once

namespace fw {

// Entered and left with the working directory in the game's folder; moves
// to "../Common/" and back.
int LoadCommon();
int UseFont(int face, int step);   // Fontb[(face-1)*10+step]; face outside 1..3 is 1, step outside 0..8 is 0

// Pixel sizes, for tests: a Font slot (1..13) and a Fontb step (0..8) at a
// real display width.
int FontSize(int slot, int displayWidth);
int FontbSize(int step, int displayWidth);
int DrawIntroFrame();              // stripes, the two logos and the badge sound; presented at once

}  // namespace fw
