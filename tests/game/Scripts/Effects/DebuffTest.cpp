/*
 * Puts damage-over-time debuffs on the houses of a small test city and measures them by the hit
 * points the houses lose. Entry describes an object pool, BuildCity creates the city with it, and
 * HouseDebuffs takes a copy from that pool and ties it to a house. Stepping the app then drives
 * the ticks, the end and the fade after which the copy is inactive and can be taken again. The
 * city has to be built before a debuff is requested, since without a matching pool the request
 * returns null.
 */
#include "Scripts/Effects/Debuff.h"

#include <string>

#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "Engine/ParticleSystem.h"
#include "Scripts/Effects/EffectTemplates.h"
#include "Scripts/Effects/HouseDebuffs.h"

namespace
{
using Effects::Debuff;
using Effects::DebuffType;
using Effects::HouseDebuffs;

// Describes a pool by its type, its number of copies and a function that builds each copy. The
// function captures the definition by value, because it can run after Entry has returned.
PoolsManager::ObjectPoolEntity Entry(PooledObjectType type, Debuff::Def def, int32_t count)
{
    PoolsManager::ObjectPoolEntity entry;
    entry._type = type;
    entry.Prefab = {"TestDebuff", [def](Engine::GameObject& root) {
                        root.AddComponent<Debuff>().Setup(def);
                        root.AddComponent<Engine::ParticleSystem>().main().playOnAwake = false;
                    }};
    entry.Count = count;
    return entry;
}

class DebuffTest : public GameTests::EffectsFixture
{
protected:
    /// One poison copy of 10 per tick, a tick a second, three ticks; one house of `hp`.
    void BuildPoisonedCity(double hp = 1000.0)
    {
        // The pool holds a single copy, so a second poison can only reuse the first one. The reuse
        // test depends on this.
        BuildCity(
            CITIES::CITY_1_1, hp, {{0.0f, 0.0f, 0.0f}},
            {Entry(PooledObjectType::POISION_EFFECT,
                   {.damagePerTick = 10.0f, .tickRate = 1.0f, .ticksCount = 3.0f, .type = DebuffType::POISON}, 1)});
    }
    // The argument must be the hit points the city was built with, as the loss is measured from
    // it.
    double Lost(double hp) const { return hp - House(0).GetHP(); }
};

TEST_F(DebuffTest, TicksFromHalfAPeriodOnEndsAfterItsTicksAndFadesBackToThePool)
{
    BuildPoisonedCity();
    Debuff* debuff = HouseDebuffs::SetPoisonOnHouse(&House(0), 0.0);
    ASSERT_NE(debuff, nullptr);
    EXPECT_EQ(debuff->DmgPlace(), DMG_PLACE::POISON);

    // The first tick comes after half a tick period, at 0.5 s, so nothing is lost yet at 0.45 s.
    app().Step(0.45);
    EXPECT_DOUBLE_EQ(Lost(1000.0), 0.0);
    app().Step(0.1); // 0.55 s
    EXPECT_DOUBLE_EQ(Lost(1000.0), 10.0);
    app().Step(2.0); // 2.55 s: ticks at 0.5, 1.5 and 2.5
    EXPECT_DOUBLE_EQ(Lost(1000.0), 30.0);
    EXPECT_TRUE(debuff->IsTicking());
    // The debuff runs one whole period past its last tick: 2.5 + 1 = 3.5 s. It therefore still
    // counts as ticking at 2.55 s, although all its damage is done.
    app().Step(1.0); // 3.55 s: ended at 3.5 without a fourth tick
    EXPECT_FALSE(debuff->IsTicking());
    EXPECT_DOUBLE_EQ(Lost(1000.0), 30.0);
    EXPECT_TRUE(debuff->gameObject().activeSelf()) << "still fading";
    // This reaches 7.55 s, just past the end of a 4 s fade that began at 3.5 s.
    app().Step(4.0);
    EXPECT_FALSE(debuff->gameObject().activeSelf());
}

TEST_F(DebuffTest, AReusedDebuffStartsAgainFromItsTemplateDamage)
{
    BuildPoisonedCity();
    Debuff* first = HouseDebuffs::SetPoisonOnHouse(&House(0), 30.0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->DamagePerTick(), 20.0f); // 10 + 30 / 3 ticks
    // Eight seconds cover the ticks, the end at 3.5 s and the fade up to 7.5 s, so the copy is
    // back before it is asked for again. Three ticks of 20 make the 60 lost.
    app().Step(8.0);
    ASSERT_FALSE(first->gameObject().activeSelf());
    EXPECT_DOUBLE_EQ(Lost(1000.0), 60.0);

    Debuff* second = HouseDebuffs::SetPoisonOnHouse(&House(0), 30.0);
    ASSERT_EQ(second, first) << "the single pooled copy is taken again";
    // The extra damage is added to the template value again. If it were added to what the first
    // use left behind, the result would be 20 + 10 = 30.
    EXPECT_FLOAT_EQ(second->DamagePerTick(), 20.0f);
    app().Step(3.6);
    EXPECT_DOUBLE_EQ(Lost(1000.0), 120.0);
}

TEST_F(DebuffTest, AHouseThatDiesAtATickEndsTheDebuffAtOnce)
{
    BuildPoisonedCity(15.0);
    Debuff* debuff = HouseDebuffs::SetPoisonOnHouse(&House(0), 0.0);
    ASSERT_NE(debuff, nullptr);
    app().Step(1.6); // ticks at 0.5 (5 left) and 1.5 (dead)
    EXPECT_TRUE(House(0).IsDead());
    // With a living house the ticking would last until 3.5 s, so stopping by 1.6 s is due to the
    // death.
    EXPECT_FALSE(debuff->IsTicking());
    app().Step(3.9); // 5.5 s: the 4 s fade from 1.5 s is over
    EXPECT_FALSE(debuff->gameObject().activeSelf());
}

TEST_F(DebuffTest, WhileTheTutorialHelperIsShownTicksDoNothingButTheDebuffStillEnds)
{
    BuildPoisonedCity();
    GameTutorial::TutorHelper::Own().IsHelperActive = true;
    Debuff* debuff = HouseDebuffs::SetPoisonOnHouse(&House(0), 0.0);
    ASSERT_NE(debuff, nullptr);
    // At 3.6 s the normal end at 3.5 s has passed. The ticks are still counted while the helper is
    // shown; only their damage is held back.
    app().Step(3.6);
    EXPECT_DOUBLE_EQ(Lost(1000.0), 0.0);
    EXPECT_FALSE(debuff->IsTicking());
}

TEST_F(DebuffTest, EachKindTakesItsOwnPoolAndDamagePlaceAndDebuffsStack)
{
    // Two houses keep the parts of this test apart: the three kinds pile up on House(1), while
    // House(0) keeps its full hit points for the fires at the end.
    BuildCity(CITIES::CITY_1_1, 1000.0, {{0.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}},
              Effects::EffectTemplates::DebuffPoolEntries());
    struct Case
    {
        DebuffType type;
        DMG_PLACE place;
        Debuff::Def def;
    };
    const Case cases[] = {
        {DebuffType::BASIC_FIRE, DMG_PLACE::FIRE, Effects::EffectTemplates::BasicFireDef()},
        {DebuffType::GOLDEN_FIRE, DMG_PLACE::GOLDEN_FIRE, Effects::EffectTemplates::GoldenFireDef()},
        {DebuffType::POISON, DMG_PLACE::POISON, Effects::EffectTemplates::PoisonDef()},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(Engine::EnumName(c.type));
        Debuff* debuff = HouseDebuffs::SetDebuffOnHouse(c.type, &House(1), 40.0);
        ASSERT_NE(debuff, nullptr);
        EXPECT_EQ(debuff->Type(), c.type);
        EXPECT_EQ(debuff->DmgPlace(), c.place);
        EXPECT_EQ(debuff->TargetHouse(), &House(1));
        // The extra 40 is a total for the whole debuff, divided by that kind's own number of ticks
        // and added to its damage per tick.
        EXPECT_FLOAT_EQ(debuff->DamagePerTick(), c.def.damagePerTick + 40.0f / c.def.ticksCount);
    }
    EXPECT_EQ(HouseDebuffs::SetDebuffOnHouse(DebuffType::NONE, &House(0), 40.0), nullptr);
    EXPECT_EQ(HouseDebuffs::SetDebuffOnHouse(DebuffType::POISON, nullptr, 40.0), nullptr);

    // Two fires on one house burn side by side.
    const Debuff::Def fire = Effects::EffectTemplates::BasicFireDef();
    Debuff* a = HouseDebuffs::SetFireOnHouse(&House(0), false, 0.0);
    Debuff* b = HouseDebuffs::SetFireOnHouse(&House(0), false, 0.0);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    // Half a period and a little more lets each fire tick once and stops before a second tick, so
    // the loss is exactly two ticks' damage.
    app().Step(fire.tickRate * 0.5 + 0.05);
    EXPECT_DOUBLE_EQ(1000.0 - House(0).GetHP(), 2.0 * fire.damagePerTick);
}

TEST_F(DebuffTest, WithoutItsPoolNoDebuffIsPut)
{
    // The city is built with no pool entries. Asking for golden fire must then give null and name
    // the missing pool in the log, and the house must stay unharmed.
    BuildCity(CITIES::CITY_1_1, 1000.0, {{0.0f, 0.0f, 0.0f}});
    TestSupport::LogCapture log;
    EXPECT_EQ(HouseDebuffs::SetFireOnHouse(&House(0), true, 10.0), nullptr);
    EXPECT_TRUE(log.Contains("GOLDEN_FIRE_EFFECT"));
    app().Step(2.0);
    EXPECT_DOUBLE_EQ(House(0).GetHP(), 1000.0);
}
} // namespace
