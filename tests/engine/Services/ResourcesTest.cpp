/*
 * Checks that Resources reads files inside the assets folder and refuses paths leading out of it.
 * The first part tests CheckPath on plain text, where an empty result means the path is accepted.
 * The others load through a running application, covering missing files and a symbolic link that
 * the text check alone could not catch.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Resources.h"
#include "TestSupport.h"

using namespace Engine;

struct PathCase
{
    const char* path;
    bool allowed;
};

class ResourcePathGuard : public ::testing::TestWithParam<PathCase>
{
};

TEST_P(ResourcePathGuard, AcceptsOnlyPlainPathsUnderAssets)
{
    EXPECT_EQ(Resources::CheckPath(GetParam().path).empty(), GetParam().allowed) << GetParam().path;
}

// The rule looks at whole path segments: "..foo" is an ordinary name, while "config/.." is refused
// although it would lead no higher than the assets folder. Backslashes and control characters such
// as a line break are refused too.
INSTANTIATE_TEST_SUITE_P(Cases, ResourcePathGuard,
                         ::testing::Values(PathCase{"config/GlobalConfig.json", true}, PathCase{"a/./b.json", true},
                                           PathCase{"..foo/bar", true}, PathCase{"", false},
                                           PathCase{"../secret", false}, PathCase{"config/../../x", false},
                                           PathCase{"config/..", false}, PathCase{"/etc/passwd", false},
                                           PathCase{"config\\..\\x", false}, PathCase{"a\nb", false}));

class ResourcesTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ResourcesTest, LoadsTextAndReportsMissingFiles)
{
    auto text = Resources::LoadText("packs/base/readme.txt");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("base content pack"), std::string::npos);

    std::string error;
    EXPECT_FALSE(Resources::LoadText("packs/base/none.txt", &error));
    EXPECT_NE(error.find("not found"), std::string::npos);
    // The refused path gets its own message naming "..", unlike the "not found" above.
    EXPECT_FALSE(Resources::LoadText("../CMakeLists.txt", &error));
    EXPECT_NE(error.find(".."), std::string::npos);
}

TEST(ResourcesLinks, ASymbolicLinkOutOfTheFolderIsRefused)
{
    // Declared before the application, so the folder outlives it.
    TestSupport::TempDir dir;
    std::filesystem::create_directories(dir / "assets");
    std::ofstream(dir / "outside.txt") << "secret";
    // The link leads back to the parent of assets. "up/outside.txt" therefore contains no ".." but
    // resolves to a file outside, which can be noticed just by following the link.
    std::filesystem::create_directory_symlink(dir.path(), dir / "assets" / "up");
    auto config = TestSupport::HeadlessConfig(dir / "data");
    config.assetsDir = dir / "assets";
    Application app(config);
    std::string error;
    EXPECT_FALSE(Resources::LoadText("up/outside.txt", &error));
    EXPECT_NE(error.find("outside the assets folder"), std::string::npos);
}
