/*
 * Checks the game's balance rules against numbers worked out by hand: stars, damage, prices, bonus
 * times, profits, healer counts and the formula texts. GameBalance is called through static
 * functions that take their inputs from shared state, so the fixture hands it an attack setup, a
 * configuration, a simulated clock and an in-memory game state. Tests change those objects in
 * place and call the rules again. As that state outlives a test, it is reset before and after each
 * one.
 */
#include "Scripts/GameBalance.h"

#include <gtest/gtest.h>

#include "Engine/Clock.h"
#include "Engine/DateTime.h"
#include "Engine/Random.h"
#include "MemoryDataService.h"
#include "Scripts/Ads/TIMER_TYPE.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Entities/PerkPair.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "TestGameState.h"

namespace
{
using ApplicationLibrary::View::TIMER_TYPE;
using GameUpgradesMap::TrackType;

// The attack setup holds round figures so that expected values can be worked out in the head; the
// configuration stays at its defaults unless a test changes a field.
class GameBalanceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Core::ResetGameStatics();
        // Time stands still at this moment until a test moves it, so the doubling's expiry can be
        // checked to the tick.
        clock.SetUtcNow(Engine::DateTime::FromParts(2026, 6, 1, 12).Ticks);
        Engine::Clock::SetCurrent(&clock);
        attack.initialPlayerDamage = 10.0;
        attack.playerDamageGrowth = 2.5;
        attack.fireballDamageMultiplier = 2.0f;
        attack.projectilesDamageMultiplier = 0.5;
        attack.initialTouchPrice = 100.0;
        attack.initialFireballPrice = 150.0;
        GameBalance::SetPlayerAttackSetup(&attack);
        GameBalance::SetGlobalConfig(&config);
    }
    void TearDown() override
    {
        // The clock is a member of the fixture and dies with it, so the global pointer to it is
        // dropped first.
        Engine::Clock::SetCurrent(nullptr);
        // The damage test leaves the helper flag on, which would turn a later test's fireball
        // damage to zero.
        GameTutorial::TutorHelper::Own().IsHelperActive = false;
        Core::ResetGameStatics();
    }
    Engine::SimulatedClock clock;
    Setups::PlayerAttackSetup attack;
    Setups::GlobalConfig config;
    GameTests::MemoryDataService store;
    // Built on the store, so it must stay declared after it.
    GameTests::TestGameState state{store};
};

TEST_F(GameBalanceTest, StarsFollowTheDestroyTimeThresholds)
{
    // The pairs sit on both sides of each limit: 34 s still earns three stars and 35 s two, 89 and
    // 90 part two from one, 149 and 150 part one from none. Zero and negative times earn nothing,
    // although they lie below the best limit.
    const std::pair<int64_t, int32_t> cases[] = {{1, 3},   {34, 3},  {35, 2}, {89, 2}, {90, 1},
                                                 {149, 1}, {150, 0}, {0, 0},  {-5, 0}, {100000, 0}};
    for (auto [seconds, stars] : cases)
        EXPECT_EQ(GameBalance::GetCountStarsForDestroyingCity(seconds), stars) << seconds;

    // Changed in place, with no second SetGlobalConfig call. The limit itself is excluded, so
    // exactly 10 s drops to two stars.
    config.secondsDestroyingFor3Star = 10;
    EXPECT_EQ(GameBalance::GetCountStarsForDestroyingCity(10), 2) << "the thresholds come from the configuration";
}

TEST_F(GameBalanceTest, DamageGrowsWithTheAttackLevelAndDoublesOnlyWhileX2Runs)
{
    // Level 4 gives 10 + 4 * 2.5 = 20. The fireball multiplier of 2 makes that 40, and passing
    // true halves it to 20.
    Utils::PlayerUtils::Own()._attackLevel = 4;
    EXPECT_DOUBLE_EQ(GameBalance::GetPlayerDamage(), 20.0);
    EXPECT_DOUBLE_EQ(GameBalance::GetFireballDamage(false), 40.0);
    EXPECT_DOUBLE_EQ(GameBalance::GetFireballDamage(true), 20.0);
    EXPECT_DOUBLE_EQ(GameBalance::GetWeaponDamage(), 40.0);

    EXPECT_FALSE(GameBalance::IsX2DamageActive()) << "never activated";
    GameBalance::ActivateX2Damage();
    // Activation stores the start time, not an end time; whether the bonus runs is worked out from
    // the clock.
    EXPECT_EQ(store.longs["x2_damage_activation_time_"], clock.UtcNowTicks());
    EXPECT_DOUBLE_EQ(GameBalance::GetFireballDamage(false), 80.0);
    // Moves to exactly one full duration after the start. The end is excluded, so the bonus is
    // already over at that tick.
    clock.SetUtcNow(clock.UtcNowTicks() + GameBalance::X2DamageDurationTicks);
    EXPECT_FALSE(GameBalance::IsX2DamageActive());

    // An active tutorial helper halts the attack: the damage becomes zero, not merely smaller.
    GameTutorial::TutorHelper::Own().IsHelperActive = true;
    EXPECT_EQ(GameBalance::GetFireballDamage(false), 0.0);
}

