/*
 * Covers skills from the perk tables up to damage: how a perk's value follows the level, how
 * levels and cooldown ends are stored, what an upgrade costs and when one is available. The
 * fixture hands SkillUtils pointers to a hand-made setup and upgrades map, which tests may change
 * afterwards. Initialize then builds the skills from the setup and the stored levels. A second
 * fixture loads the shipped setup and checks only that damage grows.
 */
#include "Scripts/Utils/SkillUtils.h"

#include <gtest/gtest.h>
#include <limits>

#include "Engine/Clock.h"
#include "MemoryDataService.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/PerkUpgradeData.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
// Builds one perk row. Leaving out the end value marks the row as open-ended, and the stored end
// of 0 is then just a filler.
Setups::PerkUpgradeData Entry(PerkType perk, double initial, double step, int32_t levelStep, std::optional<double> end)
{
    Setups::PerkUpgradeData e;
    e.PerkType = perk;
    e.PerkInitialValue = initial;
    e.PerkStepValue = step;
    e.LevelStep = levelStep;
    e._isInfinityEndValue = !end.has_value();
    e._endValue = end.value_or(0.0);
    return e;
}

class SkillUtilsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ResetAll();
        // SkillUtils gets the addresses of the fixture's members, so the rows filled in below and
        // a map assigned later in a test are seen without registering again.
        Utils::SkillUtils::SetSkillsSetup(&setup);
        Utils::SkillUtils::SetUpgradesMapSetup(&map);
        // Fog starts at a 30 s cooldown, loses 1 s every 2 levels and never goes below 10 s. Its
        // price is 100 + 50 x level, so 150 at level 1.
        setup.upgradesFogData._perkUpgradesData = {Entry(PerkType::cooldown_seconds, 30, -1, 2, 10)};
        setup.upgradesFogData._initialPrice = 100;
        setup.upgradesFogData._priceStep = 50;
    }
    void TearDown() override { ResetAll(); }
    static void ResetAll() {}

    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Setups::SkillsSetup setup;
    GameUpgradesMap::UpgradesMapSetup map;
};
} // namespace

