/*
 * Checks the world map's kingdoms and cities, together with the comics and city templates that go
 * with them. The shipped assets are tested for being playable as a whole, and small JSON maps
 * written by the fixture test the loading rules and the wording of errors. City hit points and
 * money depend on a level set through GlobalMapUtils, which the tests change between calls. A
 * rejected map throws Engine::ConfigError and leaves the defaults in place.
 */
#include "Scripts/Setups/KingdomConfigs.h"

#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "Scripts/Setups/CitiesSetup.h"
#include "Scripts/Setups/ComicsSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/CreaturesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using Setups::KingdomConfigs;
using Utils::CitiesUtils;

// The state is built on a reference to store, so store must stay declared first: members are
// constructed in order and destroyed in reverse.
class KingdomConfigsTest : public TestSupport::HeadlessAppTest
{
protected:
    void TearDown() override { HeadlessAppTest::TearDown(); }
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};

    // Files are numbered from 1 within each test, so the first call always writes kingdoms1.json,
    // a name one test relies on.
    std::filesystem::path Write(const std::string& text)
    {
        std::filesystem::path file = _dir / ("kingdoms" + std::to_string(++_files) + ".json");
        std::ofstream(file) << text;
        return file;
    }
    /// The error text of loading `json`, "" when it loads.
    std::string LoadError(const std::string& json)
    {
        // Each call starts from a new object, so no earlier load can influence the result.
        // Exceptions other than ConfigError pass through and fail the test.
        KingdomConfigs configs;
        try
        {
            configs.LoadAssetFile(Write(json), "kingdoms.json");
        }
        catch (const Engine::ConfigError& e)
        {
            return e.what();
        }
        return {};
    }
    int _files = 0;
};

TEST_F(KingdomConfigsTest, TheShippedMapIsPlayable)
{
    const KingdomConfigs configs = KingdomConfigs::Load();
    ASSERT_TRUE(configs.loadedFromFile());
    EXPECT_GE(configs.ConfigWorkingClone.size(), 4u);
    const auto cities = configs.GetAllCities();
    EXPECT_GE(cities.size(), 24u);
    ASSERT_NE(configs.GetCityConfig(0, 0), nullptr);
    ASSERT_NE(configs.GetCityConfig(0, 1), nullptr);

    size_t bosses = 0;
    for (const auto& city : cities)
    {
        SCOPED_TRACE(std::to_string(city.ParentKindgomId) + "_" + std::to_string(city.Id));
        // A city refers to a layout, and the roster found for that layout describes its houses;
        // without one the hit points could not be shared out.
        const auto* roster = CitiesUtils::FindRoster(city.RelatedCity);
        ASSERT_NE(roster, nullptr);
        if (city.IsBossLevel)
        {
            ++bosses;
            EXPECT_TRUE(roster->hasMainHouse) << "a boss city is won at its main house";
        }
    }
    // Every kingdom ends in a boss city, and the catalogue has a creature for each.
    for (const auto& kingdom : configs.ConfigWorkingClone)
        EXPECT_TRUE(kingdom._citiesConfigs.back().IsBossLevel) << kingdom.Id;
    // Each kingdom contributes at least its last city, and further boss cities are allowed as long
    // as the creature catalogue is long enough.
    EXPECT_GE(bosses, configs.ConfigWorkingClone.size());
    EXPECT_LE(bosses, std::size(Utils::CreaturesUtils::CatalogueOrder));

    // Every house of every layout has hit points, from the first level to well past the last city.
    for (int32_t level : {0, 1, static_cast<int32_t>(cities.size()), 200})
    {
        // The hit points and money functions take no level argument, so the level has to be set
        // before they are called.
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(level);
        double allHp = configs.GetCityAllHP();
        EXPECT_GT(configs.GetCityAllMoney(), 0.0);
        for (const auto& city : cities)
        {
            const auto* roster = CitiesUtils::FindRoster(city.RelatedCity);
            // A house's share is 0.8 of the city's total divided by the roster's divisor, rounded
            // down. With a total of 500 that is 400 to divide, so a divisor of 401 would already
            // give a house zero hit points.
            EXPECT_GT(std::floor(allHp * 0.800000011920929 / roster->divisor), 0.0) << level;
        }
    }
}

