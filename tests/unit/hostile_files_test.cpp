// Damaged and forged pictures, sounds and fonts: every one loads as handle 0
// with one log line naming the file and the reason, never aborts, and stays
// within a bounded amount of memory. Each load runs in a child process under
// an address-space limit, so a loader that trusts a size written in the file
// dies there instead of taking the machine's memory.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>

#include "child_process.h"
#include "framework_test_folder.h"
#include "hostile_files.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/graphics_png.h"
#include "platform/log.h"
#include "platform/testing/recording_audio.h"
#include "platform/testing/recording_graphics.h"

namespace fs = std::filesystem;

namespace {

// What one load may add to the address space: well above what the game's own
// files take, far below what any forged size in the table asks for (the
// smallest, a 599-second claim, would reserve 211 MB at once).
constexpr uint64_t kHeadroom = uint64_t(160) << 20;

enum class Loader { Image, Sound, Font };

struct Outcome {
  int status = -1;  // the child's wait status
  int handle = -1;
  std::vector<std::string> log;  // the platform's log lines during the load
};

uint64_t AddressSpace() {
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0;
  statm >> pages;
  return pages * uint64_t(::sysconf(_SC_PAGESIZE));
}

Outcome LoadInChild(Loader kind, const std::string& name, int size) {
  const testchild::Result child = testchild::RunInChild([&](int out) {
    ::alarm(120);  // a hang fails the case instead of the whole run
    rlimit limit;
    limit.rlim_cur = limit.rlim_max = AddressSpace() + kHeadroom;
    ::setrlimit(RLIMIT_AS, &limit);
    std::string report;
    platform::SetLogSink([&](const std::string& line) { report += line + "\n"; });
    int handle = 0;
    try {
      handle = kind == Loader::Image   ? platform::LoadImage(name)
               : kind == Loader::Sound ? platform::LoadSound(name, 0)
                                       : platform::LoadImageFont(name, size, 4);
    } catch (...) {
      std::abort();  // as the game would end: nothing above the loaders catches
    }
    testchild::WriteAll(out, std::to_string(handle) + "\n" + report);
  });
  Outcome out;
  out.status = child.status;
  std::istringstream lines(child.output);
  std::string line;
  if (std::getline(lines, line)) out.handle = std::stoi(line);
  while (std::getline(lines, line)) out.log.push_back(line);
  return out;
}

// Every TrueType face the build ships, whatever their names.
std::vector<fs::path> ShippedFaces() {
  std::vector<fs::path> faces;
  for (const auto& e : fs::directory_iterator(fs::path(ASSET_DATA_DIR) / "Common"))
    if (e.path().extension() == ".ttf") faces.push_back(e.path());
  std::sort(faces.begin(), faces.end());
  return faces;
}

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A square for every character from 32 up, each nearly two ems wide: at 300
// pixels every glyph fits its box check, but together they need about 290 MB.
std::string BigSquares() {
  std::vector<hostile::Square> squares;
  for (int c = 32; c < 256; ++c) squares.push_back({c, 950});
  return hostile::TrueType(1000, squares);
}

// A well-made picture one pixel wider than the recording backend's largest
// texture (written inside the data folder, where the writer may write).
std::string WidePicture() {
  const fs::path path = platform::DataRoot() / "wide-source.png";
  platform::gfx::WritePng(path, platform::gfx::Pixels(8193, 1), 9);
  std::ifstream in(path, std::ios::binary);
  std::string bytes(std::istreambuf_iterator<char>(in), {});
  fs::remove(path);
  return bytes;
}

}  // namespace

TEST(HostileFiles, LoadAsNothingWithOneLineAndBoundedMemory) {
  fwtest::TempDataFolder folder("hostile");
  platform::testing::UseRecordingGraphics().fakeFonts = false;
  platform::testing::UseRecordingAudio();
  const std::vector<fs::path> faces = ShippedFaces();
  ASSERT_FALSE(faces.empty()) << "the build ships no TrueType face in Files/Common";
  struct Case {
    std::string file;
    Loader kind;
    int size;  // fonts: the pixel size
    std::function<std::string()> bytes;
    bool loads;          // a handle above 0
    const char* reason;  // in the one log line; nullptr: no line
  };
  const int64_t rate = 44100;
  std::vector<Case> cases = {
      {"huge.png", Loader::Image, 0, hostile::HugePngHeader, false, "larger than the largest texture"},
      {"wide.png", Loader::Image, 0, [] { return hostile::PngHeader(1000000, 1); }, false,
       "larger than the largest texture"},
      {"square.png", Loader::Image, 0, [] { return hostile::PngHeader(4097, 4097); }, false, "pixels"},
      {"tall.png", Loader::Image, 0, [] { return hostile::PngHeader(1, 0x7FFFFFFF); }, false,
       "not a readable PNG"},
      {"real-wide.png", Loader::Image, 0, WidePicture, false, "larger than the largest texture"},
      {"claims-2^40.ogg", Loader::Sound, 0, [] { return hostile::ForgedOgg(int64_t(1) << 40); }, false,
       "ten minutes"},
      {"claims-2^62.ogg", Loader::Sound, 0, [] { return hostile::ForgedOgg(int64_t(1) << 62); }, false,
       "ten minutes"},
      {"claims-most.ogg", Loader::Sound, 0, [] { return hostile::ForgedOgg(INT64_MAX); }, false,
       "ten minutes"},
      {"claims-601s.ogg", Loader::Sound, 0, [=] { return hostile::ForgedOgg(601 * rate); }, false,
       "ten minutes"},
      {"silence-660s-claims-1s.ogg", Loader::Sound, 0, hostile::LongSilence, false, "ten minutes"},
      {"claims-599s.ogg", Loader::Sound, 0, [=] { return hostile::ForgedOgg(599 * rate); }, true, nullptr},
      {"em16.ttf", Loader::Font, 24,
       [] {
         return hostile::TrueType(16, {{'A', 8000}});
       },
       false, "far larger"},
      {"em16-one-sane.ttf", Loader::Font, 24,
       [] {
         return hostile::TrueType(16, {{'A', 8000}, {'B', 6}});
       },
       true, "left blank: 1"},
      {"big-squares.ttf", Loader::Font, 300, BigSquares, false, "MB"},
  };
  for (const fs::path& face : faces)  // each shipped face with its em square cut to 16 units or less
    cases.push_back({"tiny-em-" + face.filename().string(), Loader::Font, 24,
                     [face] { return hostile::ShrinkEm(Bytes(face), 128); }, false, "far larger"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    folder.Write(c.file, c.bytes());
    Outcome got = LoadInChild(c.kind, c.file, c.size);
    if (!WIFEXITED(got.status) || WEXITSTATUS(got.status) != 0) {
      ADD_FAILURE() << "the load died: "
                    << (WIFSIGNALED(got.status) ? strsignal(WTERMSIG(got.status)) : "exit code");
      continue;
    }
    EXPECT_EQ(got.handle > 0, c.loads);
    if (!c.reason) {
      EXPECT_TRUE(got.log.empty()) << got.log[0];
      continue;
    }
    if (got.log.size() != 1u) {
      ADD_FAILURE() << got.log.size() << " log lines";
      continue;
    }
    EXPECT_EQ(got.log[0].rfind("\t", 0), 0u) << got.log[0];
    EXPECT_NE(got.log[0].find(c.file), std::string::npos) << got.log[0];
    EXPECT_NE(got.log[0].find(c.reason), std::string::npos) << got.log[0];
  }
  platform::testing::UseRealGraphics();
  platform::testing::UseSdlAudio();
}
