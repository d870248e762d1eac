// The building spots of the home location (in the test scene of three spots): stored states, the
// construction timer across restarts, the conditions of construction, the information panel's one button,
// and the scaler of the interface.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "ApplicationLibrary/Common/Messenger.h"
#include "BuildingSpotsScene.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Localization.h"
#include "Engine/Scene.h"
#include "Engine/ServiceRegistry.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotTimer.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotView.h"
#include "Scripts/PlayerMainLocation/Entities/Buildings/PlayerBuilding.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/PlayerMainLocation/UI/BuildingConditionUI.h"
#include "Scripts/PlayerMainLocation/UI/BuildingInfoPanel.h"
#include "Scripts/PlayerMainLocation/UI/InfoPanelController.h"
#include "Scripts/PlayerMainLocation/UI/UiScalerByCameraOrthographicSize.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using namespace PlayerMainLocation::Entities;
namespace Buildings = PlayerMainLocation::Entities::Buildings;
namespace UI = PlayerMainLocation::UI;
using Buildings::ConstructCondition;
using Buildings::ConstructConditionType;
using Buildings::PlayerBuildingType;
using Utils::ResourcesUtils;
using Utils::ResourceType;

// Drives the building spots of the home base through a small test scene held on an in-memory
// store. A test first writes stored states, balances or a config, then opens the scene, makes a
// spot active and clicks the panel's button, and finally reads the spot, its view and the store.
// That order matters, because stored states and a replaced config have to be in place before the
// scene is built. Shared statics are reset around the tests. The timer's text, the interface scale
// and the loading of the config are checked on their own, without a scene.
class BuildingSpotsTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // Analytics and the messenger are reached through static calls, so what an earlier test
        // left in them would leak into this one.
        AnalyticsHelper::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
        GameTests::SetSpotsConfig(nullptr);
    }
    void TearDown() override
    {
        // Drops the config a test may have put in place, so that the next scene is not built from
        // it.
        GameTests::SetSpotsConfig(nullptr);
        HeadlessAppTest::TearDown();
    }
    void Open()
    {
        // The scene is built from what the store and the spots config hold at this moment. The one
        // frame after it lets the new objects update once before a test looks at them.
        LoadTestScene(GameTests::BuildBuildingSpotsScene, "BuildingSpots");
        app().RunFrame();
    }
    PlayerMainBaseController& Base()
    {
        // Looked up again on each call, so no reference to an earlier scene is kept. The scene
        // must be open, as the result is dereferenced at once.
        return *app().scenes().activeScene()->FindComponent<PlayerMainBaseController>();
    }
    // The type must be one of the scene's spots, since the pointer is dereferenced unchecked.
    BuildingSpot& Spot(PlayerBuildingType type) { return *Base().GetBuildingSpot(type); }
    UI::BuildingInfoPanel& Panel()
    {
        // Passing true includes inactive objects: the panel is switched off while no spot is
        // active, and the tests still ask for it then.
        return *app().scenes().activeScene()->FindComponents<UI::BuildingInfoPanel>(true).front();
    }
    /// Makes the spot active as a later decision on taps will, and shows its panel.
    void Activate(PlayerBuildingType type) { Base().SetCurrentActiveSpot(&Spot(type)); }
    // Goes through the button itself, so the test takes the same path as a player's tap.
    void Press() { Panel()._constructButton->Click(); }
    static std::string Key(const char* prefix, PlayerBuildingType type)
    {
        // Each building type gets its own entry under a shared prefix: the state and the end time
        // of MainGenerator differ in their prefix, and two spots differ in the type's name.
        return prefix + std::string(Engine::EnumName(type));
    }

    // Must stay declared above the game state, which takes a reference to it: members are built in
    // order of declaration and destroyed in reverse.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

