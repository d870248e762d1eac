#pragma once
// Configuration of the three active skills: the spooky party, the fog and the hand, with their upgrade tables.
// The initialisers are the class defaults that apply where assets/config/SkillsSetup.json leaves a field out.
#include <cstdint>
#include <string_view>
#include <vector>

#include "Engine/ConfigAsset.h"
#include "Engine/Ease.h"
#include "Engine/Math.h"
#include "Scripts/Entities/SkillUpgrade.h"
#include "Scripts/Setups/SkillUpgradeData.h"

namespace Setups
{
class SkillsSetup : public Engine::ConfigAsset
{
public:
    static constexpr std::string_view AssetPath = "config/SkillsSetup.json";

    /// The asset over the class defaults. Missing file: the defaults and one warning; a malformed file or field
    /// throws Engine::ConfigError. A perk listed twice in one table is logged and its first entry kept.
    static SkillsSetup Load();
    void Read(Engine::ConfigReader& reader) override;
    /// Logs every perk listed twice in one table (the first entry is the one read).
    void ReportDuplicatePerks() const;

    /// HAND, SPOOKY_PARTY, FOG: their table; any other skill: an all-zero record.
    SkillUpgradeData GetSkillUpgradeData(SKILLS skill) const;
    /// FOG and HAND: their table's price; any other skill: the spooky party table's.
    double GetPrice(SKILLS skill, int32_t level) const;

    /// Rows for levels 0 .. maxUpgrades - 1 (the older per-level lists).
    static std::vector<SkillUpgrade> Initialize(int32_t maxUpgrades, PerkType perkType, double perkInitial,
                                                double perkIncreasingStep, double initialCost,
                                                double costIncreasingStep);
    const std::vector<SkillUpgrade>& GetUpgrades(SKILLS skill) const;
    /// The row of that level, or null.
    const SkillUpgrade* GetPerkEffect(SKILLS skill, int32_t level) const;
    /// The sum of the perk over the rows up to that level.
    double GetSumPerkEffect(SKILLS skill, int32_t lvl, PerkType perkType) const;
    /// The row before the first row of a higher level, or null.
    const SkillUpgrade* GetNearestUpgrade(SKILLS skill, int32_t lvl) const;

    // Spooky party.
    int32_t OpeningSpookyPartyByDestroying = 4;
    int64_t GhostsReloadTime = 5;
    float repeatSpeedSpawnGhosts = 0.3f;
    float ghostsDanceAttackReloadTime = 0.5f;
    SkillUpgradeData upgradesSpookyPartyData{SKILLS::SPOOKY_PARTY, {}, 0.0, 0.0};

    // Spooky wave.
    float spookyMaxRadius = 50.0f;
    float spookyExpansionDuration = 0.45f;
    Engine::Ease spookyExpansionEase = Engine::Ease::Linear;
    Engine::Color spookyColor{0.28627452f, 0.93333334f, 1.0f, 1.0f};
    float spookyMaxColorIntensity = 4.56f;
    Engine::Ease spookyFadeEase = Engine::Ease::Linear;

    // Fog.
    int32_t OpeningFogByDestroying = 8;
    int64_t fogReloadTime = 5;
    float fogSpeedMoving = 10.0f;
    float fogReloadAttack = 0.5f;
    float fogMinXposition = -9.0f;
    float fogMaxXposition = 11.0f;
    double fogInitialDamage = 0.5;
    double fogDamageStep = 1.0;
    double fogInitialCost = 1.0;
    double fogCostStep = 1.0;
    SkillUpgradeData upgradesFogData{SKILLS::FOG, {}, 0.0, 0.0};

    // Hand.
    int32_t openingHandByDestroying = 8;
    int32_t handReloadTime = 5;
    float handDelayBetweenRespawn = 0.4f;
    SkillUpgradeData upgradesHandData{SKILLS::HAND, {}, 0.0, 0.0};

    std::vector<SkillUpgrade> _upgradesSpookyParty;
    std::vector<SkillUpgrade> _upgradesFog;
    std::vector<SkillUpgrade> _upgradesHand;
};
} // namespace Setups
