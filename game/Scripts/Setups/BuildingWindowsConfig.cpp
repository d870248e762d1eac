/*
 * Loads the window lighting and blinking settings and checks their ranges once the fields have
 * been read.
 */
#include "Scripts/Setups/BuildingWindowsConfig.h"

namespace Setups
{
BuildingWindowsConfig BuildingWindowsConfig::Load()
{
    BuildingWindowsConfig config;
    config.LoadAsset(AssetPath);
    return config;
}

void BuildingWindowsConfig::Read(Engine::ConfigReader& reader)
{
    reader.Field("_needRandomization", _needRandomization)
        .Field("_stepPercents", _stepPercents)
        .Field("chanceBlinkHouseWindows", chanceBlinkHouseWindows)
        .Field("countBlink", countBlink)
        .Field("timeBetweenBlink", timeBetweenBlink)
        .Field("cooldownBlinkWindows", cooldownBlinkWindows);
    // Written as a negated range test so that NaN fails too; both 0 and 1 are accepted.
    if (!(_stepPercents >= 0.0f && _stepPercents <= 1.0f))
        reader.Fail("_stepPercents: expected a share in [0, 1]");
    if (!(chanceBlinkHouseWindows >= 0.0f && chanceBlinkHouseWindows <= 1.0f))
        reader.Fail("chanceBlinkHouseWindows: expected a chance in [0, 1]");
    // Zero is allowed and means a sequence without blinks.
    if (countBlink < 0)
        reader.Fail("countBlink: expected a count of 0 or more");
    // The two times share one message, so it names both fields whichever is wrong.
    if (!(timeBetweenBlink >= 0.0f) || !(cooldownBlinkWindows >= 0.0f))
        reader.Fail("timeBetweenBlink, cooldownBlinkWindows: expected seconds of 0 or more");
}
} // namespace Setups
