// The small configuration assets: the shipped files load, lookups take the first match, absent entries give
// nothing, and out-of-range values are refused with the field named.
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Scripts/Ads/InterstitialSetup.h"
#include "Scripts/LocationUpgrades/UpgradeSpriteContainer.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/Setups/BuildingWindowsConfig.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/FearsSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/PrizesSetup.h"
#include "Scripts/Setups/SettingsLinksSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Setups/UIMiniIconsSetup.h"
#include "Scripts/Setups/UpgradeSpriteContainerSetup.h"
#include "TestSupport.h"

namespace
{
using Dialogs::PrizeType;

// Gives each test a headless application and a way to turn a JSON string into an asset file. Tests
// either load assets, shipped or written here, or fill a setup's lists directly to try its
// lookups.
class ConfigAssetsTest : public TestSupport::HeadlessAppTest
{
protected:
    // The sprite container is reached through static functions, so its state would outlive a test.
    // It is cleared before the base class takes the application down.
    void TearDown() override
    {
        UpgradeSpriteContainer::ResetForTests();
        HeadlessAppTest::TearDown();
    }
    std::filesystem::path Write(const std::string& name, const std::string& text)
    {
        std::filesystem::path file = _dir / name;
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before the path is handed to a loader. Writing the same name again replaces the old
        // content, which the case loops rely on.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(ConfigAssetsTest, ShippedAssetsLoad)
{
    // The capture must exist before the first Load, otherwise a warning from an early asset would
    // not be counted at the end.
    TestSupport::LogCapture log;
    EXPECT_TRUE(Setups::PrizesSetup::Load().loadedFromFile());
    EXPECT_TRUE(Setups::FearsSetup::Load().loadedFromFile());
    EXPECT_TRUE(Setups::UIMiniIconsSetup::Load().loadedFromFile());
    EXPECT_TRUE(Setups::BuildingWindowsConfig::Load().loadedFromFile());
    EXPECT_TRUE(Setups::BuildConfig::Load().loadedFromFile());
    EXPECT_TRUE(InterstitialSetup::Load().loadedFromFile());
    EXPECT_TRUE(Setups::SettingsLinksSetup::Load().loadedFromFile());
    EXPECT_TRUE(UpgradeSpriteContainerSetup::Load().loadedFromFile());
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning), 0u);

