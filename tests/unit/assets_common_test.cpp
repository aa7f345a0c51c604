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
      {"/usr/share/fonts/truetype/routed-gothic/routed-gothic-narrow.ttf", "routed-gothic-narrow.ttf"},
      {"/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf", "YanoneKaffeesatz-Bold.ttf"},
      {"/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf", "RobotoCondensed-Bold.ttf"},
      {"/usr/share/doc/fonts-routed-gothic/copyright", "RoutedGothic-LICENSE.txt"},
      {"/usr/share/doc/fonts-yanone-kaffeesatz/copyright", "YanoneKaffeesatz-LICENSE.txt"},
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
