/*
 * Moves the fog covers along a slow wave around the places where they stood when Initialize ran.
 * OnBegin schedules Initialize, and OnUpdate does nothing until that has run.
 */
#include "Scripts/GlobalMap/GlobalFogMover.h"

#include <cmath>

#include "Engine/GameObject.h"
#include "Engine/Random.h"
#include "Engine/Time.h"
#include "Scripts/GlobalMap/Fog.h"

namespace GlobalMap
{
void GlobalFogMover::OnBegin()
{
    Schedule("Initialize", 2.0f, [this] { Initialize(); });
}

void GlobalFogMover::Initialize()
{
    // A fog added after this point has no starting position and does not drift, though HideFog and
    // ShowFog still reach it.
    _initialPoses.clear();
    for (const auto& fog : _fogs)
        if (fog.Get())
            _initialPoses.emplace_back(fog, fog->transform().position());
    _movementDirection = Engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    _initialized = true;
}

void GlobalFogMover::OnUpdate()
{
    if (!_initialized)
        return;
    const float t = static_cast<float>(Engine::Time::time());
    const float offsetX = _movementDirection * movementRange * std::sin(t * movementSpeed);
    // Half the height and 0.7 of the speed of the x wave: with a range of 0.3, x stays within 0.3
    // and y within 0.15.
    const float offsetY = _movementDirection * movementRange * 0.5f * std::sin(t * movementSpeed * 0.7f);
    // At speed 0.3 a 0.02 s frame covers 0.006 of the remaining way; the clamp stops a long frame
    // from overshooting the target.
    const float fraction = Engine::Mathf::Clamp01(positionTransitionSpeed * Engine::Time::deltaTime());
    for (const auto& [ref, initial] : _initialPoses)
    {
        Fog* fog = ref.Get();
        if (!fog || !fog->gameObject().activeInHierarchy() || fog->IsBusy())
            continue;
        _targetPosition = initial + Engine::Vector3{offsetX, offsetY, 0.0f};
        fog->transform().SetPosition(Engine::Vector3::Lerp(fog->transform().position(), _targetPosition, fraction));
    }
}

void GlobalFogMover::HideFog()
{
    for (const auto& fog : _fogs)
        if (fog.Get())
            fog->gameObject().SetActive(false);
}

void GlobalFogMover::ShowFog()
{
    for (const auto& fog : _fogs)
        if (fog.Get())
            fog->gameObject().SetActive(true);
}
} // namespace GlobalMap
