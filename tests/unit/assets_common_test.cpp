// The data folder's fixed files: the three faces copied from Debian byte for byte, and their licences.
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
      {"/usr/share/fonts/truetype/roadgeek/RG2014C.ttf", "RG2014C.ttf"},
      {"/usr/share/fonts/truetype/roadgeek/RG2014D.ttf", "RG2014D.ttf"},
      {"/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", "RobotoCondensed-Bold.ttf"},
      {"/usr/share/doc/fonts-roadgeek/copyright", "Roadgeek-LICENSE.txt"},
      {"/usr/share/doc/fonts-roboto-unhinted/copyright", "Roboto-LICENSE.txt"},
      {"/usr/share/common-licenses/Apache-2.0", "Apache-2.0.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shipped);
    std::string shipped = Slurp(common / c.shipped);
    ASSERT_GT(shipped.size(), 1000u);
    EXPECT_EQ(shipped, Slurp(c.source));
  }
}
