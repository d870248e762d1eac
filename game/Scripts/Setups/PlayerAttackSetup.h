#pragma once
// Configuration of the spirit's attack: damage by attack level, multipliers, the tap wave, god touch, multi-shot
// and fireball flight. The initialisers are the class defaults that apply where assets/config/PlayerAttackSetup.json
// leaves a field out (the shipped asset sets the damage, whose class default is 0).
#include <cstdint>
#include <string_view>

#include "Engine/ConfigAsset.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Scripts/Setups/PLAYER_ATTACK_TYPE.h"
#include "Scripts/Setups/TOUCH_ATTACK_TYPE.h"

namespace Setups
{
class PlayerAttackSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/PlayerAttackSetup.json";

    static PlayerAttackSetup Load();
    void Read(Engine::ConfigReader& reader) override;

    PLAYER_ATTACK_TYPE playerAttack = PLAYER_ATTACK_TYPE::FIREBALLS;
    double initialPlayerDamage = 0.0;
    double playerDamageGrowth = 0.0;
    float fireballDamageMultiplier = 1.0f;
    float touchDamageMultiplier = 0.25f;
    float abilityDamageMultiplier = 0.5f;
    float PlayerAttackSpeed = 1.0f;
    double initialTouchDMGWithoutMultiplicate = 10.0;
    double initialTouchDamage = 10.0;
    double initialTouchPrice = 100.0;
    double initialFireballDMGWithoutMultiplicate = 10.0;
    double initialFireballDamage = 10.0;
    double initialFireballPrice = 100.0;
    int32_t IMA_MaxCountBuildings = 4;
    float IMA_DelayBetweenAttack = 0.3f;
    Engine::Color IMA_MaxAlphaColorSpirits{1.0f, 1.0f, 1.0f, 1.0f};
    TOUCH_ATTACK_TYPE playerTouchAttackType = TOUCH_ATTACK_TYPE::TOUCH_NEAREST_ATTACK;
    bool isTouchAoE = true;
    float touchSkillArea = 1.0f;
    double initialTouchDMG = 100.0;
    bool touchLongSpirit = false;
    float touchSpeedMoving = 1.0f;
    int32_t CLF_ChainLength = 4;
    int32_t CLF_ChainAreaRadius = 10;
    float CLF_ChainMovingTimeBetweenTargets = 1.0f;
    float koeffScaleByNextTarget = 0.1f;
    float koeffFadeFireballByNextTarget = 0.1f;
    float _defaultRadius = 50.0f;
    float _epansionDuration = 2.0f;
    Engine::Ease _expansionEase = Engine::Ease::InSine;
    Engine::Color _color{0.28627452f, 0.93333334f, 1.0f, 1.0f};
    float _maxColorIntensity = 6.0f;
    Engine::Ease _fadeEase = Engine::Ease::InSine;
    double _damage = 10.0;
    bool _randomTargets = false;
    float _godTouchRadius = 3.0f;
    int32_t _numOfTargets = 3;
    int32_t shotsCount = 3;
    float projectilesDelay = 0.2f;
    /// The single-precision 1.2 widened.
    double projectilesDamageMultiplier = static_cast<double>(1.2f);
    float projectilesSizeMultiplier = 1.2f;
    float projectilesTransparencyMultipler = 1.2f;
    float fireballFlyDuration = 1.0f;
};
} // namespace Setups
