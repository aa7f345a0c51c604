// The music generator: composes a song from a seed, pattern by pattern, and
// plays it row by row on channels 0..19 of the framework's channel table.
#pragma once

int QZVM_Play();
int QZVM_Stop();
