#pragma once
// A building's level model that grows in once per level on this device: the first time it is shown it starts at
// scale zero (with its rock and poof effects) and springs to its size; afterwards the preference
// "buildingView<Name>_<level>" shows it at full size at once.
#include <string>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/Setups/BuildingName.h"

namespace Engine
{
class SpriteRenderer;
}

namespace PlayerMainLocation::Buildings
{
class BuildingView : public Engine::Behaviour
{
public:
    static constexpr float GrowDuration = 0.7f;

    /// Grows the model in unless it already did on this device.
    void InstantiateEnviroments();
    /// The preference key: "buildingView{name}_{level}".
    static std::string MakeKey(::BuildingName name, const std::string& level);
    const std::string& Key() const { return _key; }
    bool HasGrown() const;

    // Template data.
    void Setup(::BuildingName name, std::string level, Engine::GameObject* building,
               std::vector<Engine::SpriteRenderer*> enviroment, bool canInstantiateEnviroment);
    void SetEffects(Engine::Template fxRock, Engine::GameObject* fxPoof);
    Engine::GameObject* MainSprite() const { return _building.Get(); }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    ::BuildingName _buildingName = ::BuildingName::Base;
    std::string _level;
    Engine::Ref<Engine::GameObject> _building;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> _enviroment;
    Engine::Template _fxRock;
    Engine::Ref<Engine::GameObject> _fxPoof;
    bool _canInstantiateEnviroment = false;
    std::string _key;
    float _startScale = 1.0f;
};
} // namespace PlayerMainLocation::Buildings
