/*
 * Takes one ordinary house through a hit, its death and a heal, and checks after each that its
 * health bar and building look have followed. No time is stepped in between, so the parts must
 * react within the damage or heal call itself.
 */
#include <gtest/gtest.h>

#include "AttackSceneFixture.h"
#include "Engine/GameObject.h"
#include "Scripts/City/BuildingRendererModule.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HealthBar.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/HouseVisualsLink.h"

namespace
{
class HouseVisualsLinkTest : public GameTests::AttackSceneFixture
{
};

// The house only raises its events; the link on its object turns them into the health bar and the look.
TEST_F(HouseVisualsLinkTest, TheHousesPartsFollowItsHitDeathAndRebirthThroughItsEvents)
{
    auto& city = StartAttack(CITIES::CITY_1_1);
    HouseController* house = nullptr;
    for (auto* candidate : city.Houses())
        if (!candidate->IsMain())
        {
            house = candidate;
            break;
        }
    ASSERT_NE(house, nullptr);
    ASSERT_NE(house->GetComponent<HouseVisualsLink>(), nullptr);
    HealthBar* bar = house->GetHealthBar();
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(house->GetRendererModule(), nullptr);
    EXPECT_FALSE(bar->gameObject().activeSelf());

    const double maxHP = house->GetMaxHP();
    house->MakeHitDamage(maxHP * 0.5, DMG_PLACE::TOUCH);
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_NEAR(bar->UpperValue(), 0.5f, 1e-3f);

    // Half the HP is left, so a full maximum is more than enough to kill. The bar is hidden again
    // at death, as it was before the first hit.
    house->MakeHitDamage(maxHP, DMG_PLACE::TOUCH);
    ASSERT_TRUE(house->IsDead());
    EXPECT_FALSE(bar->gameObject().activeSelf());
    EXPECT_FALSE(house->GetRendererModule()->IsAlive());

    house->Heal(maxHP);
    EXPECT_FALSE(house->IsDead());
    EXPECT_TRUE(bar->gameObject().activeSelf());
    EXPECT_TRUE(house->GetRendererModule()->IsAlive());
}
} // namespace