TEST(PerkUpgradeDataTest, ValueFollowsLevelStepsBetweenTheInitialAndTheEndValue)
{
    const double max = std::numeric_limits<double>::max();
    struct Case
    {
        Setups::PerkUpgradeData entry;
        int32_t level;
        double expected;
    };
    // The value is initial + step x (level / levelStep), with whole-number division and a stop at
    // the end value. For 10, -1, 2, 5: level 1 makes no step and stays at 10, level 2 gives 9,
    // level 11 makes five steps to 5, and level 20 would reach 0 but stops at 5. An open-ended
    // falling row stops at 0. A levelStep of 0 keeps the initial value instead of dividing by
    // zero.
    const Case cases[] = {
        {Entry(PerkType::cooldown_seconds, 10, -1, 2, 5), 1, 10},
        {Entry(PerkType::cooldown_seconds, 10, -1, 2, 5), 2, 9},
        {Entry(PerkType::cooldown_seconds, 10, -1, 2, 5), 11, 5},
        {Entry(PerkType::cooldown_seconds, 10, -1, 2, 5), 20, 5},
        {Entry(PerkType::increasing_count, 1, 0.5, 1, std::nullopt), 4, 3},
        {Entry(PerkType::increasing_count, 1, 0.5, 1, std::nullopt), 1000, 501},
        {Entry(PerkType::cooldown_seconds, 7, -2, 1, std::nullopt), 100, 0},
        {Entry(PerkType::increasing_count, 4, 3, 0, 50), 30, 4},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(c.entry.GetValue(c.level), c.expected) << "level " << c.level;
    // An open end is the largest double for a rising perk, so its value has no practical limit,
    // but 0 for the cooldown row below.
    EXPECT_EQ(Entry(PerkType::increasing_count, 1, 0.5, 1, std::nullopt).EndValue(), max);
    EXPECT_EQ(Entry(PerkType::cooldown_seconds, 1, 0, 1, std::nullopt).EndValue(), 0.0);
}

TEST_F(SkillUtilsTest, StoredLevelsBelowTwoLoadAsOne)
{
    // Levels start at 1, so a stored 0 or a negative number is raised to 1 and larger values load
    // as they are.
    for (auto [stored, expected] : {std::pair<int64_t, int32_t>{0, 1}, {1, 1}, {7, 7}, {-3, 1}})
    {
        store.SetLong("SkillLevel201", stored);
        EXPECT_EQ(Utils::SkillUtils::LoadSkillLevel(SKILLS::SPOOKY_PARTY), expected) << stored;
    }
}

TEST_F(SkillUtilsTest, FreshInstallStartsReadyAndUseStoresTheCooldownEnd)
{
    Engine::SimulatedClock clock;
    // The clock in use is remembered, because the simulated one is local and has to be replaced
    // again before the test ends.
    Engine::IClock* previousClock = &Engine::Clock::Current();
    clock.SetUtcNow(638'000'000'000'000'000);
    Engine::Clock::SetCurrent(&clock);
    Utils::SkillUtils::Initialize();

    ASSERT_EQ(Utils::SkillUtils::Skills().size(), 3u);
    EXPECT_EQ(Utils::SkillUtils::Skills()[0]->Type, SKILLS::SPOOKY_PARTY);
    // The cooldown end of a new skill is the present moment, so it can be used at once.
    EXPECT_EQ(Utils::SkillUtils::GetSkillCooldown(SKILLS::FOG), clock.UtcNowTicks());
    EXPECT_EQ(store.GetLong("CoolDownSkill301"), clock.UtcNowTicks());
    EXPECT_EQ(Utils::SkillUtils::GetSkill(SKILLS::MENTAL), nullptr);

    // Level 1 of a 30 s cooldown with a step every 2 levels: still 30 s.
    Utils::SkillUtils::SkillCooldownRefresh(SKILLS::FOG);
    // A tick is 100 ns, so 30 s are 30 x 10,000,000 = 300,000,000 ticks. The stored value is the
    // moment the cooldown ends, not its length.
    EXPECT_EQ(store.GetLong("CoolDownSkill101"), clock.UtcNowTicks() + 300'000'000);

    // A reduction on the main track applies before the skill's own track; the result is truncated.
    std::vector<GameUpgradesMap::Track> tracks;
    tracks.emplace_back(
        GameUpgradesMap::TrackType::MAIN,
        std::vector<GameUpgradesMap::Upgrade>{GameUpgradesMap::Upgrade(
            {PerkType::decreasing_cooldown_percents, 15}, GameUpgradesMap::UpgradeState::ACQUIRED, "upgrade_a")});
    map = GameUpgradesMap::UpgradesMapSetup(std::move(tracks));
    map.Initialize(store);
    // 15 percent off 30 s is 25.5, cut to 25. At level 1 the skill's own track takes nothing
    // further off.
    EXPECT_EQ(Utils::SkillUtils::GetSkillMaxTimeCooldownSeconds(SKILLS::FOG), 25);
    Engine::Clock::SetCurrent(previousClock);
}

TEST_F(SkillUtilsTest, UpgradeRaisesTheLevelRecomputesPerksAndStoresIt)
{
    Utils::SkillUtils::Initialize();
    EXPECT_DOUBLE_EQ(Utils::SkillUtils::GetSkillUpgradePrice(SKILLS::FOG), 150.0);
    Utils::SkillUtils::UpgradeSkill(SKILLS::FOG, 1);
    Utils::SkillUtils::UpgradeSkill(SKILLS::FOG, 1);
    EXPECT_EQ(Utils::SkillUtils::GetSkillLevel(SKILLS::FOG), 3);
    EXPECT_EQ(store.GetLong("SkillLevel101"), 3);
    // Level 3 holds one full step of two levels, so the cooldown is 30 - 1 = 29.
    EXPECT_DOUBLE_EQ(Utils::SkillUtils::GetSkill(SKILLS::FOG)->GetPerkValue(PerkType::cooldown_seconds, 0), 29.0);
    // 100 + 50 x 3 = 250: the price follows the level just reached.
    EXPECT_DOUBLE_EQ(Utils::SkillUtils::GetSkillUpgradePrice(SKILLS::FOG), 250.0);
}

TEST_F(SkillUtilsTest, UpgradeAvailabilityNeedsASkillOpenedOnTheUpgradesMap)
{
    Utils::SkillUtils::Initialize();
    // With this much money the price cannot be the obstacle, so the refusal below comes from no
    // skill being opened.
    Utils::ResourcesUtils::SetMoney(1e9);
    EXPECT_FALSE(Utils::SkillUtils::IsSkillUpgradeAvailable());
    EXPECT_FALSE(Utils::SkillUtils::CheckSkillAvailability(SKILLS::FOREST));

    std::vector<GameUpgradesMap::Track> tracks;
    tracks.emplace_back(GameUpgradesMap::TrackType::SKILL_FOG,
                        std::vector<GameUpgradesMap::Upgrade>{GameUpgradesMap::Upgrade(
                            {PerkType::skill_opened, 1}, GameUpgradesMap::UpgradeState::ACQUIRED, "upgrade_f")});
    map = GameUpgradesMap::UpgradesMapSetup(std::move(tracks));
    map.Initialize(store);
    EXPECT_TRUE(Utils::SkillUtils::IsSkillUpgradeAvailable());
    // One short of the 150 that fog costs at level 1, so now only the price stands in the way.
    Utils::ResourcesUtils::SetMoney(149);
    EXPECT_FALSE(Utils::SkillUtils::IsSkillUpgradeAvailable());
}

TEST_F(SkillUtilsTest, PerkIsMaxedAtTheEndOfItsRange)
{
    Utils::PerkUtils::Initialize();
    // The cooldown falls by 2 per level from 4, giving 2 at level 1 and 0 at level 2, which is the
    // end of an open-ended falling row.
    setup.upgradesHandData._perkUpgradesData = {Entry(PerkType::cooldown_seconds, 4, -2, 1, std::nullopt),
                                                Entry(PerkType::affected_houses_count, 1, 1, 1, std::nullopt)};
    Skill hand(SKILLS::HAND, "skill_hand", 1, "skill_hand_description", setup.upgradesHandData.GetPerkValues(1));
    EXPECT_FALSE(Utils::PerkUtils::IsPerkMaxed(hand, PerkType::cooldown_seconds));
    hand.Level = 2;
    // Setting Level alone leaves the perk values as they were. They must be recomputed before the
    // maxed check can see the new level.
    hand.RefreshUpgradeData();
    EXPECT_TRUE(Utils::PerkUtils::IsPerkMaxed(hand, PerkType::cooldown_seconds));
    hand.Level = 1000;
    hand.RefreshUpgradeData();
    // At level 1000 the count is 1 + 1000 = 1001, still far below the largest double, so an
    // open-ended rising perk is not maxed.
    EXPECT_FALSE(Utils::PerkUtils::IsPerkMaxed(hand, PerkType::affected_houses_count));
    // A perk the table does not list compares 0 with an end value of 0.
    EXPECT_TRUE(Utils::PerkUtils::IsPerkMaxed(hand, PerkType::increasingGhostCount));
}

TEST_F(SkillUtilsTest, TapsDamageAndPriceFollowTheStoredLevel)
{
    Setups::TapsUpgradeSetup taps;
    EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 1);
    EXPECT_FLOAT_EQ(taps.CurrentDamage(), 20.0f);
    // Price and damage each grow by 10 with a level here: 1010 and 20 at level 1, 1020 and 30 at
    // level 2.
    EXPECT_DOUBLE_EQ(taps.UpgradePrice(), 1010.0);
    Setups::TapsUpgradeSetup::Upgrade();
    EXPECT_FLOAT_EQ(taps.CurrentDamage(), 30.0f);
    EXPECT_DOUBLE_EQ(taps.UpgradePrice(), 1020.0);
    EXPECT_EQ(store.GetLong("taps_level_"), 2);

    // The restart drops the level held in memory. Without it, the 9 written straight to the store
    // could be hidden by the 2 already loaded.
    state.Restart();
    store.SetLong("taps_level_", 9);
    EXPECT_EQ(Setups::TapsUpgradeSetup::CurrentLevel(), 9);
}

namespace
{
class ShippedSkillsTest : public TestSupport::HeadlessAppTest
{
protected:
    void TearDown() override { HeadlessAppTest::TearDown(); }
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};

// Compares damage only with itself, so the shipped numbers can be rebalanced without touching this
// test as long as each skill still grows.
TEST_F(ShippedSkillsTest, EverySkillHitsHarderAtLevelTenThanAtLevelOne)
{
    const Setups::SkillsSetup shipped = Setups::SkillsSetup::Load();
    GameUpgradesMap::UpgradesMapSetup map;
    Utils::SkillUtils::SetSkillsSetup(&shipped);
    Utils::SkillUtils::SetUpgradesMapSetup(&map);
    Utils::SkillUtils::Initialize();
    for (SKILLS skill : {SKILLS::SPOOKY_PARTY, SKILLS::FOG, SKILLS::HAND})
    {
        SCOPED_TRACE(Engine::EnumName(skill));
        ASSERT_NE(Utils::SkillUtils::GetSkill(skill), nullptr);
        ASSERT_EQ(Utils::SkillUtils::GetSkillLevel(skill), 1);
        // Taken before the upgrades, since the same call gives the raised damage afterwards.
        const double first = GameBalance::GetSkillDamage(skill);
        // Nine single upgrades lead from level 1, which was checked above, to level 10.
        for (int i = 0; i < 9; ++i)
            Utils::SkillUtils::UpgradeSkill(skill, 1);
        ASSERT_EQ(Utils::SkillUtils::GetSkillLevel(skill), 10);
        EXPECT_GT(GameBalance::GetSkillDamage(skill), first);
    }
}
} // namespace
