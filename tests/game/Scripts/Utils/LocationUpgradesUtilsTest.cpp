/*
 * Exercises the catalogue of location decorations: what it holds, which entries may be handed out
 * next, and how far each location has been upgraded. Levels go through an in-memory store, so a
 * test can read back what was written or plant a damaged value and see how it loads. Location NONE
 * is resolved through the canvas on screen, and the current location comes from the season count.
 * Both are shared state, which the fixture puts back around the tests.
 */
#include "Scripts/Utils/LocationUpgradesUtils.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/GameObject.h"
#include "MemoryDataService.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/Tasks/TasksUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using T = LocationUpgradeType;

// The store is declared before the game state because the state takes a reference to it while
// being built. Members are destroyed in reverse order, so the state also goes first.
class LocationUpgradesUtilsTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        // A canvas left by an earlier test would answer lookups made with location NONE, and the
        // absent-canvas test would then find one.
        CanvasUpgradeLocation::ResetForTests();
    }
    void TearDown() override
    {
        CanvasUpgradeLocation::ResetForTests();
        // The season test leaves -1 behind, which maps to no location, so the count goes back to 1
        // before the next test.
        Tasks::TasksUtils::Own().season_count = 1;
        HeadlessAppTest::TearDown();
    }
    GameTests::MemoryDataService _store;
    GameTests::TestGameState state{_store};
};

TEST_F(LocationUpgradesUtilsTest, CataloguesHoldTheirEntriesInOrderWithPricesBonusesAndParents)
{
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::FOREST), 25);
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::VAMPIRE), 23);
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::ASYLUM), 25);
    // A scene without a catalogue counts as 0 levels, while asking for its catalogue gives null.
    // Callers must check for null before they dereference, as the lines below do only for scenes
    // known to have one.
    EXPECT_EQ(LocationUpgradesUtils::GetMaxCountUpgradeLVLs(SCENES_TYPE::HOME), 0);
    EXPECT_EQ(LocationUpgradesUtils::GetLocationUpgrades(SCENES_TYPE::HALL), nullptr);

    const auto& forest = *LocationUpgradesUtils::GetLocationUpgrades(SCENES_TYPE::FOREST);
    EXPECT_EQ(forest.front().Type(), T::WITCH_CROSS);
    EXPECT_DOUBLE_EQ(forest.front().Price(), 1000.0);
    EXPECT_DOUBLE_EQ(forest.front().DamageBonus(), 300.0);
    EXPECT_EQ(forest.back().Type(), T::HOOK);

    const auto& vampire = *LocationUpgradesUtils::GetLocationUpgrades(SCENES_TYPE::VAMPIRE);
    EXPECT_EQ(vampire.back().Type(), T::HAND_FROM_COFFIN);
    EXPECT_DOUBLE_EQ(vampire.back().Price(), 3200.0);
    // The bonus is 200 x 23 = 4600, where 23 is also the number of entries in this catalogue and
    // this is the last of them.
    EXPECT_DOUBLE_EQ(vampire.back().DamageBonus(), 200.0 * 23);
    EXPECT_EQ(vampire.back().ParentUpgrade(), T::COFFIN);

    const LocationUpgrade* hands =
        LocationUpgradesUtils::GetLocationUpgrade(T::DOOR_MONSTER_HANDS, SCENES_TYPE::ASYLUM);
    // A fatal check, because the next lines dereference the pointer.
    ASSERT_NE(hands, nullptr);
    EXPECT_EQ(hands->ParentUpgrade(), T::DOOR_MONSTER_BODY);
    EXPECT_DOUBLE_EQ(hands->DamageBonus(), 100.0 * 24);
    EXPECT_EQ(hands->Location(), SCENES_TYPE::ASYLUM);
}

TEST_F(LocationUpgradesUtilsTest, LevelsAreStoredPerLocationAndOtherScenesAreRefused)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::FOREST), 0);
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::FOREST, 4);
    // The level is kept as a double under a key made from the location, so 4 is stored as 4.0.
    EXPECT_DOUBLE_EQ(_store.doubles.at("Forest_level"), 4.0);
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::FOREST), 4);

    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::HOME, 1);
    EXPECT_EQ(log.Count(Engine::Log::Level::Warning, "Location not found"), 1u);
    // The store still holds just the forest key, so the refused write left nothing behind.
    EXPECT_EQ(_store.doubles.size(), 1u);
    // -1 marks a scene that has no level, which keeps it apart from the 0 of a location not yet
    // upgraded.
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::HOME), -1);

    // Truncated; a damaged value reads as a level, never as undefined behaviour.
    _store.doubles["Asylum_level"] = 2.9;
    // Converting NaN or an out-of-range double straight to an integer is undefined in C++. NaN is
    // therefore expected to read as 0 and 1e300 to stop at the largest int32_t.
    _store.doubles["Vampire_level"] = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::ASYLUM), 2);
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::VAMPIRE), 0);
    _store.doubles["Vampire_level"] = 1e300;
    EXPECT_EQ(LocationUpgradesUtils::GetUpgradeLocationLevel(SCENES_TYPE::VAMPIRE),
              std::numeric_limits<int32_t>::max());
}

