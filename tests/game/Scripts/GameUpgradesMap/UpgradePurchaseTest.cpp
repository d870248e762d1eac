/*
 * Buys upgrades by invoking their acquire click on a small two-track map held in memory, with no
 * scene or board involved. The fixture's Build makes the map current and initialises it and its
 * tracks against the fixture's store, so a test builds first, then sets a balance and clicks.
 * Results are read back from the balance, the stored states, the perk count, the change messages
 * and the recorded analytics. Rebuilding on the same store stands for a later session, because the
 * upgrade keys stay the same. The last test needs none of this and edits bare tracks.
 */
#include <cstdio>
#include <set>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "Engine/Analytics.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestGameState.h"

using namespace GameUpgradesMap;
using Utils::ResourceType;
namespace Common = CodeBase::ApplicationLibrary::Common;

namespace
{
// Pads n with zeros to twelve digits, so the same n gives the same key on every Build and states
// stored under it are found again. The result has 44 characters, which leaves room in the buffer.
std::string Key(int n)
{
    char text[64];
    std::snprintf(text, sizeof(text), "upgrade_00000000-0000-4000-8000-%012d", n);
    return text;
}

class UpgradePurchaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        Engine::Analytics::Reset();
        Common::Messenger::AddListener(Common::MessengerKeys::ON_UPGRADE_STATE_CHANGED,
                                       Engine::Delegate<void()>([this] { ++changes; }));
    }
    void TearDown() override { Core::ResetGameStatics(); }

    /// MAIN: money 100 (opens FOG), stars 5, money 300; FOG: a skill opener with a source on MAIN's last one.
    void Build(TrackType opened = TrackType::SKILL_FOG)
    {
        std::vector<Track> tracks;
        tracks.emplace_back(TrackType::MAIN,
                            std::vector<Upgrade>{Upgrade({PerkType::increasing_dmg_simple, 2}, UpgradeState::LOCKED,
                                                         Key(1), ResourceType::MONEY, 100, opened),
                                                 Upgrade({PerkType::critical_damage_chance, 5}, UpgradeState::LOCKED,
                                                         Key(2), ResourceType::STARS, 5),
                                                 Upgrade({PerkType::increasing_dmg_percent, 10}, UpgradeState::LOCKED,
                                                         Key(3), ResourceType::MONEY, 300)});
        tracks.emplace_back(TrackType::SKILL_FOG,
                            std::vector<Upgrade>{Upgrade({PerkType::skill_opened, 1}, UpgradeState::LOCKED, Key(4),
                                                         ResourceType::MONEY, 10, TrackType::NONE, sourceOfFog)});
        // The map is a member because SetCurrent takes its address, and the tracks are looked up
        // in it after Build returns.
        map = UpgradesMapSetup(std::move(tracks));
        UpgradesMapSetup::SetCurrent(&map);
        map.Initialize();
        // MAIN alone is started with true, and its first upgrade is then for sale at once; FOG has
        // to wait for a purchase.
        for (auto& track : map.Tracks())
            track.Initialize(track.Type() == TrackType::MAIN);
    }
    // The track must exist and the index must lie within it; neither is checked.
    Upgrade& At(TrackType type, size_t index) { return map.FindTrack(type)->Upgrades()[index]; }
    // Reads the store, not the upgrade object, so a state that was changed but not saved fails the
    // test.
    UpgradeState Stored(int n) { return static_cast<UpgradeState>(store.GetLong(Key(n))); }

    // The state is built on the store, so the store has to be declared before it.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    UpgradesMapSetup map;
    // The key of the upgrade the fog opener waits for. A test sets it before Build, which passes
    // it to the opener.
    std::string sourceOfFog;
    int changes = 0;
    // Taken while the fixture is constructed, after the state above and before SetUp, so tests can
    // expect a difference, not a fixed count.
    const int perksBefore = Utils::PerkUtils::GetPerkCount();
};
} // namespace

