#pragma once
// How one perk of a skill follows the skill's level: an initial value, a change per step of levels and an end.
#include <cstdint>

#include "Engine/ConfigLoader.h"
#include "Scripts/Entities/PerkType.h"

namespace Setups
{
struct PerkUpgradeData
{
    ::PerkType PerkType = ::PerkType::none;
    bool _isInfinityEndValue = false;
    double _endValue = 0.0;
    int32_t LevelStep = 0;
    double PerkInitialValue = 0.0;
    /// Negative for perks that shrink, such as a cooldown.
    double PerkStepValue = 0.0;

    /// _endValue; without an end value: 0 for a falling perk (step <= 0), else the largest double.
    double EndValue() const;
    /// The perk's value at skill level `level` (steps of LevelStep levels, clamped between the initial and the
    /// end value).
    double GetValue(int32_t level) const;

    void Read(Engine::ConfigReader& reader);
};
} // namespace Setups
