// A song rule file as the play loop's set-up starts a song from it, then a
// few hundred patterns composed from its rules, as a long game would.
#include "fuzz_support.h"
#include "framework/settings.h"
#include "musicgen/qzvm.h"
#include "platform/files.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  platform::ChangeDir(fw::GameFolder());
  fuzz::Put("music/Fuzz.ini", data, size);
  for (auto& rule : QZVM_Set) rule.clear();  // no rule of an earlier input stays behind
  QZVM_NewSong("Fuzz", 1, 100);
  for (int n = 0; n < 300; ++n) QZVM_NextPattern();
  return 0;
}