TEST_F(BuildingSpotsTest, AConstructionWhoseEndPassedWhileClosedIsConstructedAtOnce)
{
    // Stored numbers stand for states: 1 is converted land, 2 a construction under way and 3 a
    // finished building.
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator), 2);
    // The entry holds the moment of the end in UTC ticks, not a remaining span. At ten million
    // ticks a second, this end lies one second in the past.
    store.SetLong(Key(BuildingSpotTimer::BuildingSpotRemainTimeKey, PlayerBuildingType::MainGenerator),
                  Engine::Clock::UtcNowTicks() - 10'000'000);
    Open();
    app().Step(0.1);
    auto& spot = Spot(PlayerBuildingType::MainGenerator);
    EXPECT_EQ(spot.CurrentSpotState(), BuildingSpotState::Constructed);
    // The finished state is written back as 3, so the next start reads a finished building and not
    // an expired timer.
    EXPECT_EQ(store.GetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator)), 3);
    // The view has to follow the state: the new building is shown and the timer is put away.
    EXPECT_TRUE(spot._buildingSpotView->_newBuilding->gameObject().activeSelf());
    EXPECT_FALSE(spot._buildingSpotView->_buildingSpotTimer->gameObject().activeSelf());
}

TEST_F(BuildingSpotsTest, StoredStatesReadBackAndAnUnchangedStateWritesNothing)
{
    // The three spots cover three kinds of input: Type0 a valid state, Type1 a number outside the
    // states, and the generator no entry at all.
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::Type0), 1);
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::Type1), 7);
    Open();
    EXPECT_EQ(Spot(PlayerBuildingType::Type0).CurrentSpotState(), BuildingSpotState::ConvertedLand);
    EXPECT_TRUE(Spot(PlayerBuildingType::Type0)._buildingSpotView->_constructionArea->gameObject().activeSelf());
    EXPECT_EQ(Spot(PlayerBuildingType::Type1).CurrentSpotState(), BuildingSpotState::Default) << "7 is no state";
    auto& fresh = Spot(PlayerBuildingType::MainGenerator);
    EXPECT_TRUE(fresh._buildingSpotView->_oldBuilding->gameObject().activeSelf());
    // The fresh spot is already in the default state, so setting it again is no change and must
    // not create an entry.
    fresh.SetStateData(BuildingSpotState::Default);
    EXPECT_FALSE(store.HasLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator)));
    // A real change is stored at once, without leaving the scene.
    fresh.SetStateData(BuildingSpotState::ConvertedLand);
    EXPECT_EQ(store.GetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator)), 1);
}

