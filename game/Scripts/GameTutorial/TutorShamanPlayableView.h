#pragma once
// The shamans story's mini-scene. Page 1: under a turning sky a shaman throws five suns at the night while its
// clock runs down from 05:49; the page repeats every 5 s. Page 2 adds waves hitting the shaman and its health
// bar stepping down by a twelfth every 0.5 s.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Routine.h"
#include "Engine/Tweens.h"

namespace Engine
{
class GameObject;
namespace Ui
{
class Image;
class Text;
} // namespace Ui
} // namespace Engine

namespace GameTutorial
{
class TutorShamanPlayableView : public Engine::Behaviour
{
public:
    Engine::Ref<Engine::GameObject> _skeletonGraphic;
    Engine::Ref<Engine::GameObject> targetSun;
    Engine::Ref<Engine::GameObject> projectileSpawnPoint;
    Engine::Ref<Engine::GameObject> projectile;
    Engine::Ref<Engine::Ui::Text> _timer;
    Engine::Ref<Engine::Ui::Image> slider;
    Engine::Ref<Engine::GameObject> star;
    Engine::Ref<Engine::GameObject> sky;
    Engine::Ref<Engine::GameObject> hand;
    /// The shaman's health bar (its fill image).
    Engine::Ref<Engine::Ui::Image> healthBar;
    std::vector<Engine::Ref<Engine::GameObject>> waves;
    int currentSeconds = 50;
    int updateCycle = 0;
    float currentShamanHP = 0.0f;
    int damageCount = 0;

    void ShowFirstTutorScene();
    void ShowSecondTutorScene();

protected:
    void OnBegin() override;
    void OnDestroy() override;

private:
    Engine::Routine AttackRoutine();
    Engine::Routine ClockRoutine();
    Engine::Routine WavesRoutine();
    Engine::Routine DamageRoutine();
    void StartWave(size_t index);
    void StopAll();

    Engine::Tween _tween;
    Engine::RoutineHandle _attack;
    Engine::RoutineHandle _clock;
    Engine::RoutineHandle _waves;
    Engine::RoutineHandle _damage;
};
} // namespace GameTutorial
