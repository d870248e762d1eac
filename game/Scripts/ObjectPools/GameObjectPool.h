#pragma once
// A Pool of scene objects copied from a template. Obtained copies are neither activated nor moved: the caller
// does that, and deactivates them before freeing.
#include <cstdint>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/ObjectPools/Pool.h"

class GameObjectPool : public Pool<Engine::Ref<Engine::GameObject>>
{
public:
    GameObjectPool(Engine::Template gameObject, Engine::GameObject* parentTransform);
    GameObjectPool(Engine::Template gameObject, int32_t initialCapacity, Engine::GameObject* parentTransform);
    GameObjectPool(Engine::Template gameObject, int32_t initialCapacity, int32_t max,
                   Engine::GameObject* parentTransform);

protected:
    /// A copy of the template under the parent (a root of the active scene without one), keeping the
    /// template's world placement.
    Engine::Ref<Engine::GameObject> NewObject() override;
    /// Asks the engine to destroy the object.
    void Destroy(Engine::Ref<Engine::GameObject>& object) override;

private:
    Engine::Template _gameObject;
    Engine::Ref<Engine::GameObject> _parentTransform;
    bool _hasParent = false;
};
