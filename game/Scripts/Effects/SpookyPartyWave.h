#pragma once
// The spooky-party wave (pool type SPOOKY_WAVE). Until the party skill exists in the scene it only remembers its
// level-up and goes straight back to its pool when emitted.
#include "Scripts/PooledObjects/PooledObject.h"

namespace TouchEffects
{
class SpookyPartyWave : public PooledObject
{
public:
    void SetLevelUpped(bool isLevelUpped) { _isLevelUpped = isLevelUpped; }
    bool IsLevelUpped() const { return _isLevelUpped; }
    void Emmit() { ReturnToPool(); }

private:
    bool _isLevelUpped = false;
};
} // namespace TouchEffects
