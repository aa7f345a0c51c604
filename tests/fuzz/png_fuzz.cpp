// A PNG as the game's loaders take it: whole (LoadImage) and cut into cells
// (LoadAnimImage), through the recording drawing layer.
#include "fuzz_support.h"
#include "platform/graphics.h"
#include "platform/testing/recording_graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  platform::testing::UseRecordingGraphics();  // no picture cached from an earlier input
  fuzz::Put("fuzz.png", data, size);
  int whole = platform::LoadImage("fuzz.png", -1);
  int cells = platform::LoadAnimImage("fuzz.png", 16, 16, 0, 4, 3);
  platform::DrawImage(whole, 0, 0);
  platform::DrawImage(cells, 0, 0, 3);
  return 0;
}
