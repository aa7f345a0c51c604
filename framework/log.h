// The log "Debug.txt": opened with its banner at start-up, one line per
// Debug call (detail lines begin with a tab), closed by the shut-down.
#pragma once
#include <string>

namespace fw {

// Creates "Debug.txt" in the working directory (the data folder "Files/"),
// replacing an old one, routes the platform's messages into it and writes
// the banner. GameName must be set before.
int OpenLog();
int Debug(const std::string& text);  // writes text + CR LF; before OpenLog, to standard error
int CloseLog();                      // the platform's messages go to standard error again

}  // namespace fw
