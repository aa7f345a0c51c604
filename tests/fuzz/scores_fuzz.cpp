// "scores.dat" read, saved and read again, as a run of the game does at its
// first display opening and after every game: the second reading must give
// back exactly the records of the first.
#include <string>
#include <vector>

#include "framework/score_file.h"
#include "framework/settings.h"
#include "framework/tables.h"
#include "fuzz_support.h"
#include "platform/files.h"
#include "platform/text.h"

namespace {

std::vector<std::string> Records() {
  std::vector<std::string> out;
  for (const auto& r : fw::Highscores) {
    std::string s = platform::Str(r->Score) + "|" + r->Name + "|" + platform::Str(r->Timestamp) + "|" +
                    platform::Str(r->Badges) + "|" + platform::Str(r->Level) + "|" +
                    platform::Str(r->GameMode) + "|" + platform::Str(r->GameFlags) + "|" +
                    platform::Str(r->Quit);
    for (int32_t v : r->Best) s += "|" + platform::Str(v);
    out.push_back(s);
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Begin();
  platform::ChangeDir(fw::GameFolder());
  fuzz::Put("scores.dat", data, size);
  platform::ClearList(fw::Highscores);
  fw::LoadScores();
  const std::vector<std::string> first = Records();
  fw::SaveScores();
  fw::LoadScores();
  if (Records() != first) fuzz::Fail("scores.dat saved from a reading does not read back the same");
  return 0;
}
