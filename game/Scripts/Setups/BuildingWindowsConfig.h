#pragma once
// How the windows of a house light up and blink. The asset is assets/config/BuildingWindowsConfig.json.
#include <cstdint>
#include <string_view>

#include "Engine/ConfigAsset.h"

namespace Setups
{
class BuildingWindowsConfig : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/BuildingWindowsConfig.json";

    /// The asset over the class defaults. A missing file gives the defaults and one warning; a malformed file or
    /// field throws Engine::ConfigError naming the file and the field.
    static BuildingWindowsConfig Load();
    void Read(Engine::ConfigReader& reader) override;

    float StepPercents() const { return _stepPercents; }
    bool NeedRandomization() const { return _needRandomization; }

    /// The lit windows are chosen at random.
    bool _needRandomization = false;
    /// Share of a house's windows in one lighting step (share x window count, truncated).
    float _stepPercents = 0.35f;
    /// Chance in [0, 1] that a blink happens when one may.
    float chanceBlinkHouseWindows = 1.0f;
    /// Blinks per blink sequence.
    int32_t countBlink = 2;
    /// Seconds of pause after each blink.
    float timeBetweenBlink = 0.1f;
    /// Seconds of pause after a blink sequence before the next may start.
    float cooldownBlinkWindows = 0.5f;
};
} // namespace Setups
