// Loading of the instrument samples: two drum kits, and up to eight samples
// each of bass, lead and accompaniment, from "music/" in the game's folder.
#include "musicgen/qzvm.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

// A melodic voice's sample is loaded only when its file exists, so a voice
// keeps its earlier sounds and count when a reload finds nothing.
void LoadVoiceSample(const std::string& stem, int k, int n) {
  std::string path = "music/" + stem + platform::Str(n) + ".wav";
  if (platform::FileType(path) == 0) return;
  QZVM_PatternHave[k] = n;
  QZVM_inst[10 * (k + 1) + n] = platform::LoadSound(path, 0);
}

}  // namespace

int QZVM_Load() {
  for (int n = 1; n <= 8; ++n) {
    QZVM_inst[n] = platform::LoadSound("music/d1-" + platform::Str(n) + ".wav", 0);
    QZVM_inst[10 + n] = platform::LoadSound("music/d2-" + platform::Str(n) + ".wav", 0);
    LoadVoiceSample("bass", 1, n);
    LoadVoiceSample("lead", 2, n);
    LoadVoiceSample("accompany", 3, n);
  }
  return 0;
}