TEST_F(BuildingSpotsTest, ConditionsCountWholeBalancesAndLinkedBuildingsOfTheScene)
{
    Open();
    struct Case
    {
        // The fields of a condition are given in the order type, linked building, amount and
        // resource. The ones a type does not use still need a value.
        ConstructCondition condition;
        bool met;
    };
    // Fractions sit just under a whole number on purpose. 99.9 stars count as 99, so a condition
    // of 100 fails and one of 99 holds; rounding to the nearest would let both pass.
    ResourcesUtils::SetStars(99.9);
    ResourcesUtils::SetMoney(120.7);
    // Row 3, the condition linked to the generator, is used again by its index below, so new rows
    // belong after it. A link to no building and a condition of type None both count as unmet.
    const Case cases[] = {
        {{ConstructConditionType::Resource, PlayerBuildingType::None, 100, ResourceType::STARS}, false},
        {{ConstructConditionType::Resource, PlayerBuildingType::None, 99, ResourceType::STARS}, true},
        {{ConstructConditionType::Resource, PlayerBuildingType::None, 100, ResourceType::MONEY}, true},
        {{ConstructConditionType::LinkedBuilding, PlayerBuildingType::MainGenerator, 0, ResourceType::MONEY}, false},
        {{ConstructConditionType::LinkedBuilding, PlayerBuildingType::None, 0, ResourceType::MONEY}, false},
        {{ConstructConditionType::None, PlayerBuildingType::None, 0, ResourceType::MONEY}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.condition.IsConditionDone(), c.met)
            << Engine::EnumName(c.condition.ConditionType) << " " << c.condition.ResourceValue;
    // The generator becomes constructed after all the rows were judged, which is why row 3 could
    // be false above.
    Spot(PlayerBuildingType::MainGenerator).SetState(BuildingSpotState::Constructed, false);
    // The same condition object now gives another answer, so it looks at the scene on each call
    // and keeps no earlier result.
    EXPECT_TRUE(cases[3].condition.IsConditionDone()) << "the generator stands now";
}

TEST_F(BuildingSpotsTest, ConstructShowsTheBalanceAgainstThePriceAndPaysItOnce)
{
    // The panel shows 120 of this balance, while the payment is taken from the full 120.7.
    ResourcesUtils::SetMoney(120.7);
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator), 1);
    Open();
    Activate(PlayerBuildingType::MainGenerator);
    auto& panel = Panel();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    // Asserted, not expected, because the lines below index the first row.
    ASSERT_EQ(panel.conditions().size(), 1u);
    EXPECT_EQ(panel.conditions()[0]->_descr->text(), "120/100");
    EXPECT_TRUE(panel.conditions()[0]->_doneImage->gameObject().activeSelf());
    EXPECT_TRUE(panel._constructButton->interactable());
    Press();
    // 120.7 less the price of 100 leaves 20.7: the fraction survives, though the panel does not
    // show it.
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 20.7);
    EXPECT_EQ(Spot(PlayerBuildingType::MainGenerator).CurrentSpotState(), BuildingSpotState::ConstructionProcess);
    // Starting the construction also releases the active spot, and the panel closes with it.
    EXPECT_EQ(Base().CurrentActiveSpot(), nullptr);
    EXPECT_FALSE(panel.gameObject().activeSelf());
    // The end time is stored as soon as the construction starts, so that it can end while the game
    // is closed. Its exact value depends on the clock, hence the comparison with zero.
    EXPECT_NE(store.GetLong(Key(BuildingSpotTimer::BuildingSpotRemainTimeKey, PlayerBuildingType::MainGenerator)), 0);
}

TEST_F(BuildingSpotsTest, AConditionLostBeforeTheClickPaysNothingAndStartsNothing)
{
    // Money is plentiful, so the stars alone decide the outcome.
    ResourcesUtils::SetMoney(500.0);
    ResourcesUtils::SetStars(50.0);
    // With the generator stored as constructed, a condition linked to it holds from the start.
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator), 3);
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::Type0), 1);
    Open();
    Activate(PlayerBuildingType::Type0);
    // Shows that 50 stars are enough. Without this check the refusal below could come from a
    // condition that was unmet all along.
    ASSERT_TRUE(Panel()._constructButton->interactable());
    // The stars go elsewhere while the panel is open; the money condition of another building is untouched.
    ResourcesUtils::SetStars(4.0);
    // The conditions held when the panel was opened, so the click may not rely on what was found
    // then.
    Press();
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetResourceCount(ResourceType::STARS), 4.0);
    EXPECT_EQ(Spot(PlayerBuildingType::Type0).CurrentSpotState(), BuildingSpotState::ConvertedLand);
    // After the refused click the button is disabled as well, so the panel agrees with the balance
    // of 4 stars.
    EXPECT_FALSE(Panel()._constructButton->interactable());
}

