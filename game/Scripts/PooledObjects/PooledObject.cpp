/*
 * Hands a pooled object back; the delayed form ends in the immediate one, so subscribers are told
 * either way, before the manager.
 */
#include "Scripts/PooledObjects/PooledObject.h"

#include "Scripts/ObjectPools/PoolsManager.h"

void PooledObject::ReturnToPool()
{
    if (!OnReturnToPool.Empty())
        OnReturnToPool.Invoke(*this);
    PoolsManager::ReturnToPool(*this);
}

void PooledObject::ReturnToPool(float delay)
{
    Schedule("ReturnToPool", delay, [this] { ReturnToPool(); });
}

void PooledObject::CancelDelayedReturnToPool() { Cancel("ReturnToPool"); }
