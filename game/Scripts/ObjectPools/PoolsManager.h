#pragma once
// The typed scene pools of one scene. When it starts, the manager builds one ObjectPool per entry of its setup
// under a new root object "Pool" and becomes the static instance that GetPooledObject serves from. The pools
// belong to the manager (the setup's entries are copied), so a scene that ends takes its pools with it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Engine/Behaviour.h"
#include "Engine/Math.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Scripts/ObjectPools/ObjectPool.h"
#include "Scripts/ObjectPools/PooledObjectType.h"

class PooledObject;
class PoolsSetup;

class PoolsManager : public Engine::Behaviour
{
public:
    static constexpr std::string_view RootName = "Pool";
    /// Starts before the scene's other components, so that their starts can already take pooled objects.
    static constexpr int ExecutionOrder = -500;

    /// One kind of pooled object: its template and the copies made up front.
    struct ObjectPoolEntity
    {
        PooledObjectType _type = PooledObjectType::NONE;
        /// The template; it must carry a PooledObject. An entry without one gets no pool.
        Engine::Template Prefab;
        int32_t Count = 0;

        PooledObjectType Type() const { return _type; }
        ObjectPool* GetPool() const { return _pool.get(); }
        void SetPool(std::shared_ptr<ObjectPool> pool) { _pool = std::move(pool); }

    private:
        std::shared_ptr<ObjectPool> _pool;
    };

    /// A free copy of that kind from the current manager, at the world position and z rotation (degrees),
    /// active; null without a started manager, without an entry of that kind or when the entry has no pool.
    static PooledObject* GetPooledObject(PooledObjectType type, Engine::Vector3 position, float rotationZ);
    /// As above, keeping the copy's rotation.
    static PooledObject* GetPooledObject(PooledObjectType type, Engine::Vector3 position);
    /// Moves the object under the "Pool" root (world placement kept), to the origin, and deactivates it.
    /// Called by PooledObject::ReturnToPool.
    static void ReturnToPool(PooledObject& pooledObject);

    /// The manager that started last, while its scene lives; else null.
    static PoolsManager* instance() { return _instance.Get(); }
    static void ResetForTests() { _instance = {}; }

    /// The setup the manager builds from at start (scene data, set by the scene builder).
    void SetPoolsSetup(std::shared_ptr<const PoolsSetup> setup) { _poolsSetup = std::move(setup); }
    const PoolsSetup* poolsSetup() const { return _poolsSetup.get(); }
    /// The entries in use; null until the manager starts.
    const std::vector<ObjectPoolEntity>* pools() const { return _pools.get(); }
    Engine::GameObject* root() const { return _root.Get(); }

protected:
    void OnBegin() override;

private:
    static PooledObject* Take(PooledObjectType type, Engine::Vector3 position, const float* rotationZ);

    static inline Engine::Ref<PoolsManager> _instance;
    std::shared_ptr<const PoolsSetup> _poolsSetup;
    std::unique_ptr<std::vector<ObjectPoolEntity>> _pools;
    Engine::Ref<Engine::GameObject> _root;
};
