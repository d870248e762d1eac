#pragma once
// One row of a catalogue of items that carry a debuff (necklaces and dream catchers share this shape).
#include <cstdint>
#include <string>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Scripts/Effects/DebuffType.h"
#include "Scripts/Entities/EQUIPMENT.h"
#include "Scripts/Entities/PerkPair.h"

namespace Setups
{
struct DebuffItemStruct
{
    EQUIPMENT identifier = EQUIPMENT::NONE;
    std::string nameId;
    double cost = 0.0;
    float speed = 0.0f;
    bool isForLeasing = false;
    int64_t leasingSeconds = 0;
    bool isPremShop = false;
    Effects::DebuffType debuffType = Effects::DebuffType::NONE;
    std::vector<PerkPair> perks;

    /// Reads the row; a perk listed twice is reported and its first value kept.
    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
