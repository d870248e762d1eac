#pragma once
// The volley operations of the attack scene: the main shot with its delayed bonus fireballs, the god-touch
// fireballs spread over further houses and the ghost attack. They belong with the scene controller; this
// component hosts them (and their timed routines) on the scene's controller object or on the spirit.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Scene.h"

class FireballController;
class HouseController;
class CityController;

namespace Character
{
class PlayerAttackVolleys : public Engine::Behaviour
{
public:
    static inline Engine::Ref<PlayerAttackVolleys> instance;

    /// One fireball now at the scene's fireball target plus countMultiplier - 1 bonus fireballs projectilesDelay
    /// apart; counts countMultiplier fireballs. Returns the first fireball (null when the pool gives none).
    FireballController* SpawnFireball(Engine::Vector3 sourcePosition, int countMultiplier);
    /// targetsCount fireballs over the living houses around the fireball target, each followed by
    /// fireballsPerTargetCount - 1 bonus fireballs at its house.
    void SpawnGodTouchFireballs(Engine::Vector3 sourcePosition, int targetsCount, int fireballsPerTargetCount);
    /// Waits `delay` s of game time, then one bonus fireball at the target (none when the house is gone).
    Engine::Routine DelayedSpawnBonusFireball(Engine::Vector3 sourcePosition, Engine::Ref<HouseController> target,
                                              float delay);
    /// Infinity with random targets, else the configured radius.
    float GetGodTouchRadius() const;
    /// The x2 button's volley.
    void MultyShoot();
    /// Restarts the ghost series: at once and every IMA_DelayBetweenAttack s, IMA_MaxCountBuildings ghosts.
    void SpawnMultiplyGhosts();
    void DelayedMultiplyGhostsAttack();

    /// The ghost effect placed at each ghost-attacked house (scene data; none: the hit only).
    void SetGhostEffectTemplate(Engine::Template prefab) { _ghostEffect = std::move(prefab); }

    static void ResetForTests() { instance = {}; }

protected:
    void OnCreate() override;

private:
    static FireballController* TakeFireball(Engine::Vector3 position);
    void StartBonusFireballs(Engine::Vector3 sourcePosition, HouseController& target, int count);

    Engine::Template _ghostEffect;
};
} // namespace Character
