#pragma once
// The copies of one template kept by a typed scene pool. A copy is free exactly when its object is not active in
// the hierarchy; the pool grows on demand and never destroys a copy.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/GameObject.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"

class PooledObject;

class ObjectPool
{
public:
    static constexpr std::string_view CountOutOfRangeMessage = "Valid range: from 0 to int.MaxValue";

    /// Makes `count` inactive copies of `sample` under `parent`. A negative count is logged as an
    /// argument-out-of-range error and makes none; the pool still grows on demand.
    ObjectPool(int32_t count, Engine::Template sample, Engine::GameObject* parent);

    /// Copies the sample under `parent` (its local placement kept), named exactly as the sample, inactive.
    /// Returns the copy's PooledObject (null, logged, when the template carries none).
    PooledObject* AddObject(const Engine::Template& sample, Engine::GameObject* parent);
    /// The first free copy in creation order, activated; when none is free a new copy, still inactive.
    PooledObject* GetObject();

    Engine::GameObject* Root() const { return _root.Get(); }
    void SetRoot(Engine::GameObject* value) { _root = Engine::Ref<Engine::GameObject>(value); }
    const Engine::Template& sample() const { return _sample; }
    /// The copies in creation order (copies destroyed by someone else read as null).
    const std::vector<Engine::Ref<PooledObject>>& objects() const { return _objects; }

private:
    std::vector<Engine::Ref<PooledObject>> _objects;
    Engine::Template _sample;
    Engine::Ref<Engine::GameObject> _root;
};
