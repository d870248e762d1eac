#pragma once
// One row of the older per-level skill lists (built by SkillsSetup::Initialize, which nothing calls).
#include <cstdint>

#include "Scripts/Entities/PerkValues.h"

class SkillUpgrade
{
public:
    SkillUpgrade() = default;
    SkillUpgrade(int32_t skillLevel, double cost, PerkValues perks)
        : SkillLevel(skillLevel), Cost(cost), _perks(std::move(perks))
    {
    }

    double GetPerkValue(PerkType perkType, double defaultValue) const { return _perks.Get(perkType, defaultValue); }
    const PerkValues& perks() const { return _perks; }

    int32_t SkillLevel = 0;
    double Cost = 0.0;

private:
    PerkValues _perks;
};
