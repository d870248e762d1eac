/*
 * Reads JSON into a small tree of config records to pin down how fields are mapped, when defaults
 * survive and how errors are worded. A record names its fields in Read, and nested lists are read
 * through the Read of their elements, which gives paths such as kingdoms[2].cities[0].hp. Parse
 * and ErrorOf work on text under a fixed source name, while the later tests load files from disk,
 * at the end through a ConfigAsset.
 */
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/ConfigAsset.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Ease.h"
#include "TestSupport.h"

using namespace Engine;

namespace
{
// Each entry pairs a name with its fixed number. The gaps matter to the tests: 10 must find FOREST
// by value, not by position, and 11 must match no entry.
#define TEST_TERRAIN(X) X(NONE, 0) X(FOREST, 10) X(SWAMP, 20)
NH_ENUM(Terrain, int32_t, TEST_TERRAIN)

struct City
{
    // The initialisers are the defaults: a field that is absent from the JSON leaves them as they
    // are.
    int32_t hp = 100;
    Terrain terrain = Terrain::NONE;
    SpriteRef look{"house_default"};
    void Read(ConfigReader& r) { r.Field("hp", hp).Field("terrain", terrain).Field("look", look); }
};

struct Kingdom
{
    std::string name = "unnamed";
    std::vector<City> cities;
    // A missing name is an error, so "unnamed" can't survive a successful read.
    void Read(ConfigReader& r) { r.Required("name", name).Field("cities", cities); }
};

// Gathers the kinds of field the tests read. Where a test expects a default to survive, it differs
// from zero, such as 3 for speed or -5 for the z of position, so a value that was merely zeroed
// would be noticed.
struct Kingdoms
{
    std::vector<Kingdom> kingdoms;
    float speed = 3.0f;
    // Needs 64 bits: the 9000000000 in the test is above the int32_t limit of 2147483647.
    int64_t bigNumber = 7;
    bool randomize = false;
    Color tint = Color::white();
    Vector2 offset{1.0f, 2.0f};
    Vector3 position{0.0f, 0.0f, -5.0f};
    Ease ease = Ease::OutQuad;
    SoundRef music;
    TemplateRef prefab;
    std::optional<double> limit;
    std::map<std::string, int32_t> prices;
    std::array<int32_t, 3> stars{1, 2, 3};
    void Read(ConfigReader& r)
    {
        r.Field("kingdoms", kingdoms).Field("speed", speed).Field("bigNumber", bigNumber);
        r.Field("randomize", randomize).Field("tint", tint).Field("offset", offset).Field("position", position);
        r.Field("ease", ease).Field("music", music).Field("prefab", prefab).Field("limit", limit);
        r.Field("prices", prices).Field("stars", stars);
    }
};

Kingdoms Parse(const std::string& text)
{
    Kingdoms out;
    // The source name goes to both stages because both can fail, parsing on malformed text and
    // binding on a bad field, and their messages start with it.
    ConfigLoader::FromJson(ConfigLoader::Parse(text, "assets/config/kingdoms.json"), "assets/config/kingdoms.json",
                           out);
    return out;
}

// Catches ConfigError alone, so another exception type still fails the test. The text for a
// successful parse matches no expected message.
std::string ErrorOf(const std::string& text)
{
    try
    {
        Parse(text);
    }
    catch (const ConfigError& e)
    {
        return e.what();
    }
    return "(no error)";
}
} // namespace

