/*
 * Launches a copy of the fireball template on every tick of a repeating timer.
 */
#include "Scripts/Effects/MagicBall.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"

void MagicBall::OnBegin()
{
    ScheduleRepeating(SpawnTimer, 1.0f, 1.0f, [this] { Spawn(); });
}

void MagicBall::Spawn()
{
    // Tested on each tick, so a template set later still takes effect.
    if (!_fireball)
        return;
    auto& ball = Engine::Instantiate(_fireball, Engine::Vector3{0.0f, 0.0f, 0.0f}, nullptr);
    Engine::Tweens::LocalMove(ball.transform(), {10.0f, 10.0f, 0.0f}, 4.0f);
    ++_spawned;
}
