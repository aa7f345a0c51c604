// The makers the play loop calls: platform rows, baddies, level patterns, the
// power-up bag and after-images. Each returns 0, as the game's callers expect.
#pragma once

namespace game {

int AddPlat(int first);                   // one coloured row at the back of platforms
int AddPlat2(int x, int y, int w, int oy);  // one white row at the front, fitted to the screen
int AddaBad(int kind, int size);          // one baddie (and perhaps chained extra ones)
int Layout();                             // the next level: pattern, jingle, boss wave
int NewBag();                             // refill and shuffle the power-up bag
int NewPick();                            // the next power kind 1..10 from the bag
int BallCol(int kind);                    // drawing colour of power kind 1..10, alpha 0.6
int blurme(int img, int x, int y, int frm, int r, int g, int b);  // one after-image

}  // namespace game
