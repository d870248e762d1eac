/*
 * Runs the loading screen's animation. OnBegin creates the pool, fills the version label and
 * starts the spawn timer and the blinking hint. Each timer tick takes a fear from the pool, places
 * it and passes it to LoaderMoveToHandFear, which calls DestroyFear here when the flight ends, so
 * the same objects go round again.
 */
#include "ApplicationLibrary/Canvas/LoaderSceneController.h"

#include "ApplicationLibrary/Canvas/LoaderMoveToHandFear.h"
#include "Engine/Random.h"
#include "Engine/SystemInfo.h"
#include "Engine/TweenShortcuts.h"
#include "Engine/Ui/CanvasGroup.h"
#include "Engine/WorldText.h"
#include "Scripts/ObjectPools/GameObjectPool.h"

// The header only forward declares GameObjectPool, so both are defined here, where unique_ptr can
// see the full type it has to delete.
LoaderSceneController::LoaderSceneController() = default;
LoaderSceneController::~LoaderSceneController() = default;

void LoaderSceneController::OnBegin()
{
    if (_fearsPool)
        _fearsPool->Clear();
    _fearsPool = std::make_unique<GameObjectPool>(_objFear, 16, nullptr);

    if (auto* label = _appVersionText.Get())
        label->SetText(Engine::SystemInfo::AppVersion());

    // The loop always runs at 60 frames per second, so the screen's frame rate needs no setting here.
    ScheduleRepeating(SpawnFearTimer, FirstFearDelay, FearPeriod, [this] { SpawnFear(); });

    if (auto* group = _soundOnCanvasGroup.Get())
    {
        // One pass is a 0.2 s wait and a 0.15 s fade; Yoyo plays it back again, so a full blink
        // takes 0.7 s. It loops without end, so OnDestroy has to kill it.
        _cachedSequence = Engine::Tweens::NewSequence();
        _cachedSequence.AppendInterval(0.2f);
        _cachedSequence.Append(Engine::Tweens::Fade(*group, 0.0f, 0.15f));
        _cachedSequence.SetLoops(-1, Engine::LoopType::Yoyo);
        _cachedSequence.SetEase(Engine::Ease::InOutSine);
        _cachedSequence.SetTarget(Engine::TweenTarget::Of(gameObject()));
    }
}

void LoaderSceneController::OnDestroy()
{
    if (_cachedSequence.IsActive())
        _cachedSequence.Kill();
}

void LoaderSceneController::SpawnFear()
{
    if (!_fearsPool || _fearStartPoint.empty())
        return;
    Engine::Ref<Engine::GameObject> fearRef = _fearsPool->Obtain();
    Engine::GameObject* fear = fearRef.Get();
    if (!fear)
        return;
    // The engine's integer range excludes its upper end: the last start point is never chosen.
    const int index = Engine::Random::Range(0, static_cast<int>(_fearStartPoint.size()) - 1);
    // Placed before Setup, which measures the turn and starts the flight from the current
    // position.
    if (auto* start = _fearStartPoint[static_cast<size_t>(index)].Get())
        fear->transform().SetPosition(start->transform().position());
    if (auto* flight = fear->GetComponent<LoaderMoveToHandFear>())
    {
        // Without an end point the fear flies to the world origin.
        const Engine::Vector3 end = _fearEndPoint ? _fearEndPoint->transform().position() : Engine::Vector3{};
        flight->Setup(this, fear->transform().position(), end);
    }
}

void LoaderSceneController::DestroyFear(Engine::GameObject& fear)
{
    if (_fearsPool)
        _fearsPool->Free(Engine::Ref<Engine::GameObject>(&fear));
}
