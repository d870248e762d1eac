/*
 * Drives a material parameter on each listed prop between a shake speed and 0. OnCreate publishes
 * this controller's durations to the shared state, then OnBegin hooks up the sounds and starts one
 * routine per prop. Each routine reads the shared times as it runs.
 */
#include "Scripts/Effects/ShakesController.h"

#include <algorithm>

#include "Engine/GameObject.h"
#include "Engine/Material.h"
#include "Engine/Renderer.h"
#include "Scripts/City/AttackSceneServices.h"
#include "Scripts/Core/GameState.h"

namespace Effects
{
ShakesController::State& ShakesController::Own() { return Core::State().shakes; }

void ShakesController::SetDurations(float idleSeconds, float shakeSeconds)
{
    _idleDuration = idleSeconds;
    _shakeDuration = shakeSeconds;
}

ShakedObject& ShakesController::AddShakedObject(Engine::Renderer& renderer, float startDelay, ShakeMode mode,
                                                SoundType sound, float volume)
{
    auto shaked = std::make_unique<ShakedObject>();
    shaked->Renderer = &renderer;
    shaked->StartDelay = startDelay;
    shaked->Mode = mode;
    shaked->Sound = sound;
    shaked->Volume = volume;
    // Held by pointer, so the returned reference and the pointer captured in OnBegin stay valid
    // when the vector grows.
    _shakedObjects.push_back(std::move(shaked));
    return *_shakedObjects.back();
}

void ShakesController::OnCreate()
{
    // Copied only here: a later SetDurations changes the members but not the shared times.
    Own().IdleTime = _idleDuration;
    Own().ShakeTime = _shakeDuration;
}

void ShakesController::OnBegin()
{
    Engine::Ref<ShakesController> self(this);
    for (auto& shaked : _shakedObjects)
    {
        if (shaked->Sound != SoundType::NONE)
        {
            // Subscribed before Start, so even a shake without delay has its sound.
            ShakedObject* object = shaked.get();
            shaked->OnStartShake += Engine::Delegate<void()>([self, object] {
                auto* controller = self.Get();
                auto* renderer = object->Renderer.Get();
                if (!controller || !renderer || !renderer->gameObject().activeInHierarchy())
                    return;
                City::PlaySound(controller->transform(), object->Sound, std::clamp(object->Volume, 0.0f, 1.0f));
            });
        }
        shaked->Start(*this, _shakeSpeed);
    }
}

void ShakedObject::Start(ShakesController& context, float shakeSpeed)
{
    _startDelayTime = StartDelay;
    _shakeSpeed = shakeSpeed;
    // Chosen before the routine starts, because SetParam writes through it from the first step.
    _cachedParam = Mode == ShakeMode::DRAWN ? HandDrawnSpeedParam : ShakeSpeedParam;
    context.StartRoutine(DoShake());
}

void ShakedObject::SetParam(float value)
{
    if (auto* renderer = Renderer.Get())
        renderer->material().SetFloat(_cachedParam, value);
}

Engine::Routine ShakedObject::DoShake()
{
    SetParam(0.0f);
    co_await Engine::WaitSeconds{_startDelayTime};
    // With a delay of 2 s, a shake of 1 s and a rest of 5 s, the prop shakes from 2 to 3 s and
    // again from 8 to 9 s. Speed and times are read anew each round, so changes apply without a
    // restart.
    for (;;)
    {
        SetParam(_shakeSpeed);
        OnStartShake();
        co_await Engine::WaitSeconds{ShakesController::Own().ShakeTime};
        SetParam(0.0f);
        co_await Engine::WaitSeconds{ShakesController::Own().IdleTime};
    }
}
} // namespace Effects
