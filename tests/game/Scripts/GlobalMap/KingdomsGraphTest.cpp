// The world-map graph on recording views: completion, opening, capture, the boss, repairs and refusals.
#include <gtest/gtest.h>

#include "MapGraphFixture.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"

namespace
{
using GameTests::MapGraphFixture;
using NodeState = GlobalMap::NodeState;

// Completing (0, 0) opens kingdom 0 because BuildGraph makes the kingdom itself that city's child.
// The stored numbers read 0 for locked, 1 for opened and 2 for completed.
TEST_F(MapGraphFixture, FirstCompletionOpensKingdomZeroOnceAndItsPreOpenedCity)
{
    BuildGraph({5, 6});
    DestroyCity(0, 0);

    ASSERT_TRUE(controller->SetLastCompletedCity());
    // Kingdom 0 is opened here but shows nothing until its own Init.
    EXPECT_EQ(kingdomViews[0]->appearings, 0);
    // Runs after SetLastCompletedCity, so the appearing starts from the states that call has
    // already applied.
    controller->InitGlobalMapKingdoms();

    EXPECT_EQ(kingdomViews[0]->appearings, 1);
    EXPECT_EQ(Stored(0, 0), 2);
    EXPECT_EQ(StoredKingdom(0), 1);
    // (0, 1) is opened by the pre-opened callback that the fake kingdom view calls during the
    // appearing, not by a link from (0, 0).
    EXPECT_EQ(Stored(0, 1), 1);
    EXPECT_EQ(City(0, 1).CurrentState(), NodeState::OPENED);
    // (0, 2) is the child of (0, 1), which is open but not completed, so it stays locked.
    EXPECT_EQ(Stored(0, 2), 0);
    EXPECT_EQ(StoredKingdom(1), 0);
    EXPECT_EQ(City(1, 0).CurrentState(), NodeState::LOCKED);
    // Every city of the kingdom lifts its fog once the appearing is over; the completed city drew its change.
    for (auto* view : cityViews[0])
        EXPECT_EQ(view->fogLifts, 1);
    EXPECT_EQ(cityViews[1][0]->fogLifts, 0);
    // The size check has to stop the test here, since front() on an empty vector is undefined.
    ASSERT_FALSE(cityViews[0][0]->updates.empty());
    EXPECT_TRUE(cityViews[0][0]->updates.front());

    // The next load applies nothing again and plays no appearing.
    BuildGraph({5, 6});
    // The store outlives BuildGraph while the views are new, so the counters below start at zero
    // and cover the second load alone.
    EXPECT_FALSE(controller->SetLastCompletedCity());
    controller->InitGlobalMapKingdoms();
    EXPECT_EQ(kingdomViews[0]->appearings, 0);
    EXPECT_EQ(City(0, 1).CurrentState(), NodeState::OPENED);
}

// With five cities the links run 1 to 2 to 3. City 4 is the boss and has no parent city, so
// completing (0, 1) may open (0, 2) and nothing further.
TEST_F(MapGraphFixture, CompletingAnOrdinaryCityOpensTheNextOne)
{
    BuildGraph({5});
    // The stored states describe a map already in play: kingdom 0 open, (0, 0) won and (0, 1) the
    // city being fought.
    StoreKingdom(0, NodeState::OPENED);
    StoreCity(0, 0, NodeState::COMPLETED);
    StoreCity(0, 1, NodeState::OPENED);
    DestroyCity(0, 1);
    ASSERT_TRUE(controller->SetLastCompletedCity());
    controller->InitGlobalMapKingdoms();
    EXPECT_EQ(Stored(0, 1), 2);
    EXPECT_EQ(Stored(0, 2), 1);
    EXPECT_TRUE(cityViews[0][2]->updates.front()) << "a city opened by its parent plays its opening";
    EXPECT_EQ(Stored(0, 4), 0) << "the boss waits for every other city";
}

// No city links to the boss, so the initialisation itself must notice that each other city is
// completed and open it. The mark is the true flag passed to UpdateView.
TEST_F(MapGraphFixture, BossOpensWithItsMarkOnlyTheFirstTime)
{
    BuildGraph({3});
    StoreKingdom(0, NodeState::OPENED);
    StoreCity(0, 0, NodeState::COMPLETED);
    StoreCity(0, 1, NodeState::COMPLETED);
    controller->InitGlobalMapKingdoms();
    EXPECT_EQ(Stored(0, 2), 1);
    ASSERT_FALSE(cityViews[0][2]->updates.empty());
    // The last draw is the one tested, so earlier unmarked draws are allowed before the boss
    // opens.
    EXPECT_TRUE(cityViews[0][2]->updates.back());

    // The second build reads the boss as opened from the store, so this load has nothing new to
    // mark.
    BuildGraph({3});
    controller->InitGlobalMapKingdoms();
    EXPECT_EQ(City(0, 2).CurrentState(), NodeState::OPENED);
    for (bool marked : cityViews[0][2]->updates)
        EXPECT_FALSE(marked);
}

// Winning the boss (0, 2) completes the last city of kingdom 0. That captures the kingdom, which
// opens its child, kingdom 1, and there the pre-opened (1, 0) opens while (1, 1) still waits for
// its parent.
TEST_F(MapGraphFixture, CaptureCompletesKingdomZeroAndOpensKingdomOne)
{
    BuildGraph({3, 4});
    StoreKingdom(0, NodeState::OPENED);
    StoreCity(0, 0, NodeState::COMPLETED);
    StoreCity(0, 1, NodeState::COMPLETED);
    StoreCity(0, 2, NodeState::OPENED);
    DestroyCity(0, 2);
    ASSERT_TRUE(controller->SetLastCompletedCity());
    controller->InitGlobalMapKingdoms();

    ASSERT_FALSE(kingdomViews[0]->lands.empty());
    // The first land drawing must already be the animated capture; a plain drawing before it would
    // fail here.
    EXPECT_TRUE(kingdomViews[0]->lands.front().captured);
    EXPECT_TRUE(kingdomViews[0]->lands.front().animated);
    EXPECT_EQ(StoredKingdom(0), 2);
    EXPECT_EQ(StoredKingdom(1), 1);
    EXPECT_EQ(kingdomViews[1]->appearings, 1);
    EXPECT_EQ(Stored(1, 0), 1);
    EXPECT_EQ(Stored(1, 1), 0);
}

// A kingdom without cities has nothing to wait for, so Init alone takes it from no stored state to
// completed (2).
TEST_F(MapGraphFixture, EmptyKingdomIsCapturedOnItsFirstUpdate)
{
    BuildGraph({2, 0});
    // Init is called on the node directly, so kingdom 0 and the controller's own pass play no part
    // in the result.
    controller->GetKingdomNode(1)->Init();
    ASSERT_EQ(kingdomViews[1]->lands.size(), 2u);
    EXPECT_TRUE(kingdomViews[1]->lands[0].animated);
    EXPECT_EQ(StoredKingdom(1), 2);
}

// Each case begins with (0, 0) properly destroyed and then spoils one condition, so a refusal can
// be put down to that condition.
TEST_F(MapGraphFixture, LastCompletedCityIsRefused)
{
    struct Case
    {
        const char* name;
        std::function<void(MapGraphFixture&)> arrange;
    };
    // The current city (1, 0) has the same city id as (0, 0), so that case passes only if the
    // kingdom ids are compared too.
    const Case cases[] = {
        {"no last completed city", [](MapGraphFixture&) { Utils::GlobalMapUtils::SetLastCompletedCity(nullptr); }},
        {"another current city",
         [](MapGraphFixture&) { Utils::CitiesUtils::SetCurrentCity(Utils::GlobalMapUtils::GetGlobalMapCity(0, 1)); }},
        {"current city of another kingdom",
         [](MapGraphFixture&) { Utils::CitiesUtils::SetCurrentCity(Utils::GlobalMapUtils::GetGlobalMapCity(1, 0)); }},
        {"not completed", [](MapGraphFixture&) { Utils::CitiesUtils::CurrentCity()->DestroyByPlayerTime = 0; }},
        {"already completed", [](MapGraphFixture& f) { f.StoreCity(0, 0, NodeState::COMPLETED); }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the states an earlier case stored, so that each case starts from an empty map.
        store.longs.clear();
        BuildGraph({2, 2});
        DestroyCity(0, 0);
        // Must follow DestroyCity, which would otherwise overwrite the current and last completed
        // cities set by the case.
        c.arrange(*this);
        // Kingdom 0 is watched because accepting (0, 0) would open it.
        const int64_t before = StoredKingdom(0);
        EXPECT_FALSE(controller->SetLastCompletedCity());
        EXPECT_EQ(StoredKingdom(0), before);
    }
}

// The store holds an opened kingdom whose pre-opened city (0, 1) was never opened. Initialisation
// repairs that city and leaves (0, 0), which is not pre-opened, at 0.
TEST_F(MapGraphFixture, VerifyOpensALockedPreOpenedCityOfAnOpenedKingdom)
{
    BuildGraph({3});
    StoreKingdom(0, NodeState::OPENED);
    TestSupport::LogCapture log;
    controller->InitGlobalMapKingdoms();
    EXPECT_TRUE(log.Contains("LOCKED PRE OPENED LEVEL WHILE OPENED KINGDOM, SETTING FORCE OPENED"));
    EXPECT_EQ(Stored(0, 1), 1);
    EXPECT_EQ(Stored(0, 0), 0);
}

// Completing (0, 1) tries to open its child (0, 2), which is already completed; writing 1 over the
// stored 2 would lose the win.
TEST_F(MapGraphFixture, OpeningNeverLowersACompletion)
{
    BuildGraph({5});
    StoreKingdom(0, NodeState::OPENED);
    StoreCity(0, 0, NodeState::COMPLETED);
    StoreCity(0, 1, NodeState::OPENED);
    StoreCity(0, 2, NodeState::COMPLETED); // already won through another way
    DestroyCity(0, 1);
    ASSERT_TRUE(controller->SetLastCompletedCity());
    EXPECT_EQ(Stored(0, 2), 2);
    // A pre-opened callback on a completed city keeps it completed too.
    City(0, 1).SetCurrentState(NodeState::OPENED, true);
    EXPECT_EQ(Stored(0, 1), 2);
}

TEST_F(MapGraphFixture, InitRaisesStateInitializedOnceAndReadsABadStateAsLocked)
{
    BuildGraph({2});
    StoreKingdom(0, NodeState::OPENED);
    // 7 lies outside the states 0 to 2.
    store.SetLong("IsCityNodeOpened_0_0", 7);
    std::vector<NodeState> raised;
    // Subscribed before the initialisation, as a state raised earlier would be missed. The
    // delegate holds a reference to the local vector.
    City(0, 0).StateInitialized.Add(Engine::Delegate<void(NodeState)>([&](NodeState s) { raised.push_back(s); }));
    TestSupport::LogCapture log;
    controller->InitGlobalMapKingdoms();
    ASSERT_EQ(raised.size(), 1u);
    EXPECT_EQ(raised[0], NodeState::LOCKED);
    EXPECT_TRUE(log.Contains("IsCityNodeOpened_0_0"));
    EXPECT_EQ(store.GetLong("IsCityNodeOpened_0_0"), 7) << "the bad value stays until the node changes";
}
} // namespace