TEST_F(GameBalanceTest, PricesDurationsAndProfits)
{
    // The price grows in proportion to the level: 100 * 3 for the touch and 150 * 2 for the
    // fireball, both 300.
    Utils::PlayerUtils::Own().touchLVL = 3;
    Utils::PlayerUtils::Own().fireballLVL = 2;
    EXPECT_EQ(GameBalance::GetUpgradePriceTouch(), 300.0);
    EXPECT_EQ(GameBalance::GetUpgradePriceFireball(), 300.0);

    const std::pair<TIMER_TYPE, int64_t> timers[] = {
        {TIMER_TYPE::EQUIPMENT_STAFF, 9'000'000'000},
        {TIMER_TYPE::GILDED_MOON, 9'000'000'000},
        {TIMER_TYPE::GOLDEN_STAR, 9'000'000'000},
        {TIMER_TYPE::DAILY_PACK, 0},
        {TIMER_TYPE::NONE, 100'000'000},
        {TIMER_TYPE::CINEMA_SESSION, 100'000'000},
    };
    for (auto [timer, ticks] : timers)
        EXPECT_EQ(GameBalance::GetTimeWorkBonus(timer), ticks) << Engine::EnumName(timer);

    EXPECT_EQ(GameBalance::GetCreatureProfitPerRate(CREATURES::GOODMOTHER), 100.0);
    EXPECT_EQ(GameBalance::GetCreatureProfitPerRate(CREATURES::PHOENIX), 200.0);
    EXPECT_EQ(GameBalance::GetCreatureProfitPerHour(CREATURES::GENIE, 600.0f), 660.0);
    // A value outside the enumeration yields zero profit instead of an error.
    EXPECT_EQ(GameBalance::GetCreatureProfitPerRate(static_cast<CREATURES>(9999)), 0.0);
    EXPECT_EQ(GameBalance::GetCreatureProfitPerHour(static_cast<CREATURES>(9999), 600.0f), 0.0);

    Skill forest(SKILLS::FOREST, "forest", 3, "", {});
    Skill fog(SKILLS::FOG, "fog", 3, "", {});
    EXPECT_EQ(GameBalance::GetLocationUpgradePrice(forest), 460.0);
    EXPECT_EQ(GameBalance::GetLocationUpgradePrice(fog), 0.0);

    EXPECT_EQ(GameBalance::GetMaximumExperienceForLVL(3), 3000);
    EXPECT_EQ(GameBalance::GetShamanMaxHp(100.0), 100.0) << "no city destroyed yet";
    EXPECT_EQ(GameBalance::GetFearBonusForDestroyingBuilding(), 5.0);
    EXPECT_EQ(GameBalance::GetFearBonusFromBubbleEffect(), 20.0);
    EXPECT_EQ(GameBalance::GetFearBonusFromVehicle(), 20.0);
}

TEST_F(GameBalanceTest, WhiteHealersByTheShareOfLivingHouses)
{
    // A fixed seed makes the random draws the same on each run.
    Engine::Random::InitState(7);
    // Fewer living houses bring more healers: 3 to 4 at a share of 0.7 or above, 7 to 8 at a half,
    // 10 to 11 at 0.3 or below. Both ends of a range are allowed.
    const std::tuple<float, int, int> cases[] = {
        {1.0f, 3, 4}, {0.7f, 3, 4}, {0.5f, 7, 8}, {0.3f, 10, 11}, {0.0f, 10, 11}};
    for (auto [share, low, high] : cases)
        for (int i = 0; i < 50; ++i)
        {
            const int count = GameBalance::GetCountWhiteHuman(share);
            EXPECT_GE(count, low) << share;
            EXPECT_LE(count, high) << share;
        }
}

TEST_F(GameBalanceTest, InfoTextsWithoutARuleAreEmpty)
{
    const PerkPair duration{PerkType::increasing_duration_percent, 10.0};
    EXPECT_EQ(GameBalance::GetFormula(duration, TrackType::MAIN), "");
    const std::string current = GameBalance::GetCurrentValue(duration, TrackType::MAIN);
    // rfind with start position 0 can only match at the very beginning, so this is a prefix check;
    // the text after the markup is left open.
    EXPECT_EQ(current.rfind("<size=0.45>\n<size=0.25>", 0), 0u) << current;

    const PerkPair none{PerkType::none, 1.0};
    EXPECT_EQ(GameBalance::GetFormula(none, TrackType::NONE), "");
    EXPECT_EQ(GameBalance::GetCurrentValue(none, TrackType::NONE), "");

    EXPECT_EQ(GameBalance::GetFormula({PerkType::increasing_money_percent, 15.0}, TrackType::NONE),
              "100%<color=#7EC566>+15%<color=#BDEEEE>=115%");
    // A decreasing perk is subtracted from the hundred: 100 - 20 = 80.
    EXPECT_EQ(GameBalance::GetFormula({PerkType::decreasing_cooldown_percents, 20.0}, TrackType::NONE),
              "100%<color=#7EC566>-20%<color=#BDEEEE>=80%");
}

TEST_F(GameBalanceTest, DamageFormulaPrintsThePlayerDamageRoundedHalfToEven)
{
    // With zero growth the attack level no longer matters. 12.5 lies halfway and goes to the even
    // 12; half of that added gives 18, while 12.5 * 1.5 = 18.75 would round to 19.
    attack.initialPlayerDamage = 12.5;
    attack.playerDamageGrowth = 0.0;
    EXPECT_EQ(GameBalance::GetFormula({PerkType::increasing_dmg_percent, 50.0}, TrackType::MAIN),
              "12<color=#7EC566>+50%<color=#BDEEEE>=18");
    // 13.5 goes up to the even 14, and 14 + 1 = 15. Together with 12.5 going down, this tells
    // half-to-even from always rounding halves up or down.
    attack.initialPlayerDamage = 13.5;
    EXPECT_EQ(GameBalance::GetFormula({PerkType::increasing_dmg_simple, 1.0}, TrackType::MAIN),
              "14<color=#7EC566>+1<color=#BDEEEE>=15");
}
} // namespace
