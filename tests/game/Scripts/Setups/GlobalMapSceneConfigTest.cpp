// The map scene's settings: a file with an unusable zoom or duration is refused with its file and field named.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "TestSupport.h"

namespace
{
using Setups::GlobalMapSceneConfig;

// Builds complete map files in which one field at a time can be spoiled, so that a refusal can be
// traced to that field.
class GlobalMapSceneConfigTest : public TestSupport::HeadlessAppTest
{
protected:
    // Each call overwrites the same map.json, so a file must be loaded before the next one is
    // written.
    std::filesystem::path Write(const std::string& text)
    {
        std::filesystem::path file = _dir / "map.json";
        std::ofstream(file) << text;
        return file;
    }
    // Returns a JSON object with all five fields, where the named field takes the given value and
    // the others keep usable ones. Valid("_kingdomsMapMaxZoom", "0") starts with
    // {"_kingdomsMapMaxZoom": 0, "_kingdomsMapDefaultZoom": 9. A name that matches no field leaves
    // the object unchanged.
    static std::string Valid(const std::string& field, const std::string& value)
    {
        std::string fields[][2] = {{"_kingdomsMapMaxZoom", "16"},
                                   {"_kingdomsMapDefaultZoom", "9"},
                                   {"_playerBaseMaxCameraZoom", "12"},
                                   {"_playerBaseDefaultCameraZoom", "6"},
                                   {"_sceneVariantsTransitionDuration", "0.5"}};
        std::string text = "{";
        // The text starts as "{", so a size above 1 means a field is already there and a comma is
        // due. Values go in unquoted, as JSON numbers.
        for (auto& f : fields)
            text += (text.size() > 1 ? ", \"" : "\"") + f[0] + "\": " + (f[0] == field ? value : f[1]);
        return text + "}";
    }
};

TEST_F(GlobalMapSceneConfigTest, TheShippedFileIsAccepted)
{
    const GlobalMapSceneConfig config = GlobalMapSceneConfig::Load();
    EXPECT_GT(config._kingdomsMapMaxZoom, config._kingdomsMapDefaultZoom);
    EXPECT_GT(config._playerBaseMaxCameraZoom, config._playerBaseDefaultCameraZoom);
}

TEST_F(GlobalMapSceneConfigTest, UnusableZoomsAndDurationsNameTheirField)
{
    struct Case
    {
        const char* field;
        const char* value;
    };
    // Zooms must be above zero and a default may not exceed its maximum: 20 is refused against 16,
    // and 13 against 12. The duration may not be negative.
    const Case cases[] = {
        {"_kingdomsMapMaxZoom", "0"},
        {"_kingdomsMapDefaultZoom", "-2"},
        {"_playerBaseMaxCameraZoom", "-1"},
        {"_playerBaseDefaultCameraZoom", "0"},
        {"_kingdomsMapDefaultZoom", "20"},      // above its maximum
        {"_playerBaseDefaultCameraZoom", "13"}, // above its maximum
        {"_sceneVariantsTransitionDuration", "-0.5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value);
        GlobalMapSceneConfig config;
        const auto file = Write(Valid(c.field, c.value));
        try
        {
            config.LoadAssetFile(file);
            ADD_FAILURE() << "accepted";
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string text = error.what();
            EXPECT_NE(text.find("map.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
        // Except in the first case the file sets this field to 16, so finding 0 shows that nothing
        // was stored before the refusal.
        EXPECT_EQ(config._kingdomsMapMaxZoom, 0.0f) << "a refused file changes nothing";
    }
}
} // namespace