TEST_F(BuildingSpotsTest, ConvertAfterAConvertedSpotWasShownPaysNothing)
{
    ResourcesUtils::SetMoney(500.0);
    // The generator's spot is converted land and brings one priced row into the panel; Type1 has
    // no entry and still has to be converted.
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator), 1);
    Open();
    Activate(PlayerBuildingType::MainGenerator);
    ASSERT_EQ(Panel().conditions().size(), 1u);
    // Closing through the camera leaves the panel object alive, so the next spot is shown by the
    // same panel.
    Base().UnfocusCamera();
    EXPECT_FALSE(Panel().gameObject().activeSelf());
    Activate(PlayerBuildingType::Type1);
    // The generator's row must be gone. If it stayed, converting Type1 could charge 100 and leave
    // 400.
    EXPECT_TRUE(Panel().conditions().empty());
    EXPECT_EQ(Panel()._constructButtonText->text(),
              Engine::Localization::Translate(UI::BuildingInfoPanel::ConvertTerm));
    Press();
    // Converting land is free, so the balance stays at 500.
    EXPECT_DOUBLE_EQ(ResourcesUtils::GetMoney(), 500.0);
    EXPECT_EQ(Spot(PlayerBuildingType::Type1).CurrentSpotState(), BuildingSpotState::ConvertedLand);
    // The blight dissolves in, then the construction area shows.
    auto& view = *Spot(PlayerBuildingType::Type1)._buildingSpotView;
    // The state changes with the click, but the view lags behind: the old building stays visible
    // while the dissolve runs.
    EXPECT_TRUE(view._oldBuilding->gameObject().activeSelf());
    // Long enough for the dissolve to end, after which the two views have changed places.
    app().Step(1.1);
    EXPECT_TRUE(view._constructionArea->gameObject().activeSelf());
    EXPECT_FALSE(view._oldBuilding->gameObject().activeSelf());
}

TEST_F(BuildingSpotsTest, ANoneRowKeepsItsTextAndHoldsTheButton)
{
    // Works on a private copy of the loaded config, so the edits below cannot reach another test.
    auto config = std::make_shared<Buildings::PlayerBuildingsConfig>(Buildings::PlayerBuildingsConfig::Load());
    // Type1 is left with a single default condition, whose type is None, and the generator with no
    // condition at all. The two look alike but must act differently.
    for (auto& entry : config->_buildingConfigs)
        if (entry.BuildingType == PlayerBuildingType::Type1)
            entry.ConstructConditions = {ConstructCondition{}};
        else if (entry.BuildingType == PlayerBuildingType::MainGenerator)
            entry.ConstructConditions.clear();
    // Has to come before the scene is opened, since the spots are set up from the config while it
    // is built.
    GameTests::SetSpotsConfig(config);
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::Type1), 1);
    store.SetLong(Key(BuildingSpot::SpotStateKey, PlayerBuildingType::MainGenerator), 1);
    Open();
    Activate(PlayerBuildingType::Type1);
    ASSERT_EQ(Panel().conditions().size(), 1u);
    EXPECT_EQ(Panel().conditions()[0]->_descr->text(), "-") << "the template's text";
    // A row of type None has no resource and no building to picture, so its icon stays without a
    // sprite.
    EXPECT_TRUE(Panel().conditions()[0]->_icon->sprite().empty());
    // A None condition counts as unmet, so one such row is enough to keep the button disabled.
    EXPECT_FALSE(Panel()._constructButton->interactable());
    Base().UnfocusCamera();
    // No conditions at all: no rows, the button enabled.
    Activate(PlayerBuildingType::MainGenerator);
    EXPECT_TRUE(Panel().conditions().empty());
    EXPECT_TRUE(Panel()._constructButton->interactable());
}