TEST_F(LocationUpgradesUtilsTest, CurrentLocationFollowsTheSeason)
{
    // The expected places match seasonCount % 3: 1 is the asylum, 2 the forest, and 0 the vampire
    // location, so both 3 and 0 land there. In C++ -1 % 3 is -1, which matches none of them and
    // gives NONE.
    const struct
    {
        int64_t seasonCount;
        SCENES_TYPE location;
    } cases[] = {{1, SCENES_TYPE::ASYLUM},
                 {2, SCENES_TYPE::FOREST},
                 {3, SCENES_TYPE::VAMPIRE},
                 {0, SCENES_TYPE::VAMPIRE},
                 {-1, SCENES_TYPE::NONE}};
    for (const auto& c : cases)
    {
        Tasks::TasksUtils::Own().season_count = c.seasonCount;
        EXPECT_EQ(LocationUpgradesUtils::GetCurrentLocation(), c.location) << c.seasonCount;
    }
}

TEST_F(LocationUpgradesUtilsTest, ANewDecorationAppearsWhileFewerAreShownThanStepsFinished)
{
    // An object appears when the level is below the finished count and that count does not exceed
    // the catalogue size. With 25 forest entries, 3 of 4 passes, 4 of 4 has nothing new, 26 is
    // past the end, and 24 of 25 is the last step that passes. The NONE rows fit a level of -1 and
    // a size of 0: -1 is below 0, but 1 is over the size.
    const struct
    {
        SCENES_TYPE location;
        int32_t level;
        int64_t finished;
        bool expected;
    } cases[] = {
        {SCENES_TYPE::FOREST, 3, 4, true},   {SCENES_TYPE::FOREST, 4, 4, false}, {SCENES_TYPE::FOREST, 3, 26, false},
        {SCENES_TYPE::FOREST, 24, 25, true}, {SCENES_TYPE::NONE, 0, 0, true},    {SCENES_TYPE::NONE, 0, 1, false},
    };
    for (const auto& c : cases)
    {
        // NONE has no level to store, so its rows run on whatever the lookup gives by default.
        if (c.location != SCENES_TYPE::NONE)
            LocationUpgradesUtils::SetUpgradeLocationLevel(c.location, c.level);
        EXPECT_EQ(LocationUpgradesUtils::IsNeedToShowAppearingObject(c.location, c.finished), c.expected)
            << Engine::EnumName(c.location) << " level " << c.level << " finished " << c.finished;
    }
}

TEST_F(LocationUpgradesUtilsTest, ExtractionTakesEntriesWithoutParentOrWithABoughtOne)
{
    EXPECT_FALSE(LocationUpgradesUtils::AllUpgradesBought(SCENES_TYPE::ASYLUM));
    for (const LocationUpgrade& upgrade : *LocationUpgradesUtils::GetLocationUpgrades(SCENES_TYPE::FOREST))
    {
        // Nothing has been bought yet, so a missing parent is the only way for an entry to
        // qualify.
        EXPECT_EQ(LocationUpgradesUtils::IsAvailableForExtraction(upgrade),
                  upgrade.ParentUpgrade() == LocationUpgradeType::NONE)
            << Engine::EnumName(upgrade.Type());
    }

    auto first = LocationUpgradesUtils::Extract(3, SCENES_TYPE::FOREST);
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first.top()->Type(), T::CAGE);
    // Asking for 0 still yields one entry, so a count of 0 does not mean an empty result.
    EXPECT_EQ(LocationUpgradesUtils::Extract(0, SCENES_TYPE::FOREST).size(), 1u);

    // Buying the cage frees its skull; location NONE reads the canvas on screen.
    LocationUpgradesUtils::GetLocationUpgrade(T::CAGE, SCENES_TYPE::FOREST)->SetIsPurchased(true);
    // The canvas names FOREST, so the calls with NONE below reach the same catalogue in which the
    // cage was just bought.
    LoadTestScene([](Engine::Scene& scene) {
        scene.CreateObject("Canvas").AddComponent<CanvasUpgradeLocation>()._sceneType = SCENES_TYPE::FOREST;
    });
    EXPECT_TRUE(LocationUpgradesUtils::IsPurchased(T::CAGE, SCENES_TYPE::NONE));
    auto next = LocationUpgradesUtils::Extract(5, SCENES_TYPE::NONE);
    ASSERT_EQ(next.size(), 5u);
    EXPECT_EQ(next.top()->Type(), T::COW_SKULL);
}

TEST_F(LocationUpgradesUtilsTest, AbsentEntriesAndAbsentCanvasGiveNothingAndLog)
{
    TestSupport::LogCapture log;
    EXPECT_EQ(LocationUpgradesUtils::GetLocationUpgrade(T::COFFIN, SCENES_TYPE::FOREST), nullptr);
    EXPECT_FALSE(LocationUpgradesUtils::IsPurchased(T::CAGE, SCENES_TYPE::NONE));
    EXPECT_TRUE(LocationUpgradesUtils::Extract(2, SCENES_TYPE::NONE).empty());
    // The count is exact, so the test also fails if one of these lookups starts to log its miss
    // twice.
    EXPECT_EQ(log.Count(Engine::Log::Level::Error, "No decoration"), 2u);
}

TEST_F(LocationUpgradesUtilsTest, UpgradeLocationBroadcasts)
{
    namespace Common = CodeBase::ApplicationLibrary::Common;
    // Listeners left from elsewhere are dropped first, so the broadcast reaches only the one added
    // here.
    Common::Messenger::ResetForTests();
    int count = 0;
    Common::Messenger::AddListener(Common::MessengerKeys::ON_LOCATION_UPGRADED,
                                   Common::Messenger::BroadcastHandler([&count] { ++count; }));
    LocationUpgradesUtils::UpgradeLocation();
    EXPECT_EQ(count, 1);
    // The listener holds a reference to the local count, so it must be gone before this function
    // returns. A later broadcast would otherwise write to a dead variable.
    Common::Messenger::ResetForTests();
}
} // namespace
