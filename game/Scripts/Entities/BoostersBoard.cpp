/*
 * Pairs each slot position with the occupant at the same index; a slot counts as free while its
 * reference yields null, whether never taken or released.
 */
#include "Scripts/Entities/BoostersBoard.h"

#include "Engine/GameObject.h"
#include "Engine/Tweens.h"
#include "Scripts/Entities/MovableBooster.h"

namespace Entities
{
bool BoostersBoard::Occupy(MovableBooster& booster)
{
    // The occupant list starts empty, so it is sized to the slots here before the loop indexes
    // both together.
    _occupants.resize(_slots.size());
    for (size_t i = 0; i < _slots.size(); ++i)
    {
        if (_occupants[i].Get())
            continue;
        _occupants[i] = &booster;
        Engine::Tweens::Move(booster.transform(), _slots[i], MoveDuration);
        return true;
    }
    return false;
}

void BoostersBoard::Release(const MovableBooster& booster)
{
    for (auto& occupant : _occupants)
        if (occupant.Get() == &booster)
            occupant = {};
}

int BoostersBoard::FreeSlots() const
{
    int free = static_cast<int>(_slots.size());
    for (const auto& occupant : _occupants)
        if (occupant.Get())
            --free;
    return free;
}
} // namespace Entities
