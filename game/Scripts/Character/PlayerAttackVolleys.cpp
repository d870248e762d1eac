/*
 * Launches the spirit's volleys: pooled fireballs for the selected house or for several houses,
 * and a timed series of ghost hits. Main fireballs are set up at once, while the bonus ones for
 * the same house follow through delayed routines. The targets come from the current scene and
 * city, and delays, radius and limits from the attack setup. The ghost series keeps its progress
 * in the scene controller's countSpirits.
 */
#include "Scripts/Character/PlayerAttackVolleys.h"

#include <limits>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Scripts/Character/FireballController.h"
#include "Scripts/Character/PlayerAttackServices.h"
#include "Scripts/Character/PlayerController.h"
#include "Scripts/City/CityController.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/Crowd/CrowController.h"
#include "Scripts/ObjectPools/PoolsManager.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/StatsUtils.h"

namespace Character
{
namespace
{
SceneController* Scene() { return SceneController::instance.Get(); }
CityController* City()
{
    auto* scene = Scene();
    return scene ? scene->GetCityController() : nullptr;
}
HouseController* FireballTarget()
{
    auto* scene = Scene();
    return scene ? scene->GetSelectedHouse() : nullptr;
}
// A missing scene, city or crowd counts as empty, so the shot then goes to the house.
bool IsWhiteCrowdEmpty()
{
    auto* city = City();
    auto* crowd = city ? city->CrowController() : nullptr;
    return !crowd || crowd->GetFirstActiveWhiteMember() == nullptr;
}
} // namespace

void PlayerAttackVolleys::OnCreate() { instance = Engine::Ref<PlayerAttackVolleys>(this); }

FireballController* PlayerAttackVolleys::TakeFireball(Engine::Vector3 position)
{
    // The result is null when the pool gives nothing or an object of another class, so callers
    // must check it.
    auto* pooled = PoolsManager::GetPooledObject(PooledObjectType::FIREBALL_SILVER, position);
    return dynamic_cast<FireballController*>(pooled);
}

void PlayerAttackVolleys::StartBonusFireballs(Engine::Vector3 sourcePosition, HouseController& target, int count)
{
    const float step = AttackSetupOrDefaults().projectilesDelay;
    // Counting starts at 1 because the main fireball is already the first of the volley. With a
    // count of 3 and a step of 0.2 s, two more follow after 0.2 s and 0.4 s; a count of 1 or less
    // adds none.
    for (int i = 1; i < count; ++i)
        StartRoutine(DelayedSpawnBonusFireball(sourcePosition, Engine::Ref<HouseController>(&target),
                                               step * static_cast<float>(i)));
}

FireballController* PlayerAttackVolleys::SpawnFireball(Engine::Vector3 sourcePosition, int countMultiplier)
{
    FireballController* fireball = TakeFireball(sourcePosition);
    // The whole volley is counted here in advance; the delayed bonus fireballs add nothing to the
    // statistics themselves.
    Utils::StatsUtils::AppendCachedFireballs(static_cast<double>(countMultiplier));
    if (!fireball)
        return nullptr;
    if (!IsWhiteCrowdEmpty())
    {
        fireball->ShootInWhiteCrowdMember();
        return fireball;
    }
    HouseController* target = FireballTarget();
    // Setup is called even with a null target, since that is what sends the fireball back to its
    // pool.
    fireball->Setup(target, false);
    if (target)
        StartBonusFireballs(sourcePosition, *target, countMultiplier);
    return fireball;
}

void PlayerAttackVolleys::SpawnGodTouchFireballs(Engine::Vector3 sourcePosition, int targetsCount,
                                                 int fireballsPerTargetCount)
{
    HouseController* mainTarget = FireballTarget();
    std::vector<FireballController*> fireballs;
    // The pool may give fewer fireballs than asked for; the rest of the method works with those it
    // got.
    for (int i = 0; i < targetsCount; ++i)
        if (auto* fireball = TakeFireball(sourcePosition))
            fireballs.push_back(fireball);
    if (fireballs.empty())
        return;

    std::vector<HouseController*> candidates;
    if (auto* city = City())
    {
        const HOUSES mainAddress = mainTarget ? mainTarget->GetHouseType() : HOUSES::NONE;
        const bool mainHouseOpen = Utils::CitiesUtils::IsActiveMainHouseForDMG();
        // Distances are measured from the selected house, or from the launch point when none is
        // selected.
        const auto distances =
            city->GetDistancesToHouses(mainTarget ? mainTarget->transform().position() : sourcePosition);
        // Gathers living houses within the radius, leaving out the selected one; the main home
        // counts only while it is open to damage.
        auto collect = [&](float radius) {
            for (const auto& [house, distance] : distances)
                if (house->GetHP() > 0.0 && house->GetHouseType() != mainAddress && distance <= radius &&
                    (house->GetHouseType() != HOUSES::MAIN_HOME || mainHouseOpen))
                    candidates.push_back(house);
        };
        collect(GetGodTouchRadius());
        // With nobody in range the search is repeated without a limit, so distant houses are hit
        // before falling back on the selected one.
        if (candidates.empty())
            collect(std::numeric_limits<float>::infinity());
    }

    for (auto* fireball : fireballs)
    {
        HouseController* house = mainTarget;
        size_t drawn = 0;
        if (!candidates.empty())
        {
            drawn = static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(candidates.size())));
            house = candidates[drawn];
        }
        fireball->Setup(house, false);
        if (house)
            StartBonusFireballs(sourcePosition, *house, fireballsPerTargetCount);
        // A drawn house is removed so the next fireball gets another, but the last one stays. With
        // 3 candidates and 5 fireballs, the first three hit different houses and the last two
        // repeat the third's.
        if (candidates.size() > 1)
            candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

// The parameters are taken by value because the routine goes on after its caller has returned.
Engine::Routine PlayerAttackVolleys::DelayedSpawnBonusFireball(Engine::Vector3 sourcePosition,
                                                               Engine::Ref<HouseController> target, float delay)
{
    co_await Engine::WaitSeconds{delay};
    // The house may be gone after the wait, so it is looked up again before a fireball is taken
    // from the pool.
    HouseController* house = target.Get();
    if (!house)
        co_return;
    if (auto* fireball = TakeFireball(sourcePosition))
        fireball->Setup(house, true);
}

float PlayerAttackVolleys::GetGodTouchRadius() const
{
    const auto& setup = AttackSetupOrDefaults();
    // Random targeting is expressed as an infinite radius, which lets every distance pass the same
    // check.
    return setup._randomTargets ? std::numeric_limits<float>::infinity() : setup._godTouchRadius;
}

void PlayerAttackVolleys::MultyShoot()
{
    auto* scene = Scene();
    if (auto* player = scene ? scene->GetPlayerController() : nullptr)
        player->StartSpawnFireballs();
}

void PlayerAttackVolleys::SpawnMultiplyGhosts()
{
    // Resetting the counter and cancelling the old timer lets a new call start a full series, even
    // while one is running.
    SceneController::Own().countSpirits = 0;
    Cancel("DelayedMultiplyGhostsAttack");
    ScheduleRepeating("DelayedMultiplyGhostsAttack", 0.0f, AttackSetupOrDefaults().IMA_DelayBetweenAttack,
                      [this] { DelayedMultiplyGhostsAttack(); });
}

void PlayerAttackVolleys::DelayedMultiplyGhostsAttack()
{
    if (auto* city = City())
    {
        const HOUSES address = city->GetRandomAliveHouse();
        if (HouseController* house = address != HOUSES::NONE ? city->GetHouse(address) : nullptr)
        {
            Utils::StatsUtils::AppendSpawnedGhosts(1);
            if (_ghostEffect)
                Engine::Instantiate(_ghostEffect, house->transform().position(), nullptr);
            house->MakeHitDamage(5.0, DMG_PLACE::SKILL_SPOOKY_PARTY)->SpawnHitEffect();
        }
    }
    // A step counts even when no living house was found, so the series ends in a city without
    // targets too. The limit is tested after the step: a limit of 3 gives three steps, and a limit
    // of 0 still gives one.
    ++SceneController::Own().countSpirits;
    if (SceneController::Own().countSpirits >= AttackSetupOrDefaults().IMA_MaxCountBuildings)
        Cancel("DelayedMultiplyGhostsAttack");
}
} // namespace Character
