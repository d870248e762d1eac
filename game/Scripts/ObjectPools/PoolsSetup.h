#pragma once
// The entries of a scene's typed pools: which kinds it keeps, of which template, how many copies up front.
// Scene data: the scene builder fills it.
#include <vector>

#include "Scripts/ObjectPools/PoolsManager.h"

class PoolsSetup
{
public:
    PoolsSetup() = default;
    explicit PoolsSetup(std::vector<PoolsManager::ObjectPoolEntity> allPools) : _allPools(std::move(allPools)) {}

    const std::vector<PoolsManager::ObjectPoolEntity>& GetAllPools() const { return _allPools; }
    void SetAllPools(std::vector<PoolsManager::ObjectPoolEntity> value) { _allPools = std::move(value); }

private:
    std::vector<PoolsManager::ObjectPoolEntity> _allPools;
};
