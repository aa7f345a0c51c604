// The engine speed test: draws ever more sprites through the paced frame
// service and sets the draw budgets from the most that held the target rate.
#pragma once

namespace fw {

int AimFor(int target, int scale);
bool SpeedTestRunning();  // true inside AimFor: fps then ignores Tab and Escape

}  // namespace fw
