#pragma once
// The eye of the eye booster: it sweeps across the city once over the booster's whole run, bobbing as it goes,
// and every living house it passes loses a share of its maximum HP. An eye made later in a run (a re-entered
// scene) starts where the booster's time has brought the sweep. It goes when the booster ends or the level is
// complete.
#include "Engine/Behaviour.h"
#include "Engine/Ease.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/Tweens.h"

namespace Engine
{
class GameObject;
}

class SkillEyeController : public Engine::Behaviour
{
public:
    static constexpr float CheckPeriod = 1.5f;

    void AnimateEye();
    /// The scene controller's unused eye effect.
    void SpawnEye() {}
    void CheckAvailability();
    void DestroyEye();

    float Damage() const { return _damage; }
    float StartDeltaPosition() const { return _startDeltaPosition; }

    // ---- Scene data ----
    void SetEye(Engine::GameObject* eye);
    void SetDamage(float shareOfMaxHp) { _damage = shareOfMaxHp; }
    void SetMovingEase(Engine::Ease ease) { _movingEase = ease; }

    static Engine::Template MakeTemplate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void Listen(bool listen);

    Engine::Ref<Engine::GameObject> _eye;
    float _damage = 0.15f;
    Engine::Ease _movingEase = Engine::Ease::InOutSine;
    float _startDeltaPosition = 7.0f;
    Engine::Tween _sweep;
    bool _listening = false;
};
