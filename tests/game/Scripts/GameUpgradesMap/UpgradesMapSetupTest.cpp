/*
 * Checks how an upgrade board turns acquired perks into numbers and yes-or-no answers, using small
 * boards built in memory. Upgrades are given a default state, gathered into tracks, and passed
 * through Initialize, which settles each state from a data service before a query is made. Most
 * tests use an empty service, so the defaults hold; the last one fills the store and initialises
 * the same board again. Expected values depend on the order of upgrades within a track and on
 * which track a query reads.
 */
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"

#include <gtest/gtest.h>

#include "MemoryDataService.h"
#include "TestGameState.h"

using namespace GameUpgradesMap;

namespace
{
// Without a key the upgrade gets the next number, such as upgrade_1 then upgrade_2, so upgrades
// made this way never share a stored state. The counter is static and runs on across tests, so no
// test should count on a particular number.
Upgrade Acquired(PerkType perk, double value, std::string key = {})
{
    static int counter = 0;
    if (key.empty())
        key = "upgrade_" + std::to_string(++counter);
    return Upgrade({perk, value}, UpgradeState::ACQUIRED, key);
}
// The key is fixed, so two of these in one board would read the same stored state. Each board here
// holds at most one.
Upgrade Locked(PerkType perk, double value) { return Upgrade({perk, value}, UpgradeState::LOCKED, "upgrade_locked"); }

/// Upgrades hold LOCKED until Initialize reads the store (empty here: each takes its default state).
UpgradesMapSetup Initialized(UpgradesMapSetup map)
{
    GameTests::MemoryDataService empty;
    GameTests::TestGameState state{empty};
    // States are taken over during this call, so the local store may go when the function returns
    // and the board still answers queries.
    map.Initialize(empty);
    return map;
}

UpgradesMapSetup MapWith(TrackType type, std::vector<Upgrade> upgrades)
{
    std::vector<Track> tracks;
    tracks.emplace_back(type, std::move(upgrades));
    return Initialized(UpgradesMapSetup(std::move(tracks)));
}
} // namespace

// Each acquired upgrade works on the result of the one before it, so swapping two upgrades changes
// the answer.
TEST(UpgradesMapSetupTest, FoldsCompoundInTrackOrderAndSkipWhatIsNotAcquired)
{
    using P = PerkType;
    struct Case
    {
        std::vector<Upgrade> upgrades;
        double expected;
    };
    std::vector<Case> cases;
    // From 100: (100 + 5) * 1.1 = 115.5. With the order reversed, 100 * 1.1 + 5 = 115, and two
    // tens give 100 * 1.1 * 1.1 = 121, not 120. In the last case the 50 percent is locked and
    // attack speed is no damage perk, so 100 stays.
    cases.push_back({{Acquired(P::increasing_dmg_simple, 5), Acquired(P::increasing_dmg_percent, 10)}, 115.5});
    cases.push_back({{Acquired(P::increasing_dmg_percent, 10), Acquired(P::increasing_dmg_simple, 5)}, 115.0});
    cases.push_back({{Acquired(P::increasing_dmg_percent, 10), Acquired(P::increasing_dmg_percent, 10)}, 121.0});
    cases.push_back({{Locked(P::increasing_dmg_percent, 50), Acquired(P::increasing_attack_speed, 10)}, 100.0});
    for (auto& c : cases)
        EXPECT_DOUBLE_EQ(MapWith(TrackType::MAIN, std::move(c.upgrades)).GetUpgradedPlayerDamage(100.0), c.expected);

    // Reductions compound as well: 100 becomes 90 and then 81, where adding the percentages would
    // give 80.
    auto cooldown = MapWith(TrackType::MAIN, {Acquired(P::decreasing_cooldown_percents, 10),
                                              Acquired(P::decreasing_cooldown_percents, 10)});
    EXPECT_DOUBLE_EQ(cooldown.GetUpgradedSkillsCooldown(100.0), 81.0);
    // A query of a track the map lacks leaves the value alone.
    EXPECT_DOUBLE_EQ(cooldown.GetUpgradedFogDuration(7.0), 7.0);
}

TEST(UpgradesMapSetupTest, SkillQueriesUseTheSkillsOwnTrack)
{
    using P = PerkType;
    std::vector<Track> tracks;
    tracks.emplace_back(TrackType::SKILL_FOG, std::vector<Upgrade>{Acquired(P::decreasing_cooldown_simple, 5),
                                                                   Acquired(P::decreasing_cooldown_percents, 50)});
    // The locked opener stands before an acquired one on purpose, to show that the search stops at
    // the first.
    tracks.emplace_back(
        TrackType::SKILL_HAND,
        std::vector<Upgrade>{Locked(P::skill_opened, 1), Acquired(P::skill_opened, 1), Acquired(P::skill_level_up, 1)});
    tracks.emplace_back(TrackType::SKILL_SPOOKY,
                        std::vector<Upgrade>{Acquired(P::skill_opened, 1), Acquired(P::increasing_dmg_percent, 20)});
    UpgradesMapSetup map = Initialized(UpgradesMapSetup(std::move(tracks)));

    // (45 - 5) * 0.5 = 20; the halving comes second because the upgrade does.
    EXPECT_DOUBLE_EQ(map.GetUpgradedSkillCooldown(SKILLS::FOG, 45.0), 20.0);
    EXPECT_DOUBLE_EQ(map.GetUpgradedSkillDamage(SKILLS::SPOOKY_PARTY, 50.0), 60.0);
    // The hand track has no damage perk, and the 20 percent on the spooky track must not leak into
    // it.
    EXPECT_DOUBLE_EQ(map.GetUpgradedSkillDamage(SKILLS::HAND, 50.0), 50.0);
    // Only the first skill_opened upgrade of the track decides.
    EXPECT_FALSE(map.IsSkillAcquired(SKILLS::HAND));
    EXPECT_TRUE(map.IsSkillAcquired(SKILLS::SPOOKY_PARTY));
    // A track without any skill_opened upgrade counts as not acquired.
    EXPECT_FALSE(map.IsSkillAcquired(SKILLS::FOG));
    // The level-up is judged by its own upgrade, so it can be true while IsSkillAcquired is false
    // for the same skill.
    EXPECT_TRUE(map.IsSkillLevelUpAcquired(SKILLS::HAND));
    EXPECT_FALSE(map.IsSkillLevelUpAcquired(SKILLS::SPOOKY_PARTY));
}

