#pragma once
// The fog particle systems of a scene and their colour.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"

namespace Engine
{
class GameObject;
class ParticleSystem;
} // namespace Engine

namespace Assets::Scripts::Effects
{
class WeatherController : public Engine::Behaviour
{
public:
    /// Takes the fogs under the parent when none is listed, then sets each to not play on awake and to the start
    /// colour.
    void SetFogSettings();

    void AddFog(Engine::ParticleSystem& fog);
    void SetFogsParent(Engine::GameObject* parent);
    size_t FogsCount() const { return _fogs.size(); }

    float _fogsStartSimulationTime = 10.0f;
    /// r 140, g 170, b 195, a 255.
    Engine::Color _startColor{140.0f / 255.0f, 170.0f / 255.0f, 195.0f / 255.0f, 1.0f};

private:
    std::vector<Engine::Ref<Engine::ParticleSystem>> _fogs;
    Engine::Ref<Engine::GameObject> _fogsPrent;
};
} // namespace Assets::Scripts::Effects
