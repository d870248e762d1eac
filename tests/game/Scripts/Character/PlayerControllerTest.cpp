#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ApplicationLibrary/Common/Messenger.h"
#include "PlayerAttackFixture.h"

using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

namespace GameTests
{
namespace
{
class PlayerControllerTest : public PlayerAttackFixture
{
protected:
    double CityHP() const
    {
        double sum = 0.0;
        for (auto* house : city->Houses())
            sum += house->GetHP();
        return sum;
    }
    void KillEveryHouse()
    {
        for (auto* house : city->Houses())
            if (house->GetHP() > 0.0)
                house->GetBuilding()->MakeDamage(house->GetMaxHP() * 2.0);
    }
};

TEST_F(PlayerControllerTest, OneVolleyAtTheAttackedHousePerAttackEventAtTheAttackSpeed)
{
    // attack2 lasts 1 s of animation time with "target-1" at 0.5; the speed is PlayerAttackSpeed x 0.5.
    struct Case
    {
        float attackSpeed;
        int events;
    } cases[] = {{1.0f, 3}, {2.0f, 6}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.attackSpeed);
        attackSetup.PlayerAttackSpeed = c.attackSpeed;
        BuildScene(true);
        EXPECT_FLOAT_EQ(player->CurrentSpeed(), c.attackSpeed * 0.5f);
        int events = 0;
        player->SkeletonAnimation()->onEvent.Add(
            [&](const std::string&, const std::string& name) { events += name == "target-1" ? 1 : 0; });
        HouseController* attacked = Attacked();
        ASSERT_NE(attacked, nullptr);
        const double attackedHP = attacked->GetHP();
        const double cityHP = CityHP();
        ASSERT_GT(attackedHP, FireballDamage() * 10.0);

        app().Step(6.25);
        player->SkeletonAnimation()->SetTimeScale(0.0f); // no further volleys; let the last ones land
        app().Step(1.5);

        EXPECT_EQ(events, c.events);
        EXPECT_DOUBLE_EQ(attacked->GetHP(), attackedHP - c.events * FireballDamage());
        EXPECT_DOUBLE_EQ(CityHP(), cityHP - c.events * FireballDamage());
        EXPECT_TRUE(ActiveFireballs().empty());
    }
}

TEST_F(PlayerControllerTest, TheSpiritTurnsToTheNextHouseWhenItsTargetFallsOrAnotherIsSelected)
{
    BuildScene(true);
    HouseController* first = Attacked();
    ASSERT_NE(first, nullptr);
    first->MakeHitDamage(first->GetMaxHP() * 2.0, DMG_PLACE::TOUCH);
    ASSERT_LE(first->GetHP(), 0.0);

    HouseController* next = Attacked();
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, first);
    EXPECT_EQ(next->GetHouseType(), Utils::CitiesUtils::AttackedHouse());
    const double nextHP = next->GetHP();
    app().Step(2.5);
    EXPECT_LT(next->GetHP(), nextHP) << "the volleys after the fall hit the new attacked house";

    // A house picked by hand becomes the target at once.
    HouseController* picked = nullptr;
    for (auto* house : city->Houses())
        if (house != next && house->GetHP() > 0.0 && house->GetHouseType() != HOUSES::MAIN_HOME)
            picked = house;
    ASSERT_NE(picked, nullptr);
    picked->Select(false);
    EXPECT_EQ(Attacked(), picked);
}

