// Shut-down: saves settings and scores, shows the farewell window until any
// input, closes the log and ends the process.
#pragma once

namespace fw {

int Finish();  // does not return unless the process end is intercepted (tests)

}  // namespace fw
