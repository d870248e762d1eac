#pragma once
// The first circle of a new home base: it grows from a small radius to its authored scale, then stores that the
// first circle ran, shows the real circle and goes.
#include <memory>

#include "Engine/Behaviour.h"
#include "Engine/GameObject.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Setups
{
class BuildConfig;
}

namespace PlayerMainLocation::Buildings
{
class FogWar;

class FirstFogWar : public Engine::Behaviour
{
public:
    // Scene data.
    void SetConfig(std::shared_ptr<const Setups::BuildConfig> config) { _config = std::move(config); }
    void SetFirstRadius(float radius) { _firstRadius = radius; }
    void SetSpriteCircle(Engine::GameObject* circle) { _spriteCircle = circle; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void OnUpdate() override;

private:
    Engine::Ref<FogWar> _fogWar;
    std::shared_ptr<const Setups::BuildConfig> _config;
    Engine::Ref<Engine::GameObject> _spriteCircle;
    float _firstRadius = 0.2f;
    float _speed = 3.0f;
    Engine::Vector3 _startScale{1.0f, 1.0f, 1.0f};
};
} // namespace PlayerMainLocation::Buildings
