/*
 * Checks how sprite catalogues combine, first with two small ones parsed from text, then with the
 * ones the application loads itself. A merge adds new names, keeps the existing entry on a clash
 * and returns the clashing names.
 */
#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SpriteCatalogue.h"
#include "TestSupport.h"

namespace
{
TEST(SpriteCatalogueMerge, AddsNewNamesAndKeepsTheFirstDefinitionOfAClash)
{
    auto base = Engine::SpriteCatalogue::Parse(
        R"({"sprites": {"b": {"size": [8, 8], "shapes": [{"type": "rect"}]}, "d": {"size": [8, 8], "shapes": [{"type": "rect"}]}}})",
        "base.json");
    auto more = Engine::SpriteCatalogue::Parse(
        R"({"sprites": {"a": {"size": [4, 4], "shapes": [{"type": "rect"}]}, "d": {"size": [2, 2], "shapes": [{"type": "rect"}]}, "c": {"size": [4, 4], "shapes": [{"type": "rect"}]}}})",
        "more.json");
    auto clashes = base.MergeFrom(std::move(more));
    EXPECT_EQ(clashes, (std::vector<std::string>{"d"}));
    // Names come back sorted, not in the order they were added.
    EXPECT_EQ(base.Names(), (std::vector<std::string>{"a", "b", "c", "d"}));
    // The size tells the two definitions of "d" apart: 8 in the base, 2 in the other.
    EXPECT_EQ(base.Find("d")->size.x, 8.0f);
}

class SpriteCatalogueShipped : public TestSupport::HeadlessAppTest
{
};

TEST_F(SpriteCatalogueShipped, FurtherCataloguesBesideTheMainOneAreMergedIn)
{
    // The capture must exist before Reload, or errors logged while loading would be missed.
    TestSupport::LogCapture log;
    Engine::SpriteCatalogue::Reload();
    const auto& catalogue = Engine::SpriteCatalogue::Instance();
    EXPECT_TRUE(catalogue.Contains("square")) << "from sprites.json";
    EXPECT_TRUE(catalogue.Contains("ui_icon_money")) << "from ui_sprites.json";
    EXPECT_EQ(log.Count(Engine::Log::Level::Error), 0u);
}
} // namespace