    // Every prize the game hands out is listed with an item.
    const auto prizes = Setups::PrizesSetup::Load();
    // Walking the enum instead of a fixed list means a newly added prize type is checked here too.
    // NONE stands for no prize and needs no row.
    for (PrizeType type : Engine::EnumValues<PrizeType>())
    {
        if (type != PrizeType::NONE)
        {
            EXPECT_NE(prizes.GetPrizeEntity(type).EquipmentId, EQUIPMENT::NONE) << Engine::EnumName(type);
        }
    }
}

TEST_F(ConfigAssetsTest, LookupsTakeTheFirstMatchAndAbsentOnesGiveNothing)
{
    Setups::PrizesSetup prizes;
    // Two rows share one type on purpose: the lookup has to return CATCHER_1 from the first.
    prizes._prizeEntities = {{PrizeType::BASIC_CATCHER, EQUIPMENT::CATCHER_1, 10.0},
                             {PrizeType::BASIC_CATCHER, EQUIPMENT::CATCHER_2, 20.0}};
    EXPECT_EQ(prizes.GetPrizeEntity(PrizeType::BASIC_CATCHER).EquipmentId, EQUIPMENT::CATCHER_1);
    // Prizes are returned by value, so an absent type gives a default entity. The icon lookups
    // further down return pointers and give null instead.
    EXPECT_EQ(prizes.GetPrizeEntity(PrizeType::SEASON_3_PRIZE), Setups::PrizeEntity{});

    Setups::UIMiniIconsSetup icons;
    icons.iconsList = {{FAST_UPGRADES::SKILL_FOG, {"cloud"}}, {FAST_UPGRADES::SKILL_FOG, {"other"}}};
    ASSERT_NE(icons.GetIcon(FAST_UPGRADES::SKILL_FOG), nullptr);
    EXPECT_EQ(icons.GetIcon(FAST_UPGRADES::SKILL_FOG)->name, "cloud");
    EXPECT_EQ(icons.GetIcon(FAST_UPGRADES::NONE), nullptr);

    Setups::BuildConfig build;
    build._buildings.resize(3);
    build._buildings[1].BuildingName = BuildingName::BuildingBoosters;
    build._buildings[2].BuildingName = BuildingName::BuildingBoosters;
    // Rows 1 and 2 both match, and the answer is the zero-based position of the first one, not the
    // number of matches, which would be 2.
    EXPECT_EQ(build.GetNumberBuilding(BuildingName::BuildingBoosters), 1);
    EXPECT_EQ(build.GetNumberBuilding(BuildingName::BuildingHallofFame), 0);

    UpgradeSpriteContainerSetup sprites;
    sprites._asylumLocationUpgradeIcons = {{LocationUpgradeType::TV, {"asylum_tv"}}};
    sprites._forestLocationUpgradeIcons = {{LocationUpgradeType::TV, {"forest_tv"}},
                                           {LocationUpgradeType::HOOK, {"hook"}}};
    EXPECT_EQ(sprites.GetLocationUpgradeIcon(LocationUpgradeType::TV), nullptr); // not merged yet
    // Initialize merges the lists of the separate locations into the one that lookups read. TV
    // stands in two of them and the asylum's entry wins over the forest's, while HOOK, listed for
    // the forest alone, is still found.
    sprites.Initialize();
    EXPECT_EQ(sprites.GetLocationUpgradeIcon(LocationUpgradeType::TV)->name, "asylum_tv");
    EXPECT_EQ(sprites.GetLocationUpgradeIcon(LocationUpgradeType::HOOK)->name, "hook");
    EXPECT_EQ(sprites.GetLocationUpgradeIcon(LocationUpgradeType::COFFIN), nullptr);
}

TEST_F(ConfigAssetsTest, OutOfRangeValuesAreRefusedWithTheFieldNamed)
{
    // Each row pairs a file holding one bad value with the field name its error must contain. The
    // values fall on both sides of the range: 1.5 is too high for a chance, -0.1 and -1 are too
    // low.
    const struct
    {
        const char* json;
        const char* field;
    } cases[] = {
        {R"({"chanceBlinkHouseWindows": 1.5})", "chanceBlinkHouseWindows"},
        {R"({"_stepPercents": -0.1})", "_stepPercents"},
        {R"({"countBlink": -1})", "countBlink"},
    };
    for (const auto& c : cases)
    {
        // A fresh object for each case keeps values from an earlier load out of the next one.
        Setups::BuildingWindowsConfig config;
        try
        {
            config.LoadAssetFile(Write("windows.json", c.json));
            // Reached only if the load did not throw, so an accepted bad value fails the test and
            // prints its JSON.
            ADD_FAILURE() << c.json;
        }
        catch (const Engine::ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
    InterstitialSetup interstitial;
    EXPECT_THROW(interstitial.LoadAssetFile(Write("ads.json", R"({"secondsCooldownAfterLastIntestitial": -5})")),
                 Engine::ConfigError);
    // An enum value given by an unknown name is refused with the same error type as a number out
    // of range.
    Setups::BuildConfig build;
    EXPECT_THROW(build.LoadAssetFile(Write("build.json", R"({"_buildings": [{"BuildingName": "Tower"}]})")),
                 Engine::ConfigError);
    // The home base's rates and particle limits: the failing field is the one named.
    const struct
    {
        // Zero is refused for a rate just as a negative number is. In the array case 4 is accepted
        // and -1 is not, so the message must carry the index of the bad element, [1].
        const char* json;
        const char* field;
    } buildCases[] = {
        {R"({"MoneyRate": 0})", "MoneyRate"},
        {R"({"DreamsRate": -2})", "DreamsRate"},
        {R"({"StarsRate": 0})", "StarsRate"},
        {R"({"CountParticleInDarkGround": [4, -1]})", "CountParticleInDarkGround[1]"},
    };
    for (const auto& c : buildCases)
    {
        Setups::BuildConfig config;
        try
        {
            config.LoadAssetFile(Write("build.json", c.json));
            ADD_FAILURE() << c.json;
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string what = error.what();
            EXPECT_NE(what.find(c.field), std::string::npos) << what;
            EXPECT_NE(what.find("build.json"), std::string::npos) << what;
            // The message may not mention a rate other than the failing one. The std::string makes
            // this a comparison of text, not of pointers; in the particle case no rate is the
            // failing field, so none of the three may appear.
            for (const char* other : {"MoneyRate", "DreamsRate", "StarsRate"})
                if (std::string(other) != c.field)
                {
                    EXPECT_EQ(what.find(other), std::string::npos) << what;
                }
        }
    }
}

TEST_F(ConfigAssetsTest, APrizeNamingAnItemNoCatalogueHoldsIsRefusedWithItsRowNamed)
{
    // Validate is a separate step after loading because it needs the three equipment catalogues,
    // which a prize file alone cannot supply.
    const auto staffs = Setups::StaffsSetup::Load();
    const auto necklaces = Setups::NecklaceSetup::Load();
    const auto catchers = Setups::CatcherSetup::Load();
    // The shipped prizes all name catalogued items.
    EXPECT_NO_THROW(Setups::PrizesSetup::Load().Validate(staffs, necklaces, catchers));

    Setups::PrizesSetup prizes;
    // Loading succeeds, since NONE is a valid equipment name; it takes the catalogues to refuse
    // it. Row 0 names a catalogued necklace and passes, so the error must point at row 1.
    prizes.LoadAssetFile(Write("prizes.json", R"({"_prizeEntities": [
        {"Type": "BASIC_NECKLACE", "EquipmentId": "NECKLACE_1", "CompensationPrice": 10},
        {"Type": "BASIC_CATCHER", "EquipmentId": "NONE", "CompensationPrice": 20}]})"));
    try
    {
        prizes.Validate(staffs, necklaces, catchers);
        ADD_FAILURE() << "an uncatalogued prize item was accepted";
    }
    catch (const Engine::ConfigError& error)
    {
        const std::string what = error.what();
        // The message gives the setup's own asset path, even though this data was read from a
        // temporary file.
        EXPECT_NE(what.find(Setups::PrizesSetup::AssetPath), std::string::npos) << what;
        EXPECT_NE(what.find("_prizeEntities[1].EquipmentId"), std::string::npos) << what;
    }
}

TEST_F(ConfigAssetsTest, FearsAreCopiedFromRegisteredTemplatesMirroredAndAnimated)
{
    LoadTestScene([](Engine::Scene&) {});
    Setups::FearsSetup setup;
    // The lists hold template names, and a name must match a registered template exactly. With one
    // entry in each list a random pick has a single possible outcome.
    setup._fears = {{"Bubble"}};
    setup._fearedDreams = {{"Dream"}};
    setup.RegisterTemplate({"Bubble", [](Engine::GameObject& root) { root.AddComponent<Fear>(); }});
    setup.RegisterTemplate({"Dream", [](Engine::GameObject& root) { root.AddComponent<FearedDream>(); }});

    // Mirroring is done by a negative x scale, so the object stays at x = 2 while its scale
    // becomes -1. With the remaining arguments left out, the recorded animation has no
    // self-destruction and a lifetime constraint of -1.
    Fear* fear = setup.InstantiateFear(Engine::Vector3{2.0f, 3.0f, 0.0f}, Fear::AnimationType::AWAKE, true);
    ASSERT_NE(fear, nullptr);
    EXPECT_TRUE(fear->isFlipped);
    EXPECT_FLOAT_EQ(fear->transform().localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(fear->transform().position().x, 2.0f);
    EXPECT_EQ(fear->lastAnimation().type, Fear::AnimationType::AWAKE);
    EXPECT_FALSE(fear->lastAnimation().selfDestroy);
    EXPECT_FLOAT_EQ(fear->lastAnimation().lifetimeConstraint, -1.0f);

    // A feared dream is not given an animation type and plays IDLE. The time scale and the
    // self-destruction flag must reach the animation unchanged.
    FearedDream* dream = setup.InstantiateFearedDream(Engine::Vector3{}, false, 0.5f, true, 5.0f);
    ASSERT_NE(dream, nullptr);
    EXPECT_FALSE(dream->isFlipped);
    EXPECT_FLOAT_EQ(dream->transform().localScale().x, 1.0f);
    EXPECT_EQ(dream->lastAnimation().type, Fear::AnimationType::IDLE);
    EXPECT_FLOAT_EQ(dream->lastAnimation().timeScale, 0.5f);
    EXPECT_TRUE(dream->lastAnimation().selfDestroy);
}

TEST_F(ConfigAssetsTest, EmptyFearListsAndUnknownTemplatesGiveNothingAndLog)
{
    LoadTestScene([](Engine::Scene&) {});
    TestSupport::LogCapture log;
    Setups::FearsSetup setup;
    EXPECT_EQ(setup.GetRandomFear(), nullptr);
    EXPECT_EQ(setup.InstantiateFearedDreamTest(), nullptr);
    // The list now has an entry, but no template was registered under that name. This is a
    // different failure from the empty list, with the same null result.
    setup._fears = {{"Missing"}};
    EXPECT_EQ(setup.InstantiateFear(Engine::Vector3{}, Fear::AnimationType::IDLE, false), nullptr);
    // One error for each of the three failed calls above: two empty lists and one unknown
    // template.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "[FearsSetup]"), 3u);
}

TEST_F(ConfigAssetsTest, TheSpriteContainerAnswersWhileItsSceneLives)
{
    // The setup is shared between the test and the container, and the scene callback captures its
    // own copy of the pointer.
    auto setup = std::make_shared<UpgradeSpriteContainerSetup>();
    setup->_basicBackground = {"ui_panel"};
    setup->_vampireLocationUpgradeIcons = {{LocationUpgradeType::CLOCK, {"clock"}}};
    LoadTestScene([setup](Engine::Scene& scene) {
        scene.CreateObject("Sprites").AddComponent<UpgradeSpriteContainer>().SetSetup(setup);
    });
    ASSERT_NE(UpgradeSpriteContainer::GetUpgradeBasicBackground(), nullptr);
    EXPECT_EQ(UpgradeSpriteContainer::GetUpgradeBasicBackground()->name, "ui_panel");
    // The test does not call Initialize on the setup itself. The icon is found all the same, so
    // the container must have had the lists merged before this lookup.
    EXPECT_EQ(UpgradeSpriteContainer::GetLocationUpgradeIcon(LocationUpgradeType::CLOCK)->name, "clock");

    // Loading another scene ends the first one and the container in it. The static lookups must
    // then give null, not an icon from the setup that the test still holds.
    LoadTestScene([](Engine::Scene&) {}, "Other");
    EXPECT_EQ(UpgradeSpriteContainer::instance(), nullptr);
    EXPECT_EQ(UpgradeSpriteContainer::GetLocationUpgradeIcon(LocationUpgradeType::CLOCK), nullptr);
}
} // namespace
