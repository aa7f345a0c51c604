// Saves that run out of room, for real: a forked child lowers its file-size
// limit (as a full disk or a quota would) and saves the score history, the
// settings or a screenshot over a larger file. The old bytes must survive,
// no temporary or partial file may be left, and one log line says why.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>

#include "child_process.h"
#include "frame_fixture.h"
#include "framework/frame_service.h"
#include "framework/score_file.h"
#include "framework/settings.h"
#include "platform/log.h"

using namespace fwtest;
namespace fs = std::filesystem;

namespace {

const char* const kShot = "Voltrick 22 Wilder Chance Events (Screenshot_07 Dec 2026_223450).png";

class FullDisk : public FrameTest {
 protected:
  // Runs `save` in a child whose files may grow to `limit` bytes (0: no
  // lower limit). SIGXFSZ is ignored, so a write past the limit fails with
  // EFBIG instead of killing the child. Returns the platform's log lines of
  // the child, which come back through a pipe.
  std::vector<std::string> SaveInChild(rlim_t limit, const std::function<void()>& save) {
    const testchild::Result child = testchild::RunInChild([&](int out) {
      std::signal(SIGXFSZ, SIG_IGN);
      rlimit r{};
      ::getrlimit(RLIMIT_FSIZE, &r);
      if (limit > 0) r.rlim_cur = limit;
      if (::setrlimit(RLIMIT_FSIZE, &r) != 0) ::_exit(2);
      platform::SetLogSink([out](const std::string& line) {
        if (!testchild::WriteAll(out, line + "\n")) ::_exit(3);
      });
      save();
    });
    EXPECT_TRUE(WIFEXITED(child.status) && WEXITSTATUS(child.status) == 0) << "child status " << child.status;
    std::vector<std::string> lines;
    const std::string& bytes = child.output;
    for (size_t at = 0, nl; (nl = bytes.find('\n', at)) != std::string::npos; at = nl + 1)
      lines.push_back(bytes.substr(at, nl - at));
    return lines;
  }

  // Every file under "Files/" that is neither the log nor one of `keep`.
  std::vector<std::string> Strays(const std::vector<std::string>& keep) const {
    std::vector<std::string> out;
    for (const auto& e : fs::recursive_directory_iterator(folder.Files())) {
      if (!e.is_regular_file()) continue;
      std::string rel = e.path().lexically_relative(folder.Files()).string();
      if (rel != "Debug.txt" && std::find(keep.begin(), keep.end(), rel) == keep.end()) out.push_back(rel);
    }
    return out;
  }

  static void AddRecords(int n) {
    for (int i = 0; i < n; ++i) {
      auto r = std::make_shared<fw::Scores>();
      r->Score = 1000 + i;
      r->Name = "Player " + std::to_string(i);
      r->Timestamp = 60000 + i;
      for (int k = 1; k <= 30; ++k) r->Best[k] = 100 * k + i;
      platform::ListAddLast(fw::Highscores, r);
    }
  }
};

// An 800 x 600 back buffer of noise: its PNG cannot be squeezed below the limit.
std::vector<uint8_t> Noise(size_t bytes) {
  std::vector<uint8_t> out(bytes);
  uint32_t s = 12345;
  for (auto& b : out) {
    s = s * 1103515245u + 12345u;
    b = uint8_t(s >> 24);
  }
  return out;
}

}  // namespace

TEST_F(FullDisk, FailedSavesKeepTheOldFileAndSayWhy) {
  struct Case {
    const char* what;
    std::string file;               // under "Files/"
    std::function<void()> makeOld;  // in the test, with no limit
    std::function<void()> save;     // in the child
    rlim_t limit;                   // 0: none; the save must then succeed
  } cases[] = {
      // 3000 records: one write of the whole history, cut short.
      {"score history", "249/scores.dat",
       [] {
         AddRecords(3000);
         fw::SaveScores();
       },
       [] {
         AddRecords(1);
         fw::SaveScores();
       },
       100 * 1024},
      {"score history, room enough", "249/scores.dat",
       [] {
         AddRecords(3000);
         fw::SaveScores();
       },
       [] {
         AddRecords(1);
         fw::SaveScores();
       },
       0},
      // A few hundred bytes: the writes are buffered and the flush fails.
      {"settings", "Setup.ini",
       [this] { folder.Write("Setup.ini", "[Controls]\r\n" + std::string(4000, ';') + "\r\n"); },
       [] { fw::SaveIni(); }, 100},
      {"settings, room enough", "Setup.ini",
       [this] { folder.Write("Setup.ini", "[Controls]\r\n" + std::string(4000, ';') + "\r\n"); },
       [] { fw::SaveIni(); }, 0},
      // No old file: a failed screenshot leaves nothing behind.
      {"screenshot", kShot, [this] { gfx.backBuffer = Noise(800 * 600 * 4); }, [] { fw::SaveScreenshot(); },
       64 * 1024},
      {"screenshot, room enough", kShot, [this] { gfx.backBuffer = Noise(800 * 600 * 4); },
       [] { fw::SaveScreenshot(); }, 0},
  };
  clock.local = {2026, 12, 7, 22, 34, 50};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(folder.Files() / c.file);
    fw::Highscores.Clear();
    c.makeOld();
    const bool hadOld = fs::exists(folder.Files() / c.file);
    const std::string old = folder.Bytes(c.file);
    const auto log = SaveInChild(c.limit, c.save);
    const std::string now = folder.Bytes(c.file);
    EXPECT_EQ(Strays({"249/scores.dat", "Setup.ini", kShot}), std::vector<std::string>{})
        << "no temporary file is left";
    if (c.limit == 0) {
      EXPECT_TRUE(fs::exists(folder.Files() / c.file));
      EXPECT_NE(now, old) << "the save went through";
      EXPECT_EQ(log, std::vector<std::string>{});
      continue;
    }
    EXPECT_EQ(fs::exists(folder.Files() / c.file), hadOld);
    EXPECT_TRUE(now == old) << "the old file is kept byte for byte: " << old.size() << " bytes, now "
                            << now.size();
    EXPECT_EQ(log, std::vector<std::string>{"\tSaving " + c.file + " failed (" + std::strerror(EFBIG) +
                                            "): nothing was replaced"});
  }
}
