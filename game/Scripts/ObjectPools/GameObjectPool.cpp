/*
 * Supplies the scene-object side of Pool: Obtain falls back to NewObject when nothing is free, and
 * Clear passes each free object to Destroy. The shorter constructors delegate to the last one,
 * with a capacity of 16 and a practically unlimited maximum as defaults.
 */
#include "Scripts/ObjectPools/GameObjectPool.h"

#include <limits>

GameObjectPool::GameObjectPool(Engine::Template gameObject, Engine::GameObject* parentTransform)
    : GameObjectPool(std::move(gameObject), 16, std::numeric_limits<int32_t>::max(), parentTransform)
{
}

GameObjectPool::GameObjectPool(Engine::Template gameObject, int32_t initialCapacity,
                               Engine::GameObject* parentTransform)
    : GameObjectPool(std::move(gameObject), initialCapacity, std::numeric_limits<int32_t>::max(), parentTransform)
{
}

// _hasParent remembers whether a parent was given, because later a null _parentTransform alone
// could not tell "none wanted" from "destroyed since".
GameObjectPool::GameObjectPool(Engine::Template gameObject, int32_t initialCapacity, int32_t max,
                               Engine::GameObject* parentTransform)
    : Pool(initialCapacity, max), _gameObject(std::move(gameObject)), _parentTransform(parentTransform),
      _hasParent(parentTransform != nullptr)
{
}

Engine::Ref<Engine::GameObject> GameObjectPool::NewObject()
{
    Engine::GameObject* parent = _parentTransform.Get();
    // A parent that died with its scene is not replaced by the scene root: that would leak copies into it.
    if (_hasParent && !parent)
        throw Engine::NullReferenceError();
    return Engine::Ref<Engine::GameObject>(&Engine::Instantiate(_gameObject, parent, true));
}

void GameObjectPool::Destroy(Engine::Ref<Engine::GameObject>& object) { Engine::Destroy(object.Get()); }
