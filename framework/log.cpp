// The log "Debug.txt" and its start-up banner.
#include "framework/log.h"

#include <cstdio>

#include "framework/tables.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/text.h"

namespace fw {
using namespace platform;

namespace {
const char* const kRule = "----------------------------";  // 28 hyphens
}

int OpenLog() {
  DebugFile = WriteFile("Debug.txt");
  SetLogSink([](const std::string& line) { Debug(line); });
  Debug("Morvalen's Quillbrook Engine");
  Debug(kRule);
  Debug("Week #" + Str(GameWeek));
  Debug(kRule);
  Debug(GameName);
  Debug(kRule);
  Debug("");
  Debug("Loading");
  return 0;
}

int Debug(const std::string& text) {
  if (DebugFile) {
    WriteLine(DebugFile, text);
    FlushFile(DebugFile);  // a crash or a kill loses no line of the log
  } else {
    std::fprintf(stderr, "%s\n", text.c_str());
  }
  return 0;
}

int CloseLog() {
  SetLogSink(nullptr);
  CloseFile(DebugFile);
  DebugFile = nullptr;
  return 0;
}

}  // namespace fw
