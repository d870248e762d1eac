#pragma once
// A perk kind with its value: one row of the perk lists of equipment, skills and upgrades-map upgrades.
#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/PerkType.h"

struct PerkPair
{
    ::PerkType PerkType = ::PerkType::none;
    double PerkValue = 0.0;

    void Read(Engine::ConfigReader& reader) { reader.Field("PerkType", PerkType).Field("PerkValue", PerkValue); }
};
