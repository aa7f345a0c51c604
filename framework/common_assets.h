// The framework's shared assets, reloaded after every opening of the display:
// fonts, icons, logos, the badge strip and sound, the numbered sound effects;
// the intro frame and the score history on the first loading of a run.
#pragma once

namespace fw {

// Entered and left with the working directory in the game's folder; moves
// to "../Common/" and back.
int LoadCommon();
int DrawIntro();        // the intro frame's stripes and logos, not presented
int DrawIntroFrame();   // the intro with the badge sound, presented at once

}  // namespace fw