TEST_F(KingdomConfigsTest, TheShippedComicsAndCityTemplatesCoverTheirTables)
{
    const auto comics = Setups::ComicsSetup::Load();
    ASSERT_TRUE(comics.loadedFromFile());
    std::set<std::string> names;
    for (CREATURES creature : Utils::CreaturesUtils::CatalogueOrder)
    {
        auto comic = comics.GetComix(creature);
        EXPECT_FALSE(comic.empty());
        names.insert(comic.name);
    }
    // GetComix falls back to the first comic when one is missing, so a non-empty result proves
    // little. Distinct names do: a fallback would repeat a name and make the set smaller than the
    // catalogue.
    EXPECT_EQ(names.size(), std::size(Utils::CreaturesUtils::CatalogueOrder));

    const auto templates = Setups::CitiesSetup::Load();
    ASSERT_TRUE(templates.loadedFromFile());
    for (const auto& roster : CitiesUtils::Rosters())
    {
        const auto* obj = templates.GetCityObj(roster.city);
        ASSERT_NE(obj, nullptr) << Engine::EnumName(roster.city);
        EXPECT_FALSE(obj->empty());
    }
    // An unknown template gives a null pointer, with no fallback as there is for comics.
    EXPECT_EQ(templates.GetCityObj(CITIES::CITY_2_4), nullptr);
}

TEST(ComicsSetupTest, AMissingComicFallsBackToTheFirst)
{
    Setups::ComicsSetup comics;
    EXPECT_TRUE(comics.GetComix(CREATURES::DRAGON).empty());
    // The first row for a creature decides. DRAGON's first row is empty, so the lookup goes to the
    // list's first comic, Comix_FAIRY, and never reaches "Late".
    comics._comix = {{CREATURES::FAIRY, {"Comix_FAIRY"}}, {CREATURES::DRAGON, {}}, {CREATURES::DRAGON, {"Late"}}};
    EXPECT_EQ(comics.GetComix(CREATURES::FAIRY).name, "Comix_FAIRY");
    EXPECT_EQ(comics.GetComix(CREATURES::UNICORN).name, "Comix_FAIRY");
    EXPECT_EQ(comics.GetComix(CREATURES::DRAGON).name, "Comix_FAIRY");
}

TEST_F(KingdomConfigsTest, CitiesTakeTheirKingdomsIdAndTheFactorsGrowWithTheLevel)
{
    ASSERT_EQ(LoadError(R"({"_initialAllHp": 250, "_allHpMultiplierPerLevel": 2, "_initialAllMoney": 10.3,
        "ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [{"Id": 0, "RelatedCity": "CITY_1_1"}]},
                               {"Id": 3, "_nodesColor": "#FF0000",
                                "_citiesConfigs": [{"Id": 0, "RelatedCity": 43, "IsBossLevel": true}]}]})"),
              "");
    KingdomConfigs configs;
    // Reloads the file that LoadError wrote above, which is kingdoms1.json because it was this
    // test's first Write.
    configs.LoadAssetFile(_dir / "kingdoms1.json");
    ASSERT_EQ(configs.GetAllCities().size(), 2u);
    // The JSON gives no ParentKindgomId here, so loading must fill it in from the enclosing
    // kingdom.
    EXPECT_EQ(configs.GetCityConfig(3, 0)->ParentKindgomId, 3);
    // The layout was given as the number 43, which is the enum value of CITY_4_3.
    EXPECT_EQ(configs.GetCityConfig(3, 0)->RelatedCity, CITIES::CITY_4_3);
    EXPECT_TRUE(configs.GetCityConfig(3, 0)->IsBossLevel);
    EXPECT_EQ(configs.GetKingdomConfig(3)->_nodesColor, (Engine::Color{1, 0, 0, 1}));
    // Kingdoms are found by Id, not by position: Id 3 sits at index 1, and the unused Id 2 gives
    // null.
    EXPECT_EQ(configs.GetKingdomConfig(2), nullptr);
    EXPECT_EQ(configs.GetCityConfig(0, 1), nullptr);

    EXPECT_EQ(configs.GetCityAllHP(), 500.0);
    EXPECT_EQ(configs.GetCityAllMoney(), 10.0);
    Utils::GlobalMapUtils::SetCurrentLevelGlobalId(2);
    // Growth is linear: 250 * 2 * (2 + 1) = 1500, three times the starting 500. Doubling per level
    // would give 2000.
    EXPECT_EQ(configs.GetCityAllHP(), 1500.0);
    // Money comes out whole: 10.3 gives 10 at the start, and 30 at level 2.
    EXPECT_EQ(configs.GetCityAllMoney(), 30.0);
}