TEST_F(BuildingSpotsTest, TheTimerShowsHoursMinutesAndSecondsWithoutDays)
{
    // 90,061 seconds are one day, one hour, one minute and one second. The day is dropped and
    // 01:01:01 remains.
    EXPECT_EQ(BuildingSpotTimer::FormatRemaining(90'061LL * 10'000'000), "01:01:01");
    // One tick short of six seconds shows as five: the rest of a second is cut off, not rounded.
    EXPECT_EQ(BuildingSpotTimer::FormatRemaining(59'999'999), "00:00:05");
    EXPECT_EQ(BuildingSpotTimer::FormatRemaining(0), "00:00:00");
}

TEST_F(BuildingSpotsTest, TheScalerHalvesAtTheClosestZoom)
{
    struct Case
    {
        // The order is the current camera size, the closest size, the default size and the
        // expected scale.
        float size, min, def, expected;
    };
    // The scale runs in a straight line from half at the closest size to full at the default. Size
    // 6.75 lies halfway between 4.5 and 9, which gives 0.75. Sizes 2 and 12 are held to the ends,
    // and an empty range, with both ends at 5, gives 0.5 instead of a division by zero.
    const Case cases[] = {{9.0f, 4.5f, 9.0f, 1.0f}, {4.5f, 4.5f, 9.0f, 0.5f},  {6.75f, 4.5f, 9.0f, 0.75f},
                          {2.0f, 4.5f, 9.0f, 0.5f}, {12.0f, 4.5f, 9.0f, 1.0f}, {5.0f, 5.0f, 5.0f, 0.5f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(UI::UiScalerByCameraOrthographicSize::ScaleFor(1.0f, c.size, c.min, c.def), c.expected)
            << c.size;
    // The result is a factor on the base scale: 2.0 at the closest zoom is halved to 1.0.
    EXPECT_FLOAT_EQ(UI::UiScalerByCameraOrthographicSize::ScaleFor(2.0f, 4.5f, 4.5f, 9.0f), 1.0f);
}

TEST(PlayerBuildingsConfigTest, BadEntriesAreErrorsNamingTheField)
{
    TestSupport::TempDir dir;
    // Each text is paired with the field its error must name: a negative time, an unknown
    // building, a missing building and an unknown resource inside a nested condition.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"_buildingConfigs": [{"BuildingType": "Type0", "ConstructTimeSeconds": -5}]})", "ConstructTimeSeconds"},
        {R"({"_buildingConfigs": [{"BuildingType": "Palace"}]})", "BuildingType"},
        {R"({"_buildingConfigs": [{"ConstructTimeSeconds": 5}]})", "BuildingType"},
        {R"({"_buildingConfigs": [{"BuildingType": "Type0", "ConstructConditions": [{"ResourceType": "GOLD"}]}]})",
         "ResourceType"}};
    for (const auto& [json, field] : cases)
    {
        {
            // The inner block closes the stream, which flushes the text to disk before the loader
            // opens the file.
            std::ofstream out(dir / "PlayerBuildingsConfig.json");
            out << json;
        }
        Buildings::PlayerBuildingsConfig config;
        try
        {
            config.LoadAssetFile(dir / "PlayerBuildingsConfig.json", "PlayerBuildingsConfig.json");
            // Reached only when loading did not throw, so a bad text that is accepted fails the
            // test.
            ADD_FAILURE() << json << " was accepted";
        }
        catch (const Engine::ConfigError& error)
        {
            EXPECT_NE(std::string(error.what()).find(field), std::string::npos) << error.what();
            // Both the field and the file have to appear in the message, so that whoever edits the
            // config can find the place.
            EXPECT_NE(std::string(error.what()).find("PlayerBuildingsConfig.json"), std::string::npos);
        }
    }
    // The shipped file has to pass the same checks, or the cases above could succeed with a loader
    // that refuses everything.
    const auto shipped = Buildings::PlayerBuildingsConfig::Load();
    ASSERT_EQ(shipped._buildingConfigs.size(), 3u);
    EXPECT_NE(shipped.GetBuildingConfig(PlayerBuildingType::Type1), nullptr);
    // An unknown type gives a null pointer here and no exception, so callers must test the result.
    EXPECT_EQ(shipped.GetBuildingConfig(PlayerBuildingType::None), nullptr);
}

TEST_F(BuildingSpotsTest, ASpotWhoseTypeHasNoEntryFailsAtBuild)
{
    auto config = std::make_shared<Buildings::PlayerBuildingsConfig>(Buildings::PlayerBuildingsConfig::Load());
    // Removes one entry while the scene still has a spot of that type.
    std::erase_if(config->_buildingConfigs,
                  [](const auto& entry) { return entry.BuildingType == PlayerBuildingType::Type1; });
    GameTests::SetSpotsConfig(config);
    // Must exist before the scene is opened, because the message is logged during the build.
    TestSupport::LogCapture log;
    Open();
    // The failure is observed through the log, and the message names the type so that the missing
    // entry can be found.
    EXPECT_TRUE(log.Contains("no entry for the building type Type1"));
}
} // namespace
