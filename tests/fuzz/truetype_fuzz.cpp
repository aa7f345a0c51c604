// A TrueType face as LoadCommon loads it (smoothed), and bold and italic,
// at a size the game uses, then measured over every character.
#include <string>

#include "fuzz_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  platform::testing::UseRecordingGraphics().fakeFonts = false;  // no face cached from an earlier input
  fuzz::Put("fuzz.ttf", data, size);
  std::string all;
  for (int c = 1; c < 256; ++c) all += char(c);
  for (int style : {4, 3}) {
    platform::SetImageFont(platform::LoadImageFont("fuzz.ttf", 24, style));
    platform::TextWidth(all);
    platform::DrawText(all, 0, 0);
  }
  return 0;
}
