#pragma once
// The particle effects of a home building, switched by its state: the ruin's demolition once per device, the
// plot's loop, the construction's loop.
#include "Engine/Behaviour.h"
#include "Engine/Object.h"

namespace Engine
{
class ParticleSystem;
}

namespace PlayerMainLocation::Buildings
{
class Building;

class BuildingEffect : public Engine::Behaviour
{
public:
    static constexpr const char* DestroyOldBuildKey = "DestroyOldBuild";

    void SetFX();
    /// Switches the loop flag of the system and of every system below it.
    static void SetLooping(Engine::ParticleSystem& system, bool loop);

    Engine::Ref<Engine::ParticleSystem> DestroyOldBuilding;
    Engine::Ref<Engine::ParticleSystem> PlaceToBuilding;
    Engine::Ref<Engine::ParticleSystem> UpdateBuilding;

protected:
    void OnCreate() override;

private:
    Engine::Ref<Building> _building;
};
} // namespace PlayerMainLocation::Buildings
