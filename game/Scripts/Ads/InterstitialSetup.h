#pragma once
// When interstitial advertisements may be shown: the pauses after a rewarded video and after the last
// advertisement, and the game moments allowed to show one. The asset is assets/config/InterstitialSetup.json.
#include <cstdint>
#include <string_view>

#include "Engine/ConfigAsset.h"

class InterstitialSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/InterstitialSetup.json";

    /// The asset over the class defaults. A missing file gives the defaults and one warning; a malformed file or
    /// field throws Engine::ConfigError naming the file and the field.
    static InterstitialSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    int32_t secondsAfterLastWatchedReward = 5;
    /// Seconds of game time since the last advertisement before an interstitial may be shown.
    int32_t secondsCooldownAfterLastIntestitial = 5;
    bool AfterCityChanging = true;
    bool AfterInventoryOpening = true;
    bool BeforeBossLVLBegining = true;
    bool AfterBossLVLFinisning = true;
    bool AfterUpgradeSkill = true;
    bool AfterHallOpening = true;
};
