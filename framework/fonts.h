// The image fonts: Font slots 1..13 and the sized faces of UseFont, loaded
// at pixel sizes fitted to the real display width.
#pragma once

namespace fw {

extern const char* const ThirdFont;  // face 3's file name without ".ttf" (fixed; faces 1, 2: MainFont, SubFont)

int UseFont(int face, int step);   // Fontb[(face-1)*10+step]; face outside 1..3 is 1, step outside 0..8 is 0
void LoadFonts();                  // Font 1..13 and Fontb from "Common/", sized for MyScrw

// Pixel sizes: a Font slot (1..13) and a Fontb step (0..8) at a real display
// width. Below 900 pixels type grows by 1.2 (small text 1.4), below 600 by
// 1.5 (2.0); slots 10..13 never grow.
int FontSize(int slot, int displayWidth);
int FontbSize(int step, int displayWidth);

}  // namespace fw
