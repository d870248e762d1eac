/*
 * Binds the game's tuning values to their asset keys and refuses values the opening scene could
 * not work with. Load builds a separate object from the asset, while Current hands out the
 * context's config or a shared set of defaults, so its callers need no null check.
 */
#include "Scripts/Setups/GlobalConfig.h"

#include <string>

#include "Scripts/Core/Context.h"

namespace Setups
{
// Loading does not change what Current returns, since the result goes only to the caller and
// Current asks the context.
GlobalConfig GlobalConfig::Load()
{
    GlobalConfig config;
    config.LoadAsset(AssetPath);
    return config;
}

const GlobalConfig& GlobalConfig::Current()
{
    // The context is asked on every call, so the answer can change from the defaults to the loaded
    // asset once the context has one. A reference taken before that keeps showing the defaults.
    if (const auto* config = Core::Context::GlobalConfig())
        return *config;
    // Built once, on first use, from the initialisers in the header; the asset is not read for it.
    // Being static, it can be returned by reference.
    static const GlobalConfig defaults;
    return defaults;
}

void GlobalConfig::Read(Engine::ConfigReader& reader)
{
    // The strings are the asset's keys, odd spellings included, so renaming a member must not
    // change its string unless the asset changes too. Most strings equal the member name, but
    // "_FireballType" fills _fireballType.
    reader.Field("countFireballsForDestroyingFirstHouse", countFireballsForDestroyingFirstHouse)
        .Field("koeffRunHumanDuration", koeffRunHumanDuration)
        .Field("secondsTremorDuration", secondsTremorDuration)
        .Field("koeffnFearDuration", koeffnFearDuration)
        .Field("houseSelectorScale", houseSelectorScale)
        .Field("isNeedHideHPBarHouses", isNeedHideHPBarHouses)
        .Field("isVivibleHPNumbersOnHouseSelector", isVivibleHPNumbersOnHouseSelector)
        .Field("scalePowerOnHit", scalePowerOnHit)
        .Field("offsetPosYOnHit", offsetPosYOnHit)
        .Field("secondsDelayBetweenFountain", secondsDelayBetweenFountain)
        .Field("secondsDmgTextShowing", secondsDmgTextShowing)
        .Field("maxXoffsetPosTextShowing", maxXoffsetPosTextShowing)
        .Field("colorTxtDMGSkills", colorTxtDMGSkills)
        .Field("colorTxtDMGTouch", colorTxtDMGTouch)
        .Field("colorTxtDMGFireball", colorTxtDMGFireball)
        .Field("colorTxtHealWhiteCrowd", colorTxtHealWhiteCrowd)
        .Field("colorTxtDMGPoison", colorTxtDMGPoison)
        .Field("colorTxtDMGFire", colorTxtDMGFire)
        .Field("colorTxtDmgGoldenFire", colorTxtDmgGoldenFire)
        .Field("IsDebugActive", IsDebugActive)
        .Field("isSwitcherParallelTransition", isSwitcherParallelTransition)
        .Field("skipPreloader", skipPreloader)
        .Field("isTutorSkipped", isTutorSkipped)
        .Field("isSpiritsHouses", isSpiritsHouses)
        .Field("isAttackHousePerClick", isAttackHousePerClick)
        .Field("isActiveHousesForTouching", isActiveHousesForTouching)
        .Field("isMoneyAfterKillingHouseFlyingToCounter", isMoneyAfterKillingHouseFlyingToCounter)
        .Field("isNeedGiveMoneyEachHitHouse", isNeedGiveMoneyEachHitHouse)
        .Field("spawnMoneySpeed", spawnMoneySpeed)
        .Field("spawnMoneyHeight", spawnMoneyHeight)
        .Field("secondsForPrize", secondsForPrize)
        .Field("secondsDestroyingFor3Star", secondsDestroyingFor3Star)
        .Field("secondsDestroyingFor2Star", secondsDestroyingFor2Star)
        .Field("secondsDestroyingFor1Star", secondsDestroyingFor1Star)
        .Field("whiteVehicleCrowdCountMin", whiteVehicleCrowdCountMin)
        .Field("whiteVehicleCrowdCountMax", whiteVehicleCrowdCountMax)
        .Field("percentHealBuildingByWhitePersonSimple", percentHealBuildingByWhitePersonSimple)
        .Field("percentHealBuildingByWhitePersonCapital", percentHealBuildingByWhitePersonCapital)
        .Field("vehiclePathDuration", vehiclePathDuration)
        .Field("isBlackVehicleActive", isBlackVehicleActive)
        .Field("blackVehicleCrowdCountMin", blackVehicleCrowdCountMin)
        .Field("blackVehicleCrowdCountMax", blackVehicleCrowdCountMax)
        .Field("initialHouseFearForDestroying", initialHouseFearForDestroying)
        .Field("initialHouseCoefficientFearForDestroying", initialHouseCoefficientFearForDestroying)
        .Field("spawnDreams", spawnDreams)
        .Field("spawnFearCooldown", spawnFearCooldown)
        .Field("spawnDreamCooldown", spawnDreamCooldown)
        .Field("dreamLifetime", dreamLifetime)
        .Field("damagePercents", damagePercents)
        .Field("healRadius", healRadius)
        .Field("healValueMultiplier", healValueMultiplier)
        .Field("healRate", healRate)
        .Field("_FireballType", _fireballType)
        .Field("damage", damage)
        .Field("isEnableCharacterPanel", isEnableCharacterPanel)
        .Field("coeffIncreasingPlayerDmgByLvl", coeffIncreasingPlayerDmgByLvl)
        .Field("initialPlayerDmg", initialPlayerDmg)
        .Field("playerExperienceGainLvl", playerExperienceGainLvl)
        .Field("skillHandDmg", skillHandDmg)
        .Field("skillJawsDmg", skillJawsDmg)
        .Field("skillEyedDmg", skillEyedDmg)
        .Field("killedCitiesToOpenBoostsCount", killedCitiesToOpenBoostsCount);

    // The opening counts down from the house's strength and waits out its durations: none may be unusable.
    auto fail = [&reader](std::string_view field, std::string_view problem) {
        throw Engine::ConfigError(reader.file() + ": " + std::string(field) + ": " + std::string(problem));
    };
    // The checks run on the final values, whether they came from the asset or from the defaults.
    // The defaults 8, 2, 3 and 3 pass, so an asset may leave out all four fields.
    if (countFireballsForDestroyingFirstHouse < 1)
        fail("countFireballsForDestroyingFirstHouse", "must be at least 1");
    // Zero is accepted for this and the two values below, unlike for the fireball count: 0 passes
    // and -0.5 throws.
    if (secondsTremorDuration < 0.0f)
        fail("secondsTremorDuration", "must not be negative");
    if (koeffnFearDuration < 0.0f)
        fail("koeffnFearDuration", "must not be negative");
    if (koeffRunHumanDuration < 0.0f)
        fail("koeffRunHumanDuration", "must not be negative");
}
} // namespace Setups
