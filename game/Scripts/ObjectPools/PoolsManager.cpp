/*
 * Builds the scene's pools at start and then serves requests by kind through static methods that
 * look up the current manager. A request finds the entry, takes a copy from its ObjectPool, places
 * it and activates it. A return puts the copy back under the root and deactivates it, which is
 * what makes it free again.
 */
#include "Scripts/ObjectPools/PoolsManager.h"

#include <string>

#include "Scripts/ObjectPools/PoolsSetup.h"
#include "Scripts/PooledObjects/PooledObject.h"

void PoolsManager::OnBegin()
{
    _instance = Engine::Ref<PoolsManager>(this);
    _pools = std::make_unique<std::vector<ObjectPoolEntity>>();
    if (_poolsSetup)
        *_pools = _poolsSetup->GetAllPools();

    Engine::GameObject& root = gameObject().scene() ? gameObject().scene()->CreateObject(std::string(RootName))
                                                    : Engine::CreateObject(std::string(RootName));
    _root = Engine::Ref<Engine::GameObject>(&root);

    for (auto& entry : *_pools)
    {
        // The copied entry shares any pool pointer the setup's entry held, so it is cleared first;
        // an entry without a template then ends with none.
        entry.SetPool(nullptr);
        if (entry.Prefab)
            entry.SetPool(std::make_shared<ObjectPool>(entry.Count, entry.Prefab, &root));
    }
}

PooledObject* PoolsManager::Take(PooledObjectType type, Engine::Vector3 position, const float* rotationZ)
{
    PoolsManager* manager = _instance.Get();
    if (!manager || !manager->_pools)
        return nullptr;
    for (auto& entry : *manager->_pools)
    {
        // The first entry of a kind decides the result, so a second entry of the same kind is
        // never reached.
        if (entry.Type() != type)
            continue;
        ObjectPool* pool = entry.GetPool();
        if (!pool)
            return nullptr;
        PooledObject* pooled = pool->GetObject();
        if (!pooled)
            return nullptr;
        Engine::Transform& transform = pooled->transform();
        transform.SetPosition(position);
        if (rotationZ)
            transform.SetRotationZ(*rotationZ);
        // A copy the pool has just made is still inactive, so it becomes active only here, after
        // it has been placed.
        pooled->gameObject().SetActive(true);
        return pooled;
    }
    return nullptr;
}

PooledObject* PoolsManager::GetPooledObject(PooledObjectType type, Engine::Vector3 position, float rotationZ)
{
    return Take(type, position, &rotationZ);
}

PooledObject* PoolsManager::GetPooledObject(PooledObjectType type, Engine::Vector3 position)
{
    return Take(type, position, nullptr);
}

void PoolsManager::ReturnToPool(PooledObject& pooledObject)
{
    Engine::GameObject& object = pooledObject.gameObject();
    // Without a living manager or root the object keeps its parent but is still reset and
    // deactivated. The comparison keeps the root from being parented to itself.
    if (PoolsManager* manager = _instance.Get())
        if (Engine::GameObject* root = manager->_root.Get(); root && root != &object)
            object.SetParent(root, true);
    object.transform().SetPosition(Engine::Vector3{});
    object.SetActive(false);
}