TEST(ConfigLoader, ReadsEveryKindAndKeepsDefaultsForMissingFields)
{
    // speed is absent and position has no z, so their defaults must survive beside fields that are
    // set. terrain is given once by name and once as the number 10.
    Kingdoms k = Parse(R"({
        "kingdoms": [{"name": "North", "cities": [{"hp": 250, "terrain": "SWAMP"}, {"terrain": 10, "look": "hut"}]}],
        "bigNumber": 9000000000, "randomize": true, "tint": "#FF800080", "offset": [3, 4],
        "position": {"x": 1, "y": 2}, "ease": "InOutBack", "music": "BG_MAIN", "prefab": "Fear",
        "limit": 2.5, "prices": {"a": 1, "b": 2}, "stars": [5, 6, 7]
    })");
    ASSERT_EQ(k.kingdoms.size(), 1u);
    ASSERT_EQ(k.kingdoms[0].cities.size(), 2u);
    EXPECT_EQ(k.kingdoms[0].cities[0].hp, 250);
    EXPECT_EQ(k.kingdoms[0].cities[0].terrain, Terrain::SWAMP);
    EXPECT_EQ(k.kingdoms[0].cities[0].look.name, "house_default"); // record default
    EXPECT_EQ(k.kingdoms[0].cities[1].hp, 100);
    EXPECT_EQ(k.kingdoms[0].cities[1].terrain, Terrain::FOREST); // by fixed number
    EXPECT_EQ(k.kingdoms[0].cities[1].look.name, "hut");
    EXPECT_FLOAT_EQ(k.speed, 3.0f);
    EXPECT_EQ(k.bigNumber, 9000000000LL);
    EXPECT_TRUE(k.randomize);
    // The hex pairs are read as red, green, blue, alpha: FF is 255, 80 is 128, 00 is 0 and the
    // last 80 is 128.
    EXPECT_EQ(k.tint, Color::FromRGBA8(255, 128, 0, 128));
    EXPECT_EQ(k.offset, Vector2(3, 4));
    EXPECT_EQ(k.position, Vector3(1, 2, -5)); // z keeps its default
    EXPECT_EQ(k.ease, Ease::InOutBack);
    EXPECT_EQ(k.music.name, "BG_MAIN");
    EXPECT_EQ(k.prefab.name, "Fear");
    // An empty optional never equals a value, so this also proves that limit was filled.
    EXPECT_EQ(k.limit, 2.5);
    EXPECT_EQ(k.prices.at("b"), 2);
    EXPECT_EQ(k.stars[2], 7);
}

struct ErrorCase
{
    // Becomes the end of the generated test name, so it must be unique and hold only letters,
    // digits and underscores.
    const char* name;
    const char* json;
    const char* message;
};

class ConfigLoaderErrors : public ::testing::TestWithParam<ErrorCase>
{
};

TEST_P(ConfigLoaderErrors, NameTheFileAndTheFieldPath)
{
    // The message starts with the file, the path and the problem (an enum error goes on with the names).
    std::string error = ErrorOf(GetParam().json);
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // that the message begins with the expected text.
    EXPECT_EQ(error.rfind(std::string("assets/config/kingdoms.json: ") + GetParam().message, 0), 0u) << error;
}

