/*
 * Checks how Building turns changes of hit points into events and how its constructors set them.
 * An HpCase row gives the start, the action and the expected result; the parameterised test sets
 * the start, attaches its listeners, runs the action and compares the recorded letters, the HP and
 * the dead flag. A separate test covers the constructors and the main house mark.
 */
#include "Scripts/Entities/Building.h"

#include <functional>
#include <limits>
#include <string>

#include <gtest/gtest.h>

namespace
{
using Assets::Scripts::Entities::Building;

struct HpCase
{
    const char* name;
    double startHp; // set through Initialize (no events)
    std::function<void(Building&)> act;
    const char* events; // raised, in order: C = OnHPChange, D = OnDeath, R = OnResurrection
    double hp;
    bool dead;
};

class BuildingHpTest : public ::testing::TestWithParam<HpCase>
{
};

TEST_P(BuildingHpTest, RaisesTheEventOfTheChange)
{
    const HpCase& c = GetParam();
    Building building(100.0, HOUSES::HOME_1, CREATURES::NONE);
    // Initialize takes the damage and not the HP: a start of 10 becomes Initialize(90), and 100 -
    // 90 = 10.
    building.Initialize(100.0 - c.startHp);
    // One string checks which events came, how often and in what order; a second death would read
    // "DD".
    std::string events;
    building.OnHPChange += [&](Building& b) {
        events += 'C';
        // Compares addresses: listeners must get the building itself, not a copy.
        EXPECT_EQ(&b, &building);
    };
    building.OnDeath += [&](Building&) { events += 'D'; };
    building.OnResurrection += [&](Building&) { events += 'R'; };

    c.act(building);

    EXPECT_EQ(events, c.events);
    EXPECT_DOUBLE_EQ(building.GetHP(), c.hp);
    EXPECT_EQ(building.IsDead(), c.dead);
}

// Results are clamped: 10 less 25 ends at 0, and 50 healed by 500 ends at 100. Dying or coming
// back raises D or R in place of C, not in addition. The row names become test names, so they must
// be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Building, BuildingHpTest,
    ::testing::Values(HpCase{"DamageLowersHp", 100, [](Building& b) { b.MakeDamage(30); }, "C", 70, false},
                      HpCase{"TheSameValueStillCounts", 50, [](Building& b) { b.SetHP(50); }, "C", 50, false},
                      HpCase{"HealingToFullCounts", 50, [](Building& b) { b.Heal(500); }, "C", 100, false},
                      HpCase{"HealingAFullHouseRaisesNothing", 100, [](Building& b) { b.Heal(5); }, "", 100, false},
                      HpCase{"ReachingZeroKills", 10, [](Building& b) { b.MakeDamage(25); }, "D", 0, true},
                      HpCase{"ADeadHouseDiesOnce", 10, [](Building& b) { b.MakeDamage(25), b.MakeDamage(5); }, "D", 0,
                             true},
                      HpCase{"HealingTheDeadResurrects", 0, [](Building& b) { b.Heal(1); }, "R", 1, false},
                      HpCase{"HealingTheDeadToFullResurrects", 0, [](Building& b) { b.Heal(1000); }, "R", 100, false},
                      HpCase{"InitializeRaisesNothing", 20, [](Building& b) { b.Initialize(0); }, "", 100, false},
                      HpCase{"NotANumberIsRefused", 60,
                             [](Building& b) { b.SetHP(std::numeric_limits<double>::quiet_NaN()); }, "", 60, false}),
    [](const ::testing::TestParamInfo<HpCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(BuildingTest, ConstructorsSetFullOrSeparateHitPoints)
{
    Building plain(80.0, HOUSES::MAIN_HOME, CREATURES::NONE);
    EXPECT_EQ(plain.GetHP(), 80.0);
    EXPECT_EQ(plain.GetMaxHP(), 80.0);
    EXPECT_FALSE(plain.GetMainHouse());
    plain.SetMainHouse();
    EXPECT_TRUE(plain.GetMainHouse());

    Building withDamage(5.0, 80.0, HOUSES::HOME_2, CREATURES::NONE);
    // The leading 5.0 is not taken off the HP, which starts at the full 80.
    EXPECT_EQ(withDamage.GetHP(), 80.0);
    // Here current and maximum HP are given apart, so a building can start at 30 of 80.
    Building apart(5.0, 30.0, 80.0, HOUSES::HOME_3, CREATURES::DRAGON);
    EXPECT_EQ(apart.GetHP(), 30.0);
    EXPECT_EQ(apart.GetMaxHP(), 80.0);
    EXPECT_EQ(apart.GetCreature(), CREATURES::DRAGON);
}
} // namespace
