/*
 * Plugs the physics world into the application as a system driven by fixed steps.
 */
#include <memory>

#include "../Core/StandardSystems.h"
#include "Engine/Application.h"
#include "Physics/PhysicsWorld.h"

namespace Engine
{
namespace
{
/// The trigger pass of each fixed step.
class PhysicsSystem final : public EngineSystem
{
public:
    // PhysicsWorld is reached through static calls, so it is reset at both ends of this system's
    // life.
    PhysicsSystem() { PhysicsWorld::Reset(); }
    ~PhysicsSystem() override { PhysicsWorld::Reset(); }
    void OnFixedStep(float fixedDelta) override { PhysicsWorld::Step(fixedDelta); }
};
} // namespace

void InstallPhysicsModule(Application& app) { app.AddSystem(std::make_unique<PhysicsSystem>()); }
} // namespace Engine
