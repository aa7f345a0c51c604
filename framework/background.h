// The striped blue background of the loading frame, the speed test and the
// title screen.
#pragma once

namespace fw {

// Blue diagonal stripes over the whole virtual screen, darkest top left. Leaves
// the rotation at -45 degrees and the colour at the last stripe's.
int DrawStripes();

}  // namespace fw
