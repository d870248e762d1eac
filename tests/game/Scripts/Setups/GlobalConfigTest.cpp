/*
 * Checks how GlobalConfig and GlobalMapSceneConfig get their values: defaults from the class, then
 * overrides from a JSON file. Small files written to the fixture's directory cover partial
 * overrides, bad fields and a missing file, while the static Load functions cover the shipped
 * assets. A bad field throws Engine::ConfigError, whereas a missing file only makes LoadAssetFile
 * return false.
 */
#include "Scripts/Setups/GlobalConfig.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/ConfigLoader.h"
#include "Scripts/Setups/GlobalMapSceneConfig.h"
#include "TestSupport.h"

namespace
{
using Setups::GlobalConfig;
using Setups::GlobalMapSceneConfig;

class GlobalConfigTest : public TestSupport::HeadlessAppTest
{
protected:
    // The stream closes at the end of its statement, so the file is complete before the returned
    // path is loaded. Separate names let one test keep several files.
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        std::filesystem::path file = _dir / name;
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(GlobalConfigTest, ClassDefaultsAreTheTablesValues)
{
    const GlobalConfig config;
    EXPECT_EQ(config.countFireballsForDestroyingFirstHouse, 8);
    EXPECT_EQ(config.houseSelectorScale, Engine::Vector3(1, 1, 1));
    // The components are bytes divided by 255: 235 / 255 gives 0.92156863 and 4 / 255 gives
    // 0.015686275.
    EXPECT_EQ(config.colorTxtDMGFireball, (Engine::Color{1.0f, 0.92156863f, 0.015686275f, 1.0f}));
    EXPECT_EQ(config.colorTxtDMGPoison, (Engine::Color{0.45882353f, 1.0f, 0.7764706f, 1.0f}));
    EXPECT_FALSE(config.IsDebugActive);
    EXPECT_TRUE(config.isSpiritsHouses);
    EXPECT_TRUE(config.isAttackHousePerClick);
    EXPECT_FALSE(config.isActiveHousesForTouching);
    EXPECT_EQ(config.secondsDestroyingFor3Star, 35);
    EXPECT_EQ(config.secondsDestroyingFor2Star, 90);
    EXPECT_EQ(config.secondsDestroyingFor1Star, 150);
    EXPECT_FLOAT_EQ(config.initialHouseCoefficientFearForDestroying, 1.3f);
    EXPECT_EQ(config._fireballType, FireballType::SILVER);
    EXPECT_EQ(config.playerExperienceGainLvl, 1000);
    EXPECT_EQ(config.killedCitiesToOpenBoostsCount, 1);

    // The map settings default to zero, so usable zooms have to come from the file.
    const GlobalMapSceneConfig map;
    EXPECT_EQ(map._kingdomsMapMaxZoom, 0.0f);
    EXPECT_EQ(map._capturedKingdomsBorderColor, (Engine::Color{0, 0, 0, 0}));
}

TEST_F(GlobalConfigTest, AFileOverridesOnlyTheFieldsItSets)
{
    GlobalConfig config;
    ASSERT_TRUE(config.LoadAssetFile(Write("global.json", R"({"secondsDestroyingFor3Star": 20,
        "_FireballType": "GOLDEN", "colorTxtDMGTouch": "#FF000080", "houseSelectorScale": [2, 2]})")));
    EXPECT_EQ(config.secondsDestroyingFor3Star, 20);
    EXPECT_EQ(config._fireballType, FireballType::GOLDEN);
    EXPECT_FLOAT_EQ(config.colorTxtDMGTouch.r, 1.0f);
    // The last two hex digits are the alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(config.colorTxtDMGTouch.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(config.houseSelectorScale, Engine::Vector3(2, 2, 1)); // z keeps its default
    EXPECT_EQ(config.secondsDestroyingFor2Star, 90);

    // Loads into the same object again, this time giving the enum as a number: 1 replaces GOLDEN
    // with BASIC.
    ASSERT_TRUE(config.LoadAssetFile(Write("number.json", R"({"_FireballType": 1})")));
    EXPECT_EQ(config._fireballType, FireballType::BASIC);
}

TEST_F(GlobalConfigTest, ABadFieldNamesTheFileAndTheField)
{
    struct Case
    {
        const char* json;
        const char* field;
    };
    // The cases are a wrong type, an unknown enum name, and a number above 2147483647, the largest
    // 32-bit signed integer, which must be refused and not wrapped.
    for (const Case& c :
         {Case{R"({"secondsForPrize": "soon"})", "secondsForPrize"},
          Case{R"({"_FireballType": "PURPLE"})", "_FireballType"},
          Case{R"({"countFireballsForDestroyingFirstHouse": 3000000000})", "countFireballsForDestroyingFirstHouse"}})
    {
        GlobalConfig config;
        try
        {
            // The second argument is the name used in messages; the error must show it although
            // the file on disk is bad.json.
            config.LoadAssetFile(Write("bad.json", c.json), "assets/config/GlobalConfig.json");
            ADD_FAILURE() << "no error for " << c.json;
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string text = error.what();
            EXPECT_NE(text.find("assets/config/GlobalConfig.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.field), std::string::npos) << text;
        }
    }
}

TEST_F(GlobalConfigTest, TheShippedAssetsLoad)
{
    const GlobalConfig config = GlobalConfig::Load();
    // Needed because the class default is also SILVER, so the next check alone would pass without
    // any file.
    EXPECT_TRUE(config.loadedFromFile());
    EXPECT_EQ(config._fireballType, FireballType::SILVER);
    // Fewer seconds earn more stars, so the limits must rise strictly from three stars to one.
    EXPECT_LT(config.secondsDestroyingFor3Star, config.secondsDestroyingFor2Star);
    EXPECT_LT(config.secondsDestroyingFor2Star, config.secondsDestroyingFor1Star);

    const GlobalMapSceneConfig map = GlobalMapSceneConfig::Load();
    EXPECT_TRUE(map.loadedFromFile());
    // With the zero defaults these strict comparisons would fail, so they also show that the file
    // filled the fields.
    EXPECT_GT(map._kingdomsMapMaxZoom, map._kingdomsMapDefaultZoom);
    EXPECT_GT(map._playerBaseMaxCameraZoom, map._playerBaseDefaultCameraZoom);
    EXPECT_GT(map._sceneVariantsTransitionDuration, 0.0f);
}

TEST_F(GlobalConfigTest, AMissingFileKeepsTheDefaults)
{
    GlobalMapSceneConfig map;
    EXPECT_FALSE(map.LoadAssetFile(_dir / "absent.json"));
    EXPECT_FALSE(map.loadedFromFile());
    EXPECT_EQ(map._playerBaseDefaultCameraZoom, 0.0f);
}
} // namespace