// 3000000000 is a valid JSON number that doesn't fit int32_t, so its error has a field path and
// the allowed range. 1e309 doesn't even fit a double, and its error adds the line and column of
// the number's first character. In the root case two spaces, seven characters of quoted name, a
// colon and a space put the minus sign at column 12.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLoaderErrors,
    ::testing::Values(
        ErrorCase{"NestedNumber",
                  R"({"kingdoms": [{"name": "a"}, {"name": "b"}, {"name": "c", "cities": [{"hp": "lots"}]}]})",
                  "kingdoms[2].cities[0].hp: expected a number, found a string"},
        ErrorCase{"UnknownEnumName", R"({"kingdoms": [{"name": "a", "cities": [{"terrain": "DESERT"}]}]})",
                  "kingdoms[0].cities[0].terrain: unknown Terrain name \"DESERT\" (allowed: NONE, FOREST, SWAMP)"},
        ErrorCase{"UndefinedEnumNumber", R"({"kingdoms": [{"name": "a", "cities": [{"terrain": 11}]}]})",
                  "kingdoms[0].cities[0].terrain: 11 is not a Terrain value (allowed: NONE, FOREST, SWAMP)"},
        ErrorCase{"MissingRequired", R"({"kingdoms": [{"cities": []}]})", "kingdoms[0].name: missing required field"},
        ErrorCase{"FractionForInteger", R"({"bigNumber": 1.5})", "bigNumber: expected a whole number"},
        ErrorCase{"IntegerOutOfRange", R"({"kingdoms": [{"name": "a", "cities": [{"hp": 3000000000}]}]})",
                  "kingdoms[0].cities[0].hp: number out of range (-2147483648 to 2147483647)"},
        ErrorCase{"NumberBeyondDouble", "{\"kingdoms\": [{\"name\": \"a\", \"cities\": [{}, {\"hp\": 1e309}]}]}",
                  "line 1, column 51: kingdoms[0].cities[1].hp: number out of range"},
        ErrorCase{"NumberBeyondDoubleAtRoot", "{\n  \"speed\": -1e400\n}",
                  "line 2, column 12: speed: number out of range"},
        ErrorCase{"Bool", R"({"randomize": 1})", "randomize: expected true or false, found a number"},
        ErrorCase{"Colour", R"({"tint": "#12345"})",
                  "tint: expected a colour (\"#RRGGBB\", \"#RRGGBBAA\", [r, g, b, a] or {\"r\", \"g\", \"b\", \"a\"} "
                  "in 0..1)"},
        ErrorCase{"VectorSize", R"({"offset": [1, 2, 3]})", "offset: expected a vector [x, y]"},
        ErrorCase{"VectorMember", R"({"position": {"x": 1, "y": "up"}})",
                  "position.y: expected a number, found a string"},
        ErrorCase{"Ease", R"({"ease": "Wobbly"})", "ease: unknown Ease name \"Wobbly\""},
        ErrorCase{"ListNotArray", R"({"kingdoms": {"name": "a"}})", "kingdoms: expected an array, found an object"},
        ErrorCase{"FixedArraySize", R"({"stars": [1, 2]})", "stars: expected 3 elements, found 2"},
        ErrorCase{"RootNotObject", R"([1, 2])", "(root): expected an object, found an array"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The table compares only the start of the message, so the list of names that follows it is
// checked here.
TEST(ConfigLoader, EaseErrorListsTheAllowedNames)
{
    EXPECT_NE(ErrorOf(R"({"ease": "Wobbly"})").find("(allowed: Unset, Linear, InSine"), std::string::npos);
}

TEST(ConfigLoader, MalformedJsonNamesItsLine)
{
    // The broken word is on the third line. The expected text stops before the column number,
    // which is therefore left open.
    std::string error = ErrorOf("{\n  \"speed\": 3,\n  \"randomize\": tru\n}");
    EXPECT_EQ(error.rfind("assets/config/kingdoms.json: line 3, column ", 0), 0u) << error;
    EXPECT_NE(error.find("malformed JSON"), std::string::npos);
}

TEST(ConfigLoader, MissingFileGivesDefaultsAndOneLogLine)
{
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    Kingdoms k;
    // Differs from the default of 3, so the check below shows that a missing file leaves the
    // caller's values alone instead of resetting them.
    k.speed = 8.0f;
    EXPECT_FALSE(ConfigLoader::LoadFile(dir / "absent.json", k, "assets/config/absent.json"));
    EXPECT_FLOAT_EQ(k.speed, 8.0f);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("assets/config/absent.json"));
}

TEST(ConfigLoader, BadFieldLeavesEveryDefaultInPlace)
{
    TestSupport::TempDir dir;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // file is loaded.
    std::ofstream(dir / "k.json") << R"({"speed": 9, "randomize": "yes"})";
    Kingdoms k;
    EXPECT_THROW(ConfigLoader::LoadFile(dir / "k.json", k), ConfigError);
    // speed stands before the bad field and is valid. It would be 9 if fields were written into k
    // one by one, so 3 shows that a failed load changes nothing.
    EXPECT_FLOAT_EQ(k.speed, 3.0f);
}

// An unknown field is no error: Parse would throw and fail the test if it were.
TEST(ConfigLoader, UnknownFieldWarnsWithItsPath)
{
    TestSupport::LogCapture log;
    Parse(R"({"kingdoms": [{"name": "a", "cities": [{"hitpoints": 5}]}]})");
    EXPECT_EQ(log.Count(Log::Level::Warning, "kingdoms[0].cities[0].hitpoints: unknown field"), 1u);
}

namespace
{
// A small asset type whose Read supplies the fields, while the loading calls come from
// ConfigAsset.
class WindowsConfig : public ConfigAsset
{
public:
    bool _needRandomization = false;
    float _stepPercents = 0.35f;
    int32_t countBlink = 2;
    void Read(ConfigReader& r) override
    {
        r.Field("_needRandomization", _needRandomization).Field("_stepPercents", _stepPercents);
        r.Field("countBlink", countBlink);
    }
};
} // namespace

class ConfigAssetTest : public TestSupport::HeadlessAppTest
{
};

TEST_F(ConfigAssetTest, LoadsUnderAssetsAndRefusesPathsOutsideIt)
{
    TestSupport::TempDir dir;
    std::ofstream(dir / "windows.json") << R"({"countBlink": 4})";
    WindowsConfig config;
    // The file to open and the name to report are separate arguments, so a temporary file can be
    // loaded under an assets name.
    EXPECT_TRUE(config.LoadAssetFile(dir / "windows.json", "assets/config/windows.json"));
    EXPECT_EQ(config.countBlink, 4);
    EXPECT_FLOAT_EQ(config._stepPercents, 0.35f);
    EXPECT_EQ(config.sourceName(), "assets/config/windows.json");

    WindowsConfig absent;
    EXPECT_FALSE(absent.LoadAsset("config/no-such-asset.json"));
    EXPECT_FALSE(absent.loadedFromFile());
    // A file that doesn't exist gives false and leaves the object usable, but a path that climbs
    // out of the assets folder throws.
    EXPECT_THROW(absent.LoadAsset("../CMakeLists.txt"), ConfigError);
}
