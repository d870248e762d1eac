#pragma once
// The fog skill: a bank of fog drifts across the city, linear, for the fog's duration, then goes. Its trigger is
// switched off and on every `fogReloadAttack` seconds, so every house inside is touched again: each touch of a
// living house deals the fog's damage (none while the city is changing, though ON_WAVE_DAMAGE is still sent).
#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class BoxCollider2D;
}

class SkillFogController : public Engine::Behaviour
{
public:
    static constexpr float StartY = -1.5f;

    void MoveFog();
    void ReactivateBoxColliderForDMG();
    void FogDestroy();
    void OnEndGame();

    void SetCollider(Engine::BoxCollider2D* collider);
    static Engine::Template MakeTemplate();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnTriggerEnter(Engine::Collider2D& other) override;

private:
    void Listen(bool listen);

    Engine::Ref<Engine::BoxCollider2D> _boxCollider2D;
    bool _listening = false;
};
