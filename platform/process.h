// Ending the process and the memory figures the debug overlay shows.
#pragma once
#include <functional>

namespace platform {

// Ends the process. Tests install a handler that records the call (and may
// throw to unwind); with no handler the process exits with status 0.
void End();
void SetEndHandler(std::function<void()> handler);

int GCCollect();     // bytes reclaimed: memory is freed as it goes, so 0
int GCMemAlloced();  // bytes in use by the process (resident set)

}  // namespace platform