TEST_F(UpgradePurchaseTest, BuyingAtTheExactBalancePaysStoresUnlocksAndReports)
{
    Build();
    EXPECT_EQ(Stored(1), UpgradeState::NOT_ACQUIRED);
    EXPECT_FALSE(map.FindTrack(TrackType::SKILL_FOG)->IsUnlocked());
    Utils::ResourcesUtils::SetMoney(100);
    int trackChanges = 0;
    // Counts the track's own event apart from the global message; one purchase must raise each of
    // them exactly once.
    map.FindTrack(TrackType::MAIN)->OnUpgradeStatesChanged += Engine::Delegate<void()>([&] { ++trackChanges; });

    At(TrackType::MAIN, 0).OnClickAcquireInvoke();

    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 0.0);
    EXPECT_EQ(Stored(1), UpgradeState::ACQUIRED);
    EXPECT_EQ(Stored(2), UpgradeState::NOT_ACQUIRED);
    EXPECT_EQ(store.GetLong(Key(3)), 0) << "only the next upgrade unlocks";
    EXPECT_TRUE(map.FindTrack(TrackType::SKILL_FOG)->IsUnlocked());
    EXPECT_EQ(Stored(4), UpgradeState::NOT_ACQUIRED);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(trackChanges, 1);
    EXPECT_EQ(Utils::PerkUtils::GetPerkCount(), perksBefore + 1);
    // The bought perk adds its 2 to the base damage: 10 + 2 = 12. The 10 percent perk is not
    // bought and must not count.
    EXPECT_DOUBLE_EQ(map.GetUpgradedPlayerDamage(10), 12.0);

    ASSERT_FALSE(AnalyticsHelper::appmetricsEvents().empty());
    const auto& upgrade = AnalyticsHelper::appmetricsEvents().back();
    EXPECT_EQ(upgrade.eventType, AnalyticEvents::upgrade);
    // The whole parameter map is compared, so an extra parameter fails as much as a wrong one. The
    // level here counts from 0, while the event checked below gives 1 for the same upgrade.
    const std::map<std::string, std::string> expected{{"upgrade_category", "player"},
                                                      {"upgrade_name", "perk"},
                                                      {"upgrade_type", "soft"},
                                                      {"value", "100"},
                                                      {"upgrade_level", "0"},
                                                      {"structure_name", "MAIN"},
                                                      {"structure_count_global", std::to_string(perksBefore + 1)}};
    EXPECT_EQ(upgrade.parameters, expected);
    ASSERT_FALSE(Engine::Analytics::Sent().empty());
    EXPECT_EQ(Engine::Analytics::Sent().back().name, "upgrade_purchased");
    EXPECT_EQ(Engine::Analytics::Sent().back().properties.at("type"), "main");
    EXPECT_EQ(Engine::Analytics::Sent().back().properties.at("level"), "1");
}

TEST_F(UpgradePurchaseTest, RefusedPurchasesChangeNothing)
{
    Build();
    // Half a unit below the price of 100, so a balance rounded up before the comparison would
    // show.
    Utils::ResourcesUtils::SetMoney(99.5);
    At(TrackType::MAIN, 0).OnClickAcquireInvoke(); // short of money
    At(TrackType::MAIN, 2).OnClickAcquireInvoke(); // still locked
    Utils::ResourcesUtils::SetMoney(1000);
    At(TrackType::MAIN, 0).OnClickAcquireInvoke();
    At(TrackType::MAIN, 0).OnClickAcquireInvoke(); // already bought

    // 1000 - 100 = 900: the price was taken once, and the second click on the bought upgrade cost
    // nothing.
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 900.0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Utils::PerkUtils::GetPerkCount(), perksBefore + 1);
    EXPECT_EQ(store.GetLong(Key(3)), 0);
}

