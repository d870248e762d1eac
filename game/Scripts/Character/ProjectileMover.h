#pragma once
// An impact at the end of a projectile's way, and the parts that stay behind (trails) detached from it.
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

namespace Engine
{
class GameObject;
class Transform;
} // namespace Engine

namespace Effects::GoldShot
{
class ProjectileMover : public Engine::Behaviour
{
public:
    /// The impact template at the transform, turned to it and destroyed after its particles' duration; then
    /// every entry of Detached leaves its parent.
    void OnEnd(Engine::Transform& transform);

    Engine::Template hit;
    std::vector<Engine::Ref<Engine::GameObject>> Detached;
};
} // namespace Effects::GoldShot