TEST_F(PlayerControllerTest, VolleyCompositionFollowsTheBoosters)
{
    BuildScene();
    HouseController* attacked = Attacked();

    // No booster, no perk: exactly one fireball at the attacked house.
    player->StartSpawnFireballs();
    auto fireballs = ActiveFireballs();
    ASSERT_EQ(fireballs.size(), 1u);
    EXPECT_EQ(fireballs[0]->Target(), attacked);
    EXPECT_FALSE(fireballs[0]->IsAffectedByTripleShoot());
    app().Step(1.5);

    // Triple shots: one at once and two bonus fireballs 0.2 and 0.4 s later, all at the attacked house.
    SetBoosterRunning(BoosterType::TRIPLE_SHOTS, true);
    player->StartSpawnFireballs();
    EXPECT_EQ(ActiveFireballs().size(), 1u);
    app().Step(0.25);
    EXPECT_EQ(ActiveFireballs().size(), 2u);
    app().Step(0.2);
    fireballs = ActiveFireballs();
    ASSERT_EQ(fireballs.size(), 3u);
    int bonus = 0;
    for (auto* f : fireballs)
    {
        EXPECT_EQ(f->Target(), attacked);
        bonus += f->IsAffectedByTripleShoot() ? 1 : 0;
    }
    EXPECT_EQ(bonus, 2);
    app().Step(1.5);
    SetBoosterRunning(BoosterType::TRIPLE_SHOTS, false);

    // Multishots: the main fireball plus three at three other houses, never the main house.
    SetBoosterRunning(BoosterType::MULTISHOTS, true);
    attackSetup._randomTargets = true;
    player->StartSpawnFireballs();
    std::set<HouseController*> others;
    for (auto* f : ActiveFireballs())
        if (f->Target() != attacked)
            others.insert(f->Target());
    EXPECT_EQ(ActiveFireballs().size(), 4u);
    EXPECT_EQ(others.size(), 3u);
    for (auto* house : others)
        EXPECT_NE(house->GetHouseType(), HOUSES::MAIN_HOME);
}

TEST_F(PlayerControllerTest, TheCityEndCheckComesBeforeEveryVolley)
{
    BuildScene();
    int levelComplete = 0;
    Messenger::AddListener(MessengerKeys::ON_LEVEL_COMPLETE, Messenger::BroadcastHandler([&] { ++levelComplete; }));

    // While the city changes, an attack event starts nothing.
    controller->SetIsCityChanging(true);
    player->HandleEvent("attack2", "target-1");
    EXPECT_TRUE(ActiveFireballs().empty());
    controller->SetIsCityChanging(false);

    // Other events never shoot.
    player->HandleEvent("attack2", "attack");
    EXPECT_TRUE(ActiveFireballs().empty());

    // Once the city has fallen the next event ends the attack instead of shooting, once.
    KillEveryHouse();
    ASSERT_TRUE(Utils::CitiesUtils::IsMainHouseDestroyed());
    player->HandleEvent("attack2", "target-1");
    EXPECT_TRUE(ActiveFireballs().empty());
    EXPECT_EQ(levelComplete, 1);
    EXPECT_TRUE(controller->IsCityChangingAvailable());
    EXPECT_EQ(player->CurrentAnimation(), Character::PLAYER_ANIMATIONS::win);
    EXPECT_EQ(player->SkeletonAnimation()->CurrentAnimation(), "win");

    player->HandleEvent("attack2", "target-1");
    player->StartSpawnFireballs(); // the x2 button after the end
    EXPECT_EQ(levelComplete, 1);
    EXPECT_TRUE(ActiveFireballs().empty());
}

TEST_F(PlayerControllerTest, GhostAttackHitsRandomLivingHousesInASeries)
{
    attackSetup.playerAttack = PLAYER_ATTACK_TYPE::INSTANT_MULTIPLE_ATTACK;
    BuildScene();
    const double before = CityHP();
    player->HandleEvent("attack2", "target-1");
    app().Step(2.0);
    EXPECT_TRUE(ActiveFireballs().empty());
    // One ghost per step, each hitting for 5 (a shielded main house refuses its hit).
    EXPECT_EQ(Utils::StatsUtils::GetSpawnedGhosts(), attackSetup.IMA_MaxCountBuildings);
    EXPECT_EQ(SceneController::Own().countSpirits, attackSetup.IMA_MaxCountBuildings);
    EXPECT_LT(CityHP(), before);
    EXPECT_GE(CityHP(), before - 5.0 * attackSetup.IMA_MaxCountBuildings);
}
} // namespace
} // namespace GameTests
