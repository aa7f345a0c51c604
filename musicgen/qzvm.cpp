// The sequencer's entry points.
#include "musicgen/qzvm.h"

int QZVM_Play() { return 0; }
int QZVM_Stop() { return 0; }
