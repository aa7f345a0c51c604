// The data folder's fixed files: the three DejaVu faces copied byte for byte, and their licence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST(AssetsCommon, FontsAreTheDebianFacesUnderTheirShippedNames) {
  const fs::path common = fs::path(ASSET_DATA_DIR) / "Common";
  struct Case {
    const char* source;
    const char* shipped;
  } cases[] = {
      {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "DejaVuSans.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed-Bold.ttf", "DejaVuSansCondensed-Bold.ttf"},
      {"/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf", "DejaVuSansMono-Bold.ttf"},
      {"/usr/share/doc/fonts-dejavu-core/copyright", "DejaVu-LICENSE.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shipped);
    std::string shipped = Slurp(common / c.shipped);
    ASSERT_GT(shipped.size(), 1000u);
    EXPECT_EQ(shipped, Slurp(c.source));
  }
}
