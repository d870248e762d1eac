/*
 * Plays the opening growth once and then hands over to the scene's FogWar. OnCreate finds that
 * FogWar and gives it the configuration, OnBegin shrinks this object, and OnUpdate grows it back
 * frame by frame. The stored EnabledBlackCircleKey decides whether any of this runs.
 */
#include "Scripts/PlayerMainLocation/FirstFogWar.h"

#include <algorithm>
#include <cmath>

#include "ApplicationLibrary/Data/IDataService.h"
#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/Time.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/PlayerMainLocation/FogWar.h"
#include "Scripts/Setups/BuildConfig.h"

namespace PlayerMainLocation::Buildings
{
namespace
{
bool FirstCircleDone() { return Core::HasState() && Core::State().data.GetLong(FogWar::EnabledBlackCircleKey) != 0; }
} // namespace

void FirstFogWar::OnCreate()
{
    if (_config)
        _speed = _config->SpeedDarkGround;
    if (Engine::Scene* scene = gameObject().scene())
        for (FogWar* fog : scene->FindComponents<FogWar>(true))
        {
            _fogWar = fog;
            fog->SetConfig(_config);
            break;
        }
}

void FirstFogWar::OnBegin()
{
    if (FogWar* fog = _fogWar.Get())
        fog->SetSpeed(_speed);
    if (FirstCircleDone())
    {
        Engine::Destroy(&gameObject());
        return;
    }
    // The authored scale is the target of the growth, so it must be saved before the small radius
    // overwrites it.
    _startScale = transform().localScale();
    transform().SetLocalScale({_firstRadius, _firstRadius, 1.0f});
}

void FirstFogWar::OnUpdate()
{
    if (FirstCircleDone())
        return;
    Engine::Vector3 scale = transform().localScale();
    if (std::fabs(_startScale.x - scale.x) > FogWar::ArrivalTolerance)
    {
        // Each frame closes a share of the remaining gap: at speed 3 and 0.02 s the share is 0.06,
        // so 0.2 moves towards 1.0 by 0.048. The clamp keeps a long frame from overshooting.
        const float step = std::clamp(Engine::Time::deltaTime() * _speed, 0.0f, 1.0f);
        scale.x += (_startScale.x - scale.x) * step;
        scale.y += (_startScale.y - scale.y) * step;
        transform().SetLocalScale(scale);
        return;
    }
    // Stored before the circle is switched on, because FogWar::OnBegin switches itself off while
    // this value is 0.
    if (Core::HasState())
        Core::State().data.SetLong(FogWar::EnabledBlackCircleKey, 1);
    if (FogWar* fog = _fogWar.Get())
        fog->gameObject().SetActive(true);
    Engine::Destroy(&gameObject());
}
} // namespace PlayerMainLocation::Buildings
