/*
 * Supplies the common ground for tests that throw fireballs. SetUp fills the booster and attack
 * setups and registers them by address, then starts the city state; a test may still adjust them
 * before calling BuildScene. That call fills the controller, player and city pointers, which the
 * query helpers depend on. The global state of the attack is reset both before and after each
 * test.
 */
#pragma once
// An attack scene of the test's own: city state for one city of layout CITY_1, the scene controller (which
// builds the city from its template), a fireball pool and the spirit with its skeleton.
#include <functional>
#include <memory>
#include <vector>

#include "../Utils/CityStateFixture.h"
#include "Engine/Clock.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Scripts/Boosters/BoostersManager.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerAttackVolleys.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/StatsUtils.h"

namespace GameTests
{
// The setups are members because the game code is given their addresses; they have to live until
// the overrides are removed.
class PlayerAttackFixture : public CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        // Clears whatever an earlier test left in the static state before anything new is
        // registered.
        ResetAttack();
        // Gives every booster except NONE an entry of 60 s, so a booster started now outlasts the
        // few seconds a test steps through.
        for (const auto& entry : Engine::EnumEntries<BoosterType>())
            if (entry.value != BoosterType::NONE)
            {
                BoosterEntity entity;
                entity.Type = entry.value;
                entity.DurationSeconds = 60;
                boostersSetup._boostersEntities.push_back(entity);
            }
        BoostersManager::SetSetupOverride(&boostersSetup);
        attackSetup.initialPlayerDamage = 10.0;
        // No growth on a base of 10 keeps the damage flat, so expected HP is a plain multiple of
        // one hit.
        attackSetup.playerDamageGrowth = 0.0;
        Character::SetAttackSetupOverride(&attackSetup);
        GameBalance::SetPlayerAttackSetup(&attackSetup);
        SetMap({{{CITIES::CITY_1}}});
        Start();
    }
    void TearDown() override
    {
        ResetAttack();
        CityStateFixture::TearDown();
    }
    static void ResetAttack()
    {
        // Null drops the pointer to the fixture's own setup, which dies with the fixture.
        Character::SetAttackSetupOverride(nullptr);
        BoostersManager::ResetForTests();
        Character::PlayerAttackVolleys::ResetForTests();
        SceneController::ResetForTests();
        PoolsManager::ResetForTests();
    }

    /// Builds the scene and runs until the city stands; the spirit's animation is paused unless `animate`.
    void BuildScene(bool animate = false, const std::function<void(Engine::Scene&)>& extra = {})
    {
        const auto destroyingType = FireballController::FIREBALL_DESTROYING_TYPE::NEXT_TARGET_AFTER_DESTROYING;
        LoadTestScene([&](Engine::Scene& scene) {
            PoolsManager::ObjectPoolEntity fireballs;
            fireballs._type = PooledObjectType::FIREBALL_SILVER;
            fireballs.Prefab = FireballController::MakeTemplate(destroyingType);
            // Eight leaves room above the four fireballs a multishot volley has out at once.
            fireballs.Count = 8;
            auto& pools = scene.CreateObject("Pools").AddComponent<PoolsManager>();
            pools.SetPoolsSetup(std::make_shared<PoolsSetup>(std::vector<PoolsManager::ObjectPoolEntity>{fireballs}));
            scene.CreateObject("BoosterPanel").AddComponent<BoostersManager>();
            controller = &scene.CreateObject("SceneController").AddComponent<SceneController>();
            auto& spirit = scene.CreateObject("Player");
            spirit.transform().SetPosition({0.0f, -4.0f, 0.0f});
            player = &Character::PlayerController::BuildSpirit(spirit);
            controller->SetPlayerController(player);
            // Runs last, so the extra callback can already use the pools, the controller and the
            // player.
            if (extra)
                extra(scene);
        });
        app().RunFrame();
        app().RunFrame();
        // Attack events come from the animation. With time standing still a test decides itself
        // when a volley starts, by StartSpawnFireballs or HandleEvent.
        if (!animate)
            player->SkeletonAnimation()->SetTimeScale(0.0f);
        // Available only after the frames above, since the controller creates the city itself.
        city = controller->GetCityController();
        ASSERT_NE(city, nullptr);
        // Three ricochets visit four different houses, so a smaller city could not carry those
        // tests.
        ASSERT_GE(city->Houses().size(), 4u);
    }

    /// A booster of that kind used now (or never used), as the panel stores it.
    void SetBoosterRunning(BoosterType type, bool running)
    {
        // Zero ticks stands for a booster that was never used.
        const int64_t ticks = running ? Engine::Clock::UtcNowTicks() : 0;
        // Once the scene is built, the running manager's entity is changed. Before that there is
        // no manager, so the value goes to the store under the prefix and the enum name. Tests can
        // therefore call this on either side of BuildScene.
        if (auto* manager = BoostersManager::Instance())
            if (auto* entity = manager->GetEntity(type))
            {
                entity->SetExecutionTimeTicks(ticks);
                return;
            }
        store.SetLong(std::string(BoosterEntity::Prefix) + Engine::EnumName(type), ticks);
    }

    // Asks the controller on each call, so the answer changes when a house falls or another is
    // selected. Keep the result if the old target is needed.
    HouseController* Attacked() const { return controller->GetSelectedHouse(); }

    /// Every fireball of the pool that is out and flying, chaining or fading.
    std::vector<FireballController*> ActiveFireballs() const
    {
        std::vector<FireballController*> out;
        // The false leaves out inactive objects, which is how fireballs resting in the pool are
        // skipped.
        for (auto* f : _app->scenes().activeScene()->FindComponents<FireballController>(false))
            out.push_back(f);
        return out;
    }

    // Taken from the game's own formula, so tests compare against the current balance and not a
    // literal.
    double FireballDamage() const { return GameBalance::GetFireballDamage(false); }

    Setups::PlayerAttackSetup attackSetup;
    Boosters::BoostersSetup boostersSetup;
    // The scene owns these three; BuildScene sets them anew, and pointers kept from an earlier
    // scene are no longer valid.
    SceneController* controller = nullptr;
    Character::PlayerController* player = nullptr;
    CityController* city = nullptr;
};
} // namespace GameTests
