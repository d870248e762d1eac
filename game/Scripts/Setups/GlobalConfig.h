#pragma once
// The game's global tuning and debug switches. The initialisers are the class defaults that apply where the
// asset (assets/config/GlobalConfig.json) does not set a field.
#include <cstdint>
#include <string_view>

#include "Engine/ConfigAsset.h"
#include "Engine/Math.h"
#include "Scripts/Setups/FireballType.h"

namespace Setups
{
struct GlobalConfig : Engine::ConfigAsset
{
    /// The asset under assets/.
    static constexpr std::string_view AssetPath = "config/GlobalConfig.json";

    /// The asset over the class defaults. A missing file gives the defaults (and one warning); a malformed file
    /// or field throws Engine::ConfigError naming the file and the field.
    static GlobalConfig Load();
    /// The game context's asset, or the class defaults while there is none (before the context starts, tests).
    static const GlobalConfig& Current();
    void Read(Engine::ConfigReader& reader) override;

    // Opening scene.
    int32_t countFireballsForDestroyingFirstHouse = 8;
    float koeffRunHumanDuration = 3.0f;
    float secondsTremorDuration = 2.0f;
    float koeffnFearDuration = 3.0f;

    // House selector, hits and damage numbers.
    Engine::Vector3 houseSelectorScale{1.0f, 1.0f, 1.0f};
    bool isNeedHideHPBarHouses = false;
    bool isVivibleHPNumbersOnHouseSelector = false;
    float scalePowerOnHit = 0.05f;
    float offsetPosYOnHit = 0.05f;
    int64_t secondsDelayBetweenFountain = 2;
    float secondsDmgTextShowing = 0.5f;
    float maxXoffsetPosTextShowing = 0.4f;
    Engine::Color colorTxtDMGSkills{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color colorTxtDMGTouch{0.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color colorTxtDMGFireball{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    Engine::Color colorTxtHealWhiteCrowd{0.0f, 1.0f, 0.0f, 1.0f};
    Engine::Color colorTxtDMGPoison{0.45882353f, 1.0f, 0.7764706f, 1.0f};
    Engine::Color colorTxtDMGFire{0.14509805f, 0.80784315f, 0.972549f, 1.0f};
    Engine::Color colorTxtDmgGoldenFire{1.0f, 0.92156863f, 0.015686275f, 1.0f};

    // Switches.
    bool IsDebugActive = false;
    bool isSwitcherParallelTransition = false;
    bool skipPreloader = false;
    bool isTutorSkipped = false;
    bool isSpiritsHouses = true;
    bool isAttackHousePerClick = true;
    bool isActiveHousesForTouching = false;
    bool isMoneyAfterKillingHouseFlyingToCounter = true;
    bool isNeedGiveMoneyEachHitHouse = false;

    // Rewards and stars.
    float spawnMoneySpeed = 0.5f;
    float spawnMoneyHeight = 0.5f;
    int64_t secondsForPrize = 300;
    int64_t secondsDestroyingFor3Star = 35;
    int64_t secondsDestroyingFor2Star = 90;
    int64_t secondsDestroyingFor1Star = 150;

    // Crowd and vehicles.
    int32_t whiteVehicleCrowdCountMin = 3;
    int32_t whiteVehicleCrowdCountMax = 5;
    float percentHealBuildingByWhitePersonSimple = 30.0f;
    float percentHealBuildingByWhitePersonCapital = 10.0f;
    float vehiclePathDuration = 10.0f;
    bool isBlackVehicleActive = true;
    int32_t blackVehicleCrowdCountMin = 3;
    int32_t blackVehicleCrowdCountMax = 5;

    // Fear and dreams.
    float initialHouseFearForDestroying = 5.0f;
    float initialHouseCoefficientFearForDestroying = 1.3f;
    bool spawnDreams = true;
    float spawnFearCooldown = 10.0f;
    float spawnDreamCooldown = 15.0f;
    float dreamLifetime = 5.0f;
    float damagePercents = 0.1f;
    float healRadius = 2.0f;
    float healValueMultiplier = 0.05f;
    float healRate = 0.5f;

    // The spirit. The asset names this field "_FireballType".
    FireballType _fireballType = FireballType::SILVER;
    double damage = 0.0;
    bool isEnableCharacterPanel = false;
    float coeffIncreasingPlayerDmgByLvl = 1.1f;
    float initialPlayerDmg = 7.0f;
    int64_t playerExperienceGainLvl = 1000;
    double skillHandDmg = 200.0;
    double skillJawsDmg = 300.0;
    double skillEyedDmg = 50.0;
    int32_t killedCitiesToOpenBoostsCount = 1;
};
} // namespace Setups
