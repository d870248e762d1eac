#pragma once
// Puts one pooled debuff on one house: the necklace perk of a fireball hit and the catcher button use these.
// The attack scene's controller forwards its SetDebuffOnHouse, SetFireOnHouse and SetPoisonOnHouse here.
#include "Scripts/Effects/DebuffType.h"

class HouseController;

namespace Effects
{
class Debuff;

class HouseDebuffs
{
public:
    /// BASIC_FIRE and GOLDEN_FIRE: SetFireOnHouse; POISON: SetPoisonOnHouse; NONE: nothing (null).
    static Debuff* SetDebuffOnHouse(DebuffType debuffType, HouseController* target, double damagePerDurationAppend);
    /// A GOLDEN_FIRE_EFFECT (golden) or BASIC_FIRE_EFFECT from the scene's pools at the house, set on it, with
    /// the append spread over its ticks. Null (nothing happens) without a house or without that pool.
    static Debuff* SetFireOnHouse(HouseController* target, bool golden, double damagePerDurationAppend);
    /// The same with a POISION_EFFECT.
    static Debuff* SetPoisonOnHouse(HouseController* target, double damagePerDurationAppend);
};
} // namespace Effects
