#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/text_lines.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {
class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("voltrick_files_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "Files" / "249");
    SetProgramFolder(root);
    ASSERT_TRUE(ChangeDir("Files/"));
  }
  void TearDown() override { fs::remove_all(root); }
  fs::path root;
};
}  // namespace

TEST_F(FilesTest, LinesRoundTripWithCrLfAndStopAtNul) {
  auto w = WriteFile("a.txt");
  ASSERT_TRUE(w);
  WriteLine(w, "one");
  WriteString(w, std::string("two\rthree\nfour\0five", 19));
  CloseFile(w);
  std::ifstream raw(root / "Files" / "a.txt", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes.substr(0, 5), "one\r\n");
  TextLines lines;
  ASSERT_TRUE(lines.Read("a.txt"));
  EXPECT_EQ(std::vector<std::string_view>(lines.begin(), lines.end()),
            (std::vector<std::string_view>{"one", "twothree", "four", "five"}));
}

TEST_F(FilesTest, FoldersAreConfinedToTheDataFolder) {
  EXPECT_EQ(FileType("249"), 2);
  EXPECT_EQ(FileType("nothing"), 0);
  EXPECT_TRUE(ChangeDir("249"));
  EXPECT_EQ(CurrentDir(), (root / "Files" / "249").string() + "/");
  EXPECT_TRUE(ChangeDir("../"));
  EXPECT_FALSE(ChangeDir("../"));  // never above Files/
  EXPECT_EQ(CurrentDir(), (root / "Files").string() + "/");
  EXPECT_FALSE(WriteFile("../escape.txt"));
  EXPECT_FALSE(WriteFile("/tmp/escape.txt"));
  EXPECT_FALSE(ReadFile("249/../../x"));
  EXPECT_FALSE(ChangeDir("missing"));
  EXPECT_FALSE(ReadFile("missing.txt"));
  TextLines lines;
  lines.Split("left over");
  EXPECT_FALSE(lines.Read("missing.txt"));
  EXPECT_EQ(lines.size(), 0u);
  EXPECT_FALSE(lines.Read("249"));  // a folder is no text file
  EXPECT_EQ(lines.size(), 0u);
}

TEST_F(FilesTest, AtomicWriteReplacesOnlyOnClose) {
  auto w = WriteFile("s.dat");
  WriteLine(w, "old");
  CloseFile(w);
  auto a = WriteFileAtomic("s.dat");
  ASSERT_TRUE(a);
  WriteLine(a, "new");
  std::string bytes;
  ASSERT_TRUE(ReadWholeFile("s.dat", bytes));
  EXPECT_EQ(bytes, "old\r\n");  // not replaced until closed
  CloseFile(a);
  ASSERT_TRUE(ReadWholeFile("s.dat", bytes));
  EXPECT_EQ(bytes, "new\r\n");
  {
    auto abandoned = WriteFileAtomic("s.dat");  // dropped without closing
    WriteLine(abandoned, "half");
  }
  ASSERT_TRUE(ReadWholeFile("s.dat", bytes));
  EXPECT_EQ(bytes, "new\r\n");
  int files = 0;
  for (auto& e : fs::directory_iterator(root / "Files")) files += e.is_regular_file();
  EXPECT_EQ(files, 1);  // no temporary left behind
}

TEST_F(FilesTest, DeleteFile) {
  CloseFile(WriteFile("x.dat"));
  EXPECT_EQ(FileType("x.dat"), 1);
  EXPECT_TRUE(DeleteFile("x.dat"));
  EXPECT_EQ(FileType("x.dat"), 0);
  EXPECT_FALSE(DeleteFile("x.dat"));
}

TEST_F(FilesTest, FlushedLinesReachTheFileBeforeClose) {
  auto w = WriteFile("log.txt");
  WriteLine(w, "kept");
  FlushFile(w);
  std::ifstream raw(root / "Files" / "log.txt", std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(raw)), {});
  EXPECT_EQ(bytes, "kept\r\n");
  CloseFile(w);
}

TEST_F(FilesTest, StaleTemporariesOfAtomicWritesAreRemovedAndNothingElse) {
  // A save whose process ends before closing (as a kill would) leaves its
  // temporary file behind.
  pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    Stream s = WriteFileAtomic("249/scores.dat");
    WriteString(s, "half a history");
    FlushFile(s);
    ::_exit(0);
  }
  ::waitpid(child, nullptr, 0);
  const fs::path folder = root / "Files" / "249";
  const std::string dead = std::to_string(child);
  auto put = [](const fs::path& p) { std::ofstream(p) << "x"; };
  const std::vector<std::string> stale = {"scores.dat.tmp" + dead,
                                          "scores.dat.tmp999999999"};  // above any pid
  ASSERT_TRUE(fs::exists(folder / stale[0]));
  put(folder / stale[1]);
  const std::vector<std::string> kept = {
      "scores.dat",
      "scores.dat.tmp",
      "scores.dat.tmp0",
      "scores.dat.tmp0" + dead,
      "scores.dat.tmp" + dead + "x",
      "scores.dat.tmp-" + dead,
      "scores.dat.tmp+" + dead,
      "scores.dat.tmp1234567890",
      "scores.dat.tmpx",
      "scores.dat.bak",
      "scores.dat.TMP" + dead,
      "xscores.dat.tmp" + dead,
      "Setup.ini.tmp" + dead,
      "scores.dat.tmp" + std::to_string(::getpid()),  // a save still running: ours
      "scores.dat.tmp1",                              // and another process's
  };
  for (const std::string& name : kept) put(folder / name);
  fs::create_directory(folder / "scores.dat.tmp999999998");  // not a file
  fs::create_symlink(folder / "scores.dat", folder / "scores.dat.tmp999999997");
  fs::create_directory(folder / "sub");
  put(folder / "sub" / stale[0]);  // not beside the target
  put(root / "Files" / stale[0]);

  std::vector<std::string> log;
  SetLogSink([&log](const std::string& line) { log.push_back(line); });
  ASSERT_TRUE(ChangeDir("249"));
  EXPECT_EQ(RemoveStaleTemporaries("scores.dat"), 2);
  EXPECT_EQ(RemoveStaleTemporaries("scores.dat"), 0);  // the second time finds nothing and says nothing
  SetLogSink(nullptr);
  EXPECT_EQ(log, std::vector<std::string>{
                     "\tRemoved 2 temporary files of scores.dat left by a save that never finished"});
  for (const std::string& name : stale) EXPECT_FALSE(fs::exists(folder / name)) << name;
  for (const std::string& name : kept) EXPECT_TRUE(fs::exists(folder / name)) << name;
  EXPECT_TRUE(fs::is_directory(folder / "scores.dat.tmp999999998"));
  EXPECT_TRUE(fs::is_symlink(folder / "scores.dat.tmp999999997"));
  EXPECT_TRUE(fs::exists(folder / "sub" / stale[0]));
  EXPECT_TRUE(fs::exists(root / "Files" / stale[0]));
  EXPECT_EQ(RemoveStaleTemporaries("../../outside.dat"), 0);
}
