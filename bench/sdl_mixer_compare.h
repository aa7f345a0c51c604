// The SDL2_mixer side of the audio benchmark: CPU time of its mixing thread
// for `voices` looping Mix_Chunks at rate 1 over `seconds` of output, as a
// fraction of real time; 0 when SDL2_mixer is not built in or will not open.
#pragma once

double SdlMixerFraction(int voices, int seconds);
