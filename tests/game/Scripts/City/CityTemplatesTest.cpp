/*
 * Checks the city templates at three levels: the shipped data against the rosters and the city
 * table, the validator against layouts damaged in memory, and the JSON reader against malformed
 * house entries. The validator tests load the shipped templates, spoil one city and look for the
 * resulting text in the list Validate returns. The reader tests build a minimal file around one
 * bad fragment and expect a ConfigError instead. Validation therefore collects problems as
 * strings, while reading stops with an exception.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Engine/Enum.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/Setups/CitiesSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "TestSupport.h"

namespace
{
using City::CityTemplates;
using Utils::CitiesUtils;

class CityTemplatesTest : public TestSupport::HeadlessAppTest
{
};

// A missing address would make the city impossible to finish: every layout with a roster gets a template
// placing exactly its roster, and the city table names a template that resolves.
TEST_F(CityTemplatesTest, ShippedTemplatesCarryEveryRosterAddressOfEveryLayout)
{
    const CityTemplates templates = CityTemplates::Load();
    EXPECT_TRUE(templates.Validate().empty());
    const auto table = Setups::CitiesSetup::Load();
    for (const auto& roster : CitiesUtils::Rosters())
    {
        SCOPED_TRACE(Engine::EnumName(roster.city));
        const auto* def = templates.Find(roster.city);
        ASSERT_NE(def, nullptr);
        std::vector<HOUSES> placed;
        for (const auto& house : def->houses)
            placed.push_back(house.house);
        // Both lists are sorted because the order of houses in a template is free. Comparing
        // vectors rather than sets keeps duplicates, so a house placed twice fails here too.
        std::vector<HOUSES> wanted = roster.houses;
        std::sort(placed.begin(), placed.end());
        std::sort(wanted.begin(), wanted.end());
        EXPECT_EQ(placed, wanted);
        // Houses stay on the portrait screen (7.2 x 12.8 world units around the city at y 0.75).
        for (const auto& house : def->houses)
        {
            // The half-width is 3.6, so 3.2 leaves 0.4 at each side. Adding 0.75 turns a house's y
            // into a world y; the bottom edge is at -6.4, so -6.0 leaves 0.4 there, and 4.5 leaves
            // 1.9 below the top at 6.4.
            EXPECT_LE(std::abs(house.position.x), 3.2f);
            EXPECT_GE(house.position.y + 0.75f, -6.0f);
            EXPECT_LE(house.position.y + 0.75f, 4.5f);
        }
        const auto* ref = table.GetCityObj(roster.city);
        ASSERT_NE(ref, nullptr);
        EXPECT_TRUE(static_cast<bool>(templates.MakeTemplate(*ref)));
    }
}

TEST_F(CityTemplatesTest, ValidationNamesMissingForeignAndDoubledHouses)
{
    CityTemplates templates = CityTemplates::Load();
    auto& cities = templates._cities;
    auto it = std::find_if(cities.begin(), cities.end(), [](const auto& c) { return c.city == CITIES::CITY_1_1; });
    ASSERT_NE(it, cities.end());
    ASSERT_GE(it->houses.size(), 2u);
    // Dropping the last house and adding the first again keeps the number of houses unchanged, so
    // a validator that merely counted them would miss both errors. The size check above ensures
    // that the dropped house and the doubled one are different entries.
    const HOUSES dropped = it->houses.back().house;
    it->houses.pop_back();
    it->houses.push_back(it->houses.front());
    CityTemplates::HouseDef foreign;
    foreign.house = HOUSES::HOME_30;
    it->houses.push_back(foreign);

    const auto problems = templates.Validate();
    // Searching for a fragment anywhere in the list keeps the test independent of the order of the
    // problems and of the rest of their wording.
    auto mentions = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& p) { return p.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(mentions("CITY_1_1: missing house " + Engine::EnumName(dropped)));
    EXPECT_TRUE(mentions("CITY_1_1: house HOME_30 is not in its roster"));
    EXPECT_TRUE(mentions("placed twice"));

    // Erasing the city ends the use of the iterator. The roster still lists the city, so
    // validation must now report the whole template as absent.
    cities.erase(it);
    const auto afterRemoval = templates.Validate();
    EXPECT_NE(std::find(afterRemoval.begin(), afterRemoval.end(), "CITY_1_1: no city template"), afterRemoval.end());
}
} // namespace

namespace
{
// A house naming a path or door its layout lacks, or a crowd path too short for the vans' walkers, is an error
// naming the layout and the field.
TEST_F(CityTemplatesTest, ValidationNamesPathsDoorsAndCrowdPathsOutsideTheLayout)
{
    // One way to damage a layout, and the start of the problem it must cause, without the city
    // prefix.
    struct Case
    {
        std::function<void(CityTemplates::CityDef&)> spoil;
        std::string message;
    };
    // The first row uses size(), one past the last valid index. Its message stops after the colon
    // because the number reported depends on how many paths the layout has.
    const std::vector<Case> cases = {
        {[](auto& c) { c.houses[1].pathIndex = static_cast<int>(c.paths.size()); }, "houses[1].pathIndex: "},
        {[](auto& c) { c.houses[1].pathIndex = -1; }, "houses[1].pathIndex: -1 is outside"},
        {[](auto& c) { c.houses[1].startIndexPoint = 99; }, "houses[1].startIndexPoint: 99 is outside"},
        {[](auto& c) { c.crowdPath.resize(1); }, "crowdPath: needs 2 points or more, has 1"},
        {[](auto& c) { c.towers = {{.position = {}, .linkedHouses = {HOUSES::HOME_29}}}; },
         "towers[0].linkedHouses[0]: HOME_29 is not in the roster"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.message);
        // A fresh load for each case keeps the damage of one row out of the next.
        CityTemplates templates = CityTemplates::Load();
        auto it = std::find_if(templates._cities.begin(), templates._cities.end(),
                               [](const auto& def) { return def.city == CITIES::CITY_1_2; });
        ASSERT_NE(it, templates._cities.end());
        c.spoil(*it);
        const auto problems = templates.Validate();
        ASSERT_FALSE(problems.empty());
        // Only the first problem is compared, so a row must cause no other problem that is
        // reported ahead of the one it names.
        EXPECT_NE(problems.front().find("CITY_1_2: " + c.message), std::string::npos) << problems.front();
    }
}

// A house's light and ghosts come from its entry: a malformed one is an error naming the file and the field.
TEST_F(CityTemplatesTest, AMalformedLightOfAHouseNamesTheFileAndTheField)
{
    // A piece of JSON to put inside a house entry, and the path and reason the error must contain.
    struct Case
    {
        std::string house;
        std::string message;
    };
    // The limits differ by field: a blinking duration of 0 is already refused, while a start delay
    // is refused only below 0.
    const std::vector<Case> cases = {
        {R"("lanterns": [{"position": [0.6, 0]}], "garland": {"bulbs": [{"position": [0, 0.8]}]})",
         "_cities[0].houses[0]: lanterns, garland: a house has one light"},
        {R"("garland": {"bulbs": []})", "_cities[0].houses[0].garland: bulbs: a garland needs 1 bulb or more"},
        {R"("garland": {"blinkingDuration": 0, "bulbs": [{"position": [0, 0.8]}]})",
         "_cities[0].houses[0].garland: blinkingDuration: Valid range: above 0"},
        {R"("lanterns": [{"position": [0.6, 0], "startDelay": -1}])",
         "_cities[0].houses[0].lanterns[0]: startDelay: Valid range: 0 or more"},
        {R"("lanterns": [{"startDelay": 1}])", "_cities[0].houses[0].lanterns[0].position: missing required field"},
        {R"("visitors": {"static": [[0, "up"]]})", "_cities[0].houses[0].visitors.static[0][1]"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.house);
        // The fragment follows the comma after "position", and the closing text ends the house,
        // the list of houses, the city, the list of cities and the root, in that order.
        const std::string text =
            R"({"_cities": [{"city": "CITY_1_1", "vehicles": {"start": [6, -5], "whiteTarget": [3, -5],
            "end": [3, -5]}, "houses": [{"house": "HOME_1", "position": [0, 0], )" +
            c.house + "}]}]}";
        CityTemplates templates;
        // The text is parsed from memory; the path is passed along as the name that errors must
        // begin with.
        const std::string file = "assets/config/CityTemplates.json";
        try
        {
            Engine::ConfigLoader::FromJson(Engine::ConfigLoader::Parse(text, file), file, templates);
            // Reaching this line means that nothing was thrown. The failure is not fatal, so the
            // remaining rows still run.
            ADD_FAILURE() << "read without an error";
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string message = error.what();
            // rfind with position 0 can match only at the start, which makes this a prefix check.
            EXPECT_EQ(message.rfind(file + ": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}
} // namespace
