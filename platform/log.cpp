// The platform's log hook.
#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {
std::function<void(const std::string&)> logSink;
}

void SetLogSink(std::function<void(const std::string&)> sink) { logSink = std::move(sink); }

void LogLine(const std::string& line) {
  if (logSink) logSink(line);
  else std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace platform