TEST_F(KingdomConfigsTest, ABrokenMapIsRejectedWithItsRow)
{
    // A valid first city, reused so that a case fails only for the fault it adds.
    const std::string first = R"({"Id": 0, "RelatedCity": "CITY_1_1"})";
    struct Case
    {
        std::string json;
        std::string message;
    };
    // Every layout needs a roster, city 0 of kingdom 0 must exist, ids may not repeat, a stated
    // parent must match the enclosing kingdom, and the factors must be positive numbers. Messages
    // are matched as substrings, so some cases leave out the file name. The cases with only a
    // factor keep the default map.
    const Case cases[] = {
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [)" + first +
             R"(, {"Id": 1, "RelatedCity": "CITY_2_4"}]}]})",
         "kingdoms.json: ConfigWorkingClone[0]._citiesConfigs[1].RelatedCity: the layout CITY_2_4 has no house "
         "roster (kingdom 0, city 1)"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [)" + first + R"(, {"Id": 1}]}]})",
         "kingdoms.json: ConfigWorkingClone[0]._citiesConfigs[1].RelatedCity: missing required field"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [{"Id": 1, "RelatedCity": "CITY_1_1"}]}]})",
         "kingdoms.json: ConfigWorkingClone: the world map has no city 0 of kingdom 0"},
        {R"({"ConfigWorkingClone": []})", "the world map has no city 0 of kingdom 0"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [)" + first + "," + first + "]}]}",
         "ConfigWorkingClone[0]._citiesConfigs[1].Id: the city is listed twice (kingdom 0, city 0)"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [)" + first + R"(]}, {"Id": 0}]})",
         "ConfigWorkingClone[1].Id: kingdom 0 is listed twice"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [{"Id": 0, "ParentKindgomId": 2,
             "RelatedCity": "CITY_1_1"}]}]})",
         "ConfigWorkingClone[0]._citiesConfigs[0].ParentKindgomId: names kingdom 2 but is listed in kingdom 0"},
        {R"({"_initialAllHp": 0})", "kingdoms.json: _initialAllHp: must be a positive number"},
        {R"({"_allHpMultiplierPerLevel": -1})", "_allHpMultiplierPerLevel: must be a positive number"},
        {R"({"_initialAllMoney": "lots"})", "kingdoms.json: _initialAllMoney: expected a number"},
        {R"({"ConfigWorkingClone": [{"Id": 0, "_citiesConfigs": [{"Id": 0, "RelatedCity": "CITY_9_9"}]}]})",
         "kingdoms.json: ConfigWorkingClone[0]._citiesConfigs[0].RelatedCity"},
    };
    for (const Case& c : cases)
        EXPECT_NE(LoadError(c.json).find(c.message), std::string::npos) << c.json << "\n" << LoadError(c.json);

    // A failed load leaves the defaults, whose first city exists and has hit points.
    KingdomConfigs configs;
    EXPECT_THROW(configs.LoadAssetFile(Write(cases[0].json)), Engine::ConfigError);
    ASSERT_NE(configs.GetCityConfig(0, 0), nullptr);
    ASSERT_NE(configs.GetCityConfig(0, 1), nullptr);
    EXPECT_GT(configs.GetCityAllHP(), 0.0);
    // The built-in defaults must pass the validation themselves, since the game falls back on them
    // after a failed load.
    EXPECT_NO_THROW(configs.Validate("defaults"));
}
} // namespace
