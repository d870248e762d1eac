/*
 * Turns a debuff request into a pooled debuff running on a house. The public methods only choose
 * the pool type; PutOnHouse fetches the copy, starts it and adds the extra damage. It does not
 * look for a debuff already on the house, so a second request takes another one from the pool.
 */
#include "Scripts/Effects/HouseDebuffs.h"

#include <string>

#include "Engine/GameObject.h"
#include "Engine/Log.h"
#include "Scripts/City/HouseController.h"
#include "Scripts/Effects/Debuff.h"
#include "Scripts/ObjectPools/PoolsManager.h"

namespace Effects
{
namespace
{
Debuff* PutOnHouse(PooledObjectType poolType, HouseController* target, double damagePerDurationAppend)
{
    if (!target)
        return nullptr;
    PooledObject* pooled = PoolsManager::GetPooledObject(poolType, target->transform().position());
    auto* debuff = dynamic_cast<Debuff*>(pooled);
    if (!debuff)
    {
        // An object of another class under this type goes back to its pool, or it would stay out
        // unused.
        if (pooled)
            PoolsManager::ReturnToPool(*pooled);
        Engine::Log::Warning("[HouseDebuffs] the scene has no debuff pool " + Engine::EnumName(poolType));
        return nullptr;
    }
    // The order matters: SetDebuff resets the damage to the template's value and would wipe an
    // earlier append. With the basic fire, an append of 20 over 10 ticks gives 2 + 2 = 4 per tick.
    debuff->SetDebuff(target)->AppendDamagePerDuration(static_cast<float>(damagePerDurationAppend));
    return debuff;
}
} // namespace

Debuff* HouseDebuffs::SetDebuffOnHouse(DebuffType debuffType, HouseController* target, double damagePerDurationAppend)
{
    switch (debuffType)
    {
    case DebuffType::BASIC_FIRE:
        return SetFireOnHouse(target, false, damagePerDurationAppend);
    case DebuffType::GOLDEN_FIRE:
        return SetFireOnHouse(target, true, damagePerDurationAppend);
    case DebuffType::POISON:
        return SetPoisonOnHouse(target, damagePerDurationAppend);
    default:
        return nullptr;
    }
}

Debuff* HouseDebuffs::SetFireOnHouse(HouseController* target, bool golden, double damagePerDurationAppend)
{
    return PutOnHouse(golden ? PooledObjectType::GOLDEN_FIRE_EFFECT : PooledObjectType::BASIC_FIRE_EFFECT, target,
                      damagePerDurationAppend);
}

Debuff* HouseDebuffs::SetPoisonOnHouse(HouseController* target, double damagePerDurationAppend)
{
    return PutOnHouse(PooledObjectType::POISION_EFFECT, target, damagePerDurationAppend);
}
} // namespace Effects
