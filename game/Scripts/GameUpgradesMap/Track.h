#pragma once
// One upgrades-map track: a chain of upgrades bought in order. Answers the folds and sums of its acquired perks.
#include <vector>

#include "Engine/ConfigLoader.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/Upgrade.h"

namespace GameUpgradesMap
{
class Track
{
public:
    enum class PerkValueAction : int32_t
    {
        NONE = 0,
        SUM = 1,
        SUBTRACT = 2,
    };

    Track() = default;
    Track(TrackType type, std::vector<Upgrade> upgrades) : _trackType(type), _upgrades(std::move(upgrades)) {}

    /// Folds the acquired upgrades over sourceValue in list order: a unitsPerk upgrade applies its value, a
    /// percentsPerk upgrade applies value x (running value) / 100; SUM adds, anything else subtracts.
    double GetUpgradedPerkValue(double sourceValue, PerkType unitsPerk, PerkType percentsPerk,
                                PerkValueAction action) const;
    /// The sum of the acquired upgrades' values of that perk (the default is not used).
    double GetSumPerkValue(PerkType perkType, double defaultValue) const;
    /// The first upgrade of that perk exists and is acquired.
    bool IsPerkValuePositive(PerkType perkType) const;

    static double Sum(double a, double b) { return a + b; }
    static double Subtract(double a, double b) { return a - b; }

    TrackType Type() const { return _trackType; }
    const std::vector<Upgrade>& Upgrades() const { return _upgrades; }
    std::vector<Upgrade>& Upgrades() { return _upgrades; }

    void Read(Engine::ConfigReader& reader);

private:
    TrackType _trackType = TrackType::NONE;
    std::vector<Upgrade> _upgrades;
};
} // namespace GameUpgradesMap
