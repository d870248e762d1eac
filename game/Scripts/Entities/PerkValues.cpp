/*
 * Keeps perks in a plain vector searched from the front, which preserves the order of insertion.
 * Both ways of adding look for the kind first, and that is what keeps each kind single.
 */
#include "Scripts/Entities/PerkValues.h"

bool PerkValues::TryAdd(PerkType perkType, double value)
{
    if (Contains(perkType))
        return false;
    _entries.emplace_back(perkType, value);
    return true;
}

void PerkValues::Set(PerkType perkType, double value)
{
    // A replaced value keeps its place in the order; only a new kind goes to the end.
    if (double* existing = Find(perkType))
        *existing = value;
    else
        _entries.emplace_back(perkType, value);
}

std::optional<double> PerkValues::TryGet(PerkType perkType) const
{
    if (const double* value = Find(perkType))
        return *value;
    return std::nullopt;
}

double PerkValues::Get(PerkType perkType, double defaultValue) const
{
    const double* value = Find(perkType);
    return value ? *value : defaultValue;
}

// The pointer goes into the vector, so adding a perk may invalidate it.
double* PerkValues::Find(PerkType perkType)
{
    for (auto& entry : _entries)
        if (entry.first == perkType)
            return &entry.second;
    return nullptr;
}

const double* PerkValues::Find(PerkType perkType) const
{
    for (const auto& entry : _entries)
        if (entry.first == perkType)
            return &entry.second;
    return nullptr;
}
