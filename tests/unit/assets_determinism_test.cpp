// The generator is deterministic: a second run writes byte-identical files.
#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

#include "assets_readers.h"

using namespace assets_test;
namespace fs = std::filesystem;

TEST(AssetsDeterminism, SecondRunGivesTheSameBytes) {
  fs::path again = fs::temp_directory_path() / ("voltrick_assets_" + std::to_string(::getpid()));
  fs::remove_all(again);
  std::string cmd = std::string("\"") + ASSETGEN_EXE + "\" \"" + again.string() + "\"";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(again)) {
    if (!e.is_regular_file()) continue;
    fs::path rel = fs::relative(e.path(), again);
    SCOPED_TRACE(rel.string());
    ASSERT_TRUE(fs::exists(DataDir() / rel));
    EXPECT_TRUE(Slurp(e.path()) == Slurp(DataDir() / rel));
    ++files;
  }
  EXPECT_GT(files, 40u);
  fs::remove_all(again);
}
