/*
 * Fills a pool with inactive copies of one template and lends them out by scanning for the first
 * inactive one, so no separate free list has to be kept in step. Returning a copy therefore needs
 * nothing more than deactivating it.
 */
#include "Scripts/ObjectPools/ObjectPool.h"

#include <string>

#include "Engine/Log.h"
#include "Scripts/PooledObjects/PooledObject.h"

ObjectPool::ObjectPool(int32_t count, Engine::Template sample, Engine::GameObject* parent)
{
    if (count < 0)
        Engine::Log::Error("[ObjectPool] ArgumentOutOfRange: count: " + std::string(CountOutOfRangeMessage) +
                           " Actual value was " + std::to_string(count) + ".");
    _sample = std::move(sample);
    SetRoot(parent);
    for (int32_t i = 0; i < count; ++i)
        AddObject(_sample, Root());
}

PooledObject* ObjectPool::AddObject(const Engine::Template& sample, Engine::GameObject* parent)
{
    Engine::GameObject& copy = Engine::Instantiate(sample, parent, false);
    copy.SetName(sample.name);
    auto* pooled = copy.GetComponent<PooledObject>();
    // Only copies with a PooledObject enter the list; another copy stays inactive under the parent
    // and is never lent.
    if (pooled)
        _objects.emplace_back(pooled);
    else
        Engine::Log::Error("[ObjectPool] The template \"" + sample.name + "\" carries no PooledObject");
    copy.SetActive(false);
    return pooled;
}

PooledObject* ObjectPool::GetObject()
{
    for (auto it = _objects.begin(); it != _objects.end();)
    {
        PooledObject* pooled = it->Get();
        if (!pooled)
        {
            // Destroyed with a parent it was moved under; it can serve nobody any more.
            it = _objects.erase(it);
            continue;
        }
        // An object already being destroyed can look inactive too, so it is skipped rather than
        // lent out just before it disappears.
        if (!pooled->gameObject().activeInHierarchy() && !pooled->gameObject().IsDestroying())
        {
            pooled->gameObject().SetActive(true);
            return pooled;
        }
        ++it;
    }
    return AddObject(_sample, Root());
}
