/*
 * Loads the interstitial pauses and allowed moments from the asset and rejects negative pauses.
 */
#include "Scripts/Ads/InterstitialSetup.h"

InterstitialSetup InterstitialSetup::Load()
{
    InterstitialSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void InterstitialSetup::Read(Engine::ConfigReader& reader)
{
    // These strings are the asset's keys, so their spelling, "Intestitial" and "Finisning"
    // included, must match the JSON.
    reader.Field("secondsAfterLastWatchedReward", secondsAfterLastWatchedReward)
        .Field("secondsCooldownAfterLastIntestitial", secondsCooldownAfterLastIntestitial)
        .Field("AfterCityChanging", AfterCityChanging)
        .Field("AfterInventoryOpening", AfterInventoryOpening)
        .Field("BeforeBossLVLBegining", BeforeBossLVLBegining)
        .Field("AfterBossLVLFinisning", AfterBossLVLFinisning)
        .Field("AfterUpgradeSkill", AfterUpgradeSkill)
        .Field("AfterHallOpening", AfterHallOpening);
    // Checked after the fields are read, so the final values are tested; 0 passes.
    if (secondsAfterLastWatchedReward < 0 || secondsCooldownAfterLastIntestitial < 0)
        reader.Fail(
            "secondsAfterLastWatchedReward, secondsCooldownAfterLastIntestitial: expected seconds of 0 or more");
}