TEST(UpgradesMapSetupTest, SumsFallBackToTheDefaultUnlessPositive)
{
    using P = PerkType;
    std::vector<Track> tracks;
    tracks.emplace_back(TrackType::MAIN, std::vector<Upgrade>{Acquired(P::additional_fireballs_count, 1)});
    tracks.emplace_back(TrackType::BLUE, std::vector<Upgrade>{Acquired(P::additional_fireballs_count, 2),
                                                              Locked(P::additional_fireballs_count, 10)});
    tracks.emplace_back(TrackType::BLUE, std::vector<Upgrade>{Acquired(P::additional_fireballs_count, 100)});
    tracks.emplace_back(TrackType::YELLOW, std::vector<Upgrade>{Acquired(P::tap_echo_chance, -5)});
    UpgradesMapSetup map = Initialized(UpgradesMapSetup(std::move(tracks)));

    // NONE adds up all tracks: 1 + 2 + 100 = 103, leaving out the locked 10. Asking for BLUE reads
    // only the first track of that type, hence 2 and not 102.
    EXPECT_DOUBLE_EQ(map.GetSumPerkValue(P::additional_fireballs_count, 0.0, TrackType::NONE), 103.0);
    EXPECT_DOUBLE_EQ(map.GetSumPerkValue(P::additional_fireballs_count, 0.0, TrackType::BLUE), 2.0);
    // The sum is -5, which is not positive, so the default replaces it; it is not added, which
    // would give 2.
    EXPECT_DOUBLE_EQ(map.GetSumPerkValue(P::tap_echo_chance, 7.0, TrackType::NONE), 7.0);
    EXPECT_DOUBLE_EQ(map.GetSumPerkValue(P::critical_damage_chance, 3.0, TrackType::SKILL_FOG), 3.0);
}

TEST(UpgradesMapSetupTest, WhiteMembersCountRoundsHalfToEven)
{
    struct Case
    {
        double source;
        double percent;
        int32_t expected;
    };
    // The exact results are 7.5, 4.5, 6.5 and 3. The halves go to the even neighbour, giving 8, 4
    // and 6, whereas rounding halves up would give 5 and 7 for the second and third.
    for (const Case& c : {Case{10.0, 25.0, 8}, Case{9.0, 50.0, 4}, Case{10.0, 35.0, 6}, Case{3.0, 0.0, 3}})
    {
        auto map =
            MapWith(TrackType::WHITE_MEMBERS, {Acquired(PerkType::decrease_white_members_count_percent, c.percent)});
        EXPECT_EQ(map.GetUpgradedWhiteMembersCount(c.source), c.expected) << c.source << " -" << c.percent << "%";
    }
}

TEST(UpgradesMapSetupTest, InitializeReadsEachUpgradesStoredStateOrItsDefault)
{
    const std::string key = "upgrade_0f8fad5b-d9cb-469f-a165-70867728950e";
    std::vector<Upgrade> upgrades;
    upgrades.emplace_back(PerkPair{PerkType::skill_opened, 1}, UpgradeState::LOCKED, key);
    upgrades.emplace_back(PerkPair{PerkType::increasing_dmg_simple, 4}, UpgradeState::ACQUIRED, "upgrade_other");
    std::vector<Track> tracks;
    tracks.emplace_back(TrackType::SKILL_FOG, std::move(upgrades));
    UpgradesMapSetup map(std::move(tracks));

    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    map.Initialize(store);
    EXPECT_FALSE(map.IsSkillAcquired(SKILLS::FOG));
    // With nothing stored the defaults apply: the damage upgrade is acquired, so 1 + 4 = 5.
    EXPECT_DOUBLE_EQ(map.GetUpgradedSkillDamage(SKILLS::FOG, 1.0), 5.0);
    // Falling back to a default must not write that default to the store.
    EXPECT_FALSE(store.HasLong(key));

    // Stored states are the opposite of both defaults, so the second Initialize passes only if it
    // reads the store again and lets it win over the earlier state.
    store.SetLong(key, static_cast<int64_t>(UpgradeState::ACQUIRED));
    store.SetLong("upgrade_other", static_cast<int64_t>(UpgradeState::NOT_ACQUIRED));
    map.Initialize(store);
    EXPECT_TRUE(map.IsSkillAcquired(SKILLS::FOG));
    EXPECT_DOUBLE_EQ(map.GetUpgradedSkillDamage(SKILLS::FOG, 1.0), 1.0);
    EXPECT_EQ(map.Tracks()[0].Upgrades()[1].structureCounter(), 1);
}
