/*
 * Exercises a fireball's life from launch to its return to the pool: flight, loss of its target,
 * ricochets, fading and reuse. Each test sets perks or boosters as needed, builds the attack
 * scene, launches through the player, then steps the app and compares house HP, fireball state and
 * the list of active fireballs. The fireball pointer is still read after the flight has ended,
 * because a pooled fireball is switched off and kept. Logged errors are collected during every
 * test.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Engine/SpriteRenderer.h"
#include "PlayerAttackFixture.h"
#include "Scripts/Entities/Catcher.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace GameTests
{
namespace
{
class FireballControllerTest : public PlayerAttackFixture
{
protected:
    void SetUp() override
    {
        PlayerAttackFixture::SetUp();
        // The capture holds this fixture's pointer and keeps Error texts only; other levels are
        // dropped.
        Engine::Log::SetCapture([this](Engine::Log::Level level, const std::string& text) {
            if (level == Engine::Log::Level::Error)
                errors.push_back(text);
        });
    }
    void TearDown() override
    {
        // The capture must go before the fixture does, because its lambda writes into a member of
        // this object.
        Engine::Log::SetCapture(nullptr);
        PlayerAttackFixture::TearDown();
    }
    // Returns null unless exactly one fireball is out, so a leftover fireball or an active booster
    // stops the test at its null check. BuildScene has paused the animation, so no volley of the
    // spirit's own interferes.
    FireballController* Throw()
    {
        player->StartSpawnFireballs();
        auto fireballs = ActiveFireballs();
        return fireballs.size() == 1 ? fireballs[0] : nullptr;
    }
    // Twice the maximum HP exceeds whatever HP is left. The damage goes to the building directly,
    // not through the house's hit method.
    void Kill(HouseController& house) { house.GetBuilding()->MakeDamage(house.GetMaxHP() * 2.0); }

    std::vector<std::string> errors;
};

TEST_F(FireballControllerTest, RetargetsWhenItsHouseFallsInFlight)
{
    BuildScene();
    HouseController* first = Attacked();
    FireballController* fireball = Throw();
    ASSERT_NE(fireball, nullptr);
    app().Step(0.3);

    Kill(*first);
    // Asked only after the first house has fallen, so it names the house the game itself would
    // turn to next.
    HouseController* next = city->GetHouse(Utils::CitiesUtils::GetNextBuildingForDMG());
    ASSERT_NE(next, nullptr);
    ASSERT_NE(next, first);
    EXPECT_EQ(fireball->Target(), next);
    // Read before the fireball lands; the check below then expects exactly one hit on the new
    // target.
    const double nextHP = next->GetHP();
    app().Step(1.5);
    EXPECT_DOUBLE_EQ(next->GetHP(), nextHP - FireballDamage());
    EXPECT_TRUE(ActiveFireballs().empty());
}

TEST_F(FireballControllerTest, AFireballWhoseHouseIsGoneEndsQuietly)
{
    // The house object is destroyed in flight (its city went away).
    BuildScene();
    FireballController* fireball = Throw();
    ASSERT_NE(fireball, nullptr);
    app().Step(0.3);
    Engine::Destroy(&Attacked()->gameObject());
    app().Step(1.5);
    EXPECT_TRUE(ActiveFireballs().empty());
    EXPECT_EQ(fireball->CurrentState(), FireballController::State::Idle);

    // Its house falls last, with no other house left to turn to.
    HouseController* target = nullptr;
    // Takes the first house that is not the main one from those still in the city.
    for (auto* house : city->Houses())
        if (!house->IsMain() && !target)
            target = house;
    ASSERT_NE(target, nullptr);
    controller->SetBulletPositionForPlayer(target->GetHouseType());
    fireball = Throw();
    ASSERT_NE(fireball, nullptr);
    app().Step(0.3);
    // Buildings are matched to the target by address. With the rest damaged first, the target's
    // own fall leaves the fireball nowhere to go.
    for (const auto& building : Utils::CitiesUtils::GetBuildings())
        if (building->GetAddress() != target->GetHouseType())
            building->MakeDamage(building->GetMaxHP() * 2.0);
    EXPECT_EQ(fireball->Target(), target);
    Kill(*target);
    app().Step(1.5);
    EXPECT_TRUE(ActiveFireballs().empty());

    // A volley at a dead house (the x2 button as the city falls) ends at once, bonus fireballs too.
    Character::PlayerAttackVolleys::instance.Get()->SpawnFireball({0.0f, -4.0f, 0.0f}, 2);
    EXPECT_TRUE(ActiveFireballs().empty());
    // Half a second outlasts the 0.2 and 0.4 s delays with which bonus fireballs follow a triple
    // shot.
    app().Step(0.5);
    EXPECT_TRUE(ActiveFireballs().empty());
    // The streamed text is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(FireballControllerTest, RicochetsVisitDistinctHousesOnceEach)
{
    // r ricochets from the catcher: r + 1 distinct houses, each hit once; the last releases at once.
    for (int ricochets : {0, 2, 3})
    {
        SCOPED_TRACE(ricochets);
        PerkValues perks;
        perks.Set(PerkType::increasing_ricochet_fireball, ricochets);
        // The catcher lives for one loop pass and is registered by address, hence the reset to
        // null at the end of the pass.
        Catcher catcher(EQUIPMENT::CATCHER_2, EQUIPMENT_TYPE::CATCHER, "", EquipmentItemState::EQUIPPED, perks, false,
                        0, 0.0, false, Effects::DebuffType::NONE);
        Utils::EquipmentUtils::SetCurrentCatcher(&catcher);
        BuildScene();
        // Kept in the order of Houses(), so that index i below compares the same house before and
        // after.
        std::vector<double> hp;
        for (auto* house : city->Houses())
            hp.push_back(house->GetHP());

        FireballController* fireball = Throw();
        ASSERT_NE(fireball, nullptr);
        std::set<FireballController::State> states;
        // Two seconds plus one per ricochet at 60 frames a second: 120 frames for none, 300 for
        // three. Single frames are run so that a short-lived state is also recorded.
        for (int frame = 0; frame < 60 * (2 + ricochets); ++frame)
        {
            app().RunFrame();
            states.insert(fireball->CurrentState());
        }

        int hitHouses = 0;
        const auto houses = city->Houses();
        for (size_t i = 0; i < houses.size(); ++i)
        {
            const double lost = hp[i] - houses[i]->GetHP();
            if (lost > 0.0)
            {
                ++hitHouses;
                // A house hit twice would have lost double the damage and fail here, which is what
                // proves one hit per house.
                EXPECT_DOUBLE_EQ(lost, FireballDamage()) << Engine::EnumName(houses[i]->GetHouseType());
                EXPECT_NE(houses[i]->GetHouseType(), HOUSES::MAIN_HOME);
            }
        }
        EXPECT_EQ(hitHouses, ricochets + 1);
        EXPECT_EQ(fireball->CurrentState(), FireballController::State::Idle);
        // Without ricochets the fireball fades; a completed chain is released without fading.
        EXPECT_EQ(states.contains(FireballController::State::Fading), ricochets == 0);
        Utils::EquipmentUtils::SetCurrentCatcher(nullptr);
    }
}

TEST_F(FireballControllerTest, ARicochetWithNoHouseInRangeFadesAfterTheFirstHit)
{
    PerkValues perks;
    perks.Set(PerkType::increasing_ricochet_fireball, 2);
    Catcher catcher(EQUIPMENT::CATCHER_2, EQUIPMENT_TYPE::CATCHER, "", EquipmentItemState::EQUIPPED, perks, false, 0,
                    0.0, false, Effects::DebuffType::NONE);
    Utils::EquipmentUtils::SetCurrentCatcher(&catcher);
    // With a radius of 0 no neighbour is in reach, so the two ricochets granted by the catcher
    // find no target.
    attackSetup.CLF_ChainAreaRadius = 0;
    BuildScene();
    HouseController* target = Attacked();
    const double hp = target->GetHP();
    FireballController* fireball = Throw();
    // 1.2 s is long enough to land the hit and short enough to catch the fade; the next 0.6 s
    // outlasts it.
    app().Step(1.2);
    EXPECT_EQ(fireball->CurrentState(), FireballController::State::Fading);
    app().Step(0.6);
    EXPECT_DOUBLE_EQ(target->GetHP(), hp - FireballDamage());
    EXPECT_TRUE(ActiveFireballs().empty());
    Utils::EquipmentUtils::SetCurrentCatcher(nullptr);
}

TEST_F(FireballControllerTest, AReusedBonusFireballHasTheTemplateLook)
{
    // No booster manager exists before the scene is built, so this goes to the store, where the
    // panel finds it.
    SetBoosterRunning(BoosterType::TRIPLE_SHOTS, true);
    BuildScene();
    player->StartSpawnFireballs();
    // Between the first bonus fireball at 0.2 s and the second at 0.4 s, so exactly one bonus
    // fireball is out.
    app().Step(0.25);
    FireballController* bonus = nullptr;
    for (auto* f : ActiveFireballs())
        if (f->IsAffectedByTripleShoot())
            bonus = f;
    ASSERT_NE(bonus, nullptr);
    EXPECT_GT(bonus->transform().localScale().x, bonus->Defaults().Scale.x);
    app().Step(2.0);
    ASSERT_FALSE(bonus->gameObject().activeSelf());
    // The bonus scale and the faded alpha must both be undone on release, or the next ordinary
    // throw would inherit them.
    EXPECT_FLOAT_EQ(bonus->transform().localScale().x, bonus->Defaults().Scale.x);
    EXPECT_FLOAT_EQ(bonus->Sprite()->color().a, bonus->Defaults().SpriteColor.a);
}
} // namespace
} // namespace GameTests