TEST_F(UpgradePurchaseTest, ALastUpgradeAMissingOpenedTrackAndAnUnboughtSourceUnlockNothing)
{
    sourceOfFog = Key(3);
    Build();
    Utils::ResourcesUtils::SetMoney(1000);
    // Exactly the price of MAIN's second upgrade, which has to be bought before the third, the fog
    // opener's source, can be.
    Utils::ResourcesUtils::SetStars(5);
    At(TrackType::MAIN, 0).OnClickAcquireInvoke();
    // The fog track is open but its first upgrade waits for its source.
    EXPECT_TRUE(map.FindTrack(TrackType::SKILL_FOG)->IsUnlocked());
    EXPECT_EQ(At(TrackType::SKILL_FOG, 0).State(), UpgradeState::LOCKED);
    At(TrackType::MAIN, 1).OnClickAcquireInvoke();
    At(TrackType::MAIN, 2).OnClickAcquireInvoke();
    EXPECT_EQ(Stored(3), UpgradeState::ACQUIRED);
    // The source alone unlocks nothing; opening the track again does.
    EXPECT_EQ(At(TrackType::SKILL_FOG, 0).State(), UpgradeState::LOCKED);
    map.FindTrack(TrackType::SKILL_FOG)->Unlock();
    EXPECT_EQ(At(TrackType::SKILL_FOG, 0).State(), UpgradeState::NOT_ACQUIRED);

    // The second half starts over: without clearing the store, MAIN's first upgrade would still be
    // stored as acquired from above.
    store.longs.clear();
    state.Restart();
    SetUp();
    // This map has no WHITE_MEMBERS track, so the purchase names a track that cannot be found. It
    // must still go through and leave FOG's opener alone.
    Build(TrackType::WHITE_MEMBERS);
    Utils::ResourcesUtils::SetMoney(1000);
    At(TrackType::MAIN, 0).OnClickAcquireInvoke();
    EXPECT_EQ(Stored(1), UpgradeState::ACQUIRED);
    EXPECT_EQ(store.GetLong(Key(4)), 0);
}

TEST_F(UpgradePurchaseTest, NextAffordableUpgradeAndStatesStoredBeforeAnyBoard)
{
    Build();
    EXPECT_FALSE(map.IsNextUpgradeCanBeAcquired());
    Utils::ResourcesUtils::SetMoney(100);
    EXPECT_TRUE(map.IsNextUpgradeCanBeAcquired());
    At(TrackType::MAIN, 0).OnClickAcquireInvoke();
    EXPECT_FALSE(map.IsNextUpgradeCanBeAcquired()) << "fog's opener costs 10 money, the second MAIN one 5 stars";
    Utils::ResourcesUtils::SetStars(5);
    EXPECT_TRUE(map.IsNextUpgradeCanBeAcquired());

    // A fresh map from the same store counts the purchase before any board is built.
    for (auto& track : map.Tracks())
        track.Unsubscribe();
    // Unsubscribing must leave no handler on the click before the map is replaced.
    EXPECT_TRUE(At(TrackType::MAIN, 0).OnClickAcquire.Empty());
    Build();
    EXPECT_DOUBLE_EQ(map.GetUpgradedPlayerDamage(10), 12.0);
    // Compares addresses: the lookup must return the map's own upgrade, not an equal copy.
    EXPECT_EQ(map.FindUpgradeByKey(Key(4)), &At(TrackType::SKILL_FOG, 0));
    EXPECT_EQ(map.FindUpgradeByKey("upgrade_none"), nullptr);
}

TEST(UpgradesMapModelTest, TopPositionAndFreshKeys)
{
    Track track(TrackType::MAIN, {});
    track.AddUpgrades(3);
    track.SetLayout({10, 20}, {0, 100}, PopupDialogPivot::LEFT);
    // The source's 20 plus four steps of 100 for three upgrades: the top lies two steps above the
    // last upgrade, which stands at 220.
    EXPECT_FLOAT_EQ(track.TopPosition().y, 420.0f);
    EXPECT_FLOAT_EQ(track.TopPosition().x, 10.0f);

    std::vector<Track> tracks{track};
    tracks[0].Upgrades()[1] = tracks[0].Upgrades()[0]; // a copied upgrade shares its key
    UpgradesMapSetup map(std::move(tracks));
    map.CheckUniqueKeys();
    std::set<std::string> keys;
    for (const Upgrade* upgrade : map.GetAllUpgrades())
    {
        keys.insert(upgrade->Key());
        // The prefix "upgrade_" has 8 characters and the identifier after it 36.
        EXPECT_EQ(upgrade->Key().size(), 44u);
    }
    EXPECT_EQ(keys.size(), 3u);

    // Track numbers count from 0, so 1 lies past the only track and adding must do nothing; with 0
    // the two upgrades arrive, 3 + 2 = 5.
    map.SetTrackNumber(1);
    map.SetAddedUpgradesCount(2);
    map.AddUpgradesToTrack();
    EXPECT_EQ(map.GetAllUpgrades().size(), 3u);
    map.SetTrackNumber(0);
    map.AddUpgradesToTrack();
    EXPECT_EQ(map.GetAllUpgrades().size(), 5u);
}
