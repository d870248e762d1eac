/*
 * Binds the JSON keys of the attack configuration to the members of PlayerAttackSetup. Load starts
 * from an object that already holds the header's initialisers, and Read then names each key with
 * the member that receives it. A new setting therefore needs both a member with a sensible
 * initialiser and an entry in Read.
 */
#include "Scripts/Setups/PlayerAttackSetup.h"

namespace Setups
{
PlayerAttackSetup PlayerAttackSetup::Load()
{
    // Constructed before the asset is applied, so a field the asset omits keeps its initialiser:
    // touchDamageMultiplier stays 0.25, while initialPlayerDamage stays 0.
    PlayerAttackSetup setup;
    setup.LoadAsset(AssetPath);
    return setup;
}

void PlayerAttackSetup::Read(Engine::ConfigReader& reader)
{
    // Keys are part of the asset format, including spellings such as _epansionDuration and
    // projectilesTransparencyMultipler. Changing one here without changing the asset breaks the
    // match between them. The member's type decides what is stored, so a count such as shotsCount
    // is an integer while a delay such as projectilesDelay is a float.
    reader.Field("playerAttack", playerAttack)
        .Field("initialPlayerDamage", initialPlayerDamage)
        .Field("playerDamageGrowth", playerDamageGrowth)
        .Field("fireballDamageMultiplier", fireballDamageMultiplier)
        .Field("touchDamageMultiplier", touchDamageMultiplier)
        .Field("abilityDamageMultiplier", abilityDamageMultiplier)
        .Field("PlayerAttackSpeed", PlayerAttackSpeed)
        .Field("initialTouchDMGWithoutMultiplicate", initialTouchDMGWithoutMultiplicate)
        .Field("initialTouchDamage", initialTouchDamage)
        .Field("initialTouchPrice", initialTouchPrice)
        .Field("initialFireballDMGWithoutMultiplicate", initialFireballDMGWithoutMultiplicate)
        .Field("initialFireballDamage", initialFireballDamage)
        .Field("initialFireballPrice", initialFireballPrice)
        .Field("IMA_MaxCountBuildings", IMA_MaxCountBuildings)
        .Field("IMA_DelayBetweenAttack", IMA_DelayBetweenAttack)
        .Field("IMA_MaxAlphaColorSpirits", IMA_MaxAlphaColorSpirits)
        .Field("playerTouchAttackType", playerTouchAttackType)
        .Field("isTouchAoE", isTouchAoE)
        .Field("touchSkillArea", touchSkillArea)
        .Field("initialTouchDMG", initialTouchDMG)
        .Field("touchLongSpirit", touchLongSpirit)
        .Field("touchSpeedMoving", touchSpeedMoving)
        .Field("CLF_ChainLength", CLF_ChainLength)
        .Field("CLF_ChainAreaRadius", CLF_ChainAreaRadius)
        .Field("CLF_ChainMovingTimeBetweenTargets", CLF_ChainMovingTimeBetweenTargets)
        .Field("koeffScaleByNextTarget", koeffScaleByNextTarget)
        .Field("koeffFadeFireballByNextTarget", koeffFadeFireballByNextTarget)
        .Field("_defaultRadius", _defaultRadius)
        .Field("_epansionDuration", _epansionDuration)
        .Field("_expansionEase", _expansionEase)
        .Field("_color", _color)
        .Field("_maxColorIntensity", _maxColorIntensity)
        .Field("_fadeEase", _fadeEase)
        .Field("_damage", _damage)
        .Field("_randomTargets", _randomTargets)
        .Field("_godTouchRadius", _godTouchRadius)
        .Field("_numOfTargets", _numOfTargets)
        .Field("shotsCount", shotsCount)
        .Field("projectilesDelay", projectilesDelay)
        .Field("projectilesDamageMultiplier", projectilesDamageMultiplier)
        .Field("projectilesSizeMultiplier", projectilesSizeMultiplier)
        .Field("projectilesTransparencyMultipler", projectilesTransparencyMultipler)
        .Field("fireballFlyDuration", fireballFlyDuration);
}
} // namespace Setups
