// Where the platform's own messages go (a file that failed to load, a driver
// that fell back). The framework points it at its log "Debug.txt" once that is
// open; until then lines go to standard error.
#pragma once
#include <functional>
#include <string>

namespace platform {

void SetLogSink(std::function<void(const std::string&)> sink);  // nullptr: standard error
void LogLine(const std::string& line);

}  // namespace platform
