#pragma once
// The game's numeric rules: damage of taps, fireballs and skills, money and dreams per hit and per destroyed
// house, stars for a destroy time, quick-upgrade prices, healer and ghost counts, the shaman's HP, creature
// profits, rental durations and the rich-text lines of the upgrades-map info dialog.
//
// Every formula reads its inputs when called (configuration assets through Core::Context, the state utilities,
// the worn equipment and the skills); nothing is cached. The only state is the creature profit table and the
// double-damage start time. Main thread only.
//
// The enumerations below are declared opaquely (their full tables live with their owners):
//   SKILLS, CITIES, CREATURES, PerkType (global, int32_t), GameUpgradesMap::TrackType (int32_t),
//   ApplicationLibrary::View::TIMER_TYPE (int32_t). PerkPair and Skill are the records of the perk and skill
//   utilities.
#include <cstdint>
#include <map>
#include <string>

enum class SKILLS : int32_t;
enum class CITIES : int32_t;
enum class CREATURES : int32_t;
enum class PerkType : int32_t;
struct PerkPair;
class Skill;
namespace GameUpgradesMap
{
enum class TrackType : int32_t;
}
namespace ApplicationLibrary::View
{
enum class TIMER_TYPE : int32_t;
}
namespace CodeBase::ApplicationLibrary::Data
{
class IDataService;
}
namespace Setups
{
class PlayerAttackSetup;
struct GlobalConfig;
class TapsUpgradeSetup;
class KingdomConfigs;
} // namespace Setups

class GameBalance
{
public:
    /// Of the older ad-driven boosters (never run); never built here.
    struct BoosterBalanceData
    {
        BoosterBalanceData(int64_t durationSeconds, int64_t rollbackSeconds)
            : DurationSeconds(durationSeconds), RollbackSeconds(rollbackSeconds)
        {
        }
        int64_t DurationSeconds = 0;
        int64_t RollbackSeconds = 0;
    };

    static constexpr int32_t MAX_SPAWN_FIREBALL_ON_TIME = 20;
    static constexpr float CONST_KOEFF_CITY_HP = 1.2f;
    static constexpr float CONST_KOEFF_SPEECH_BOOBLE_MONEY = 1.3f;
    static constexpr float CONST_KOEFF_SKILL_1_POWER = 0.1f;
    static constexpr float CONST_KOEFF_SKILL_2_POWER = 0.07f;
    static constexpr float CONST_KOEFF_SKILL_3_POWER = 0.07f;
    static constexpr double SHAMAN_HP_PER_LEVEL_KOEF = 1.02;
    static constexpr float koeffHiddingMoneyForDestroyingHouse = 0.3f;
    static constexpr const char* X2DamageActivationTime = "x2_damage_activation_time_";
    /// 20 minutes in UTC ticks.
    static constexpr int64_t X2DamageDurationTicks = 12'000'000'000;

    /// Profit per income period of each caught creature.
    static const std::map<CREATURES, double>& CreatureProfits();

    // ---- Damage ----
    static double GetPlayerDamage();
    static double GetFireballDamage(bool isFromBonus);
    static double GetWeaponDamage();
    static double GetTouchDamage();
    /// One use of an active skill (FOG, SPOOKY_PARTY, HAND).
    static double GetSkillDamage(SKILLS skillType);
    static double GetTerribleTreeDamage();

    // ---- Radii, counts, durations ----
    static float GetTouchMaxRadius();
    static float GetSpookyWaveMaxRadius();
    static int32_t GetScratchHandsCount();
    static int32_t GetCountGhosts();
    /// Seconds.
    static float GetFogDuration();
    /// White healers a white vehicle unloads, by the share of the city's houses still alive.
    static int32_t GetCountWhiteHuman(float percentAliveBuildings);
    static double GetShamanMaxHp(double initialHP);

    // ---- Money, dreams, stars, experience ----
    static double GetMoneyPerHouse();
    /// percentLife: the share of the house's maximum HP the hit removed.
    static double GetDMGToMoney(float percentLife);
    static double GetAdditionalMoneyForDestroyingCity();
    static double GetMoneyForDestroyingCity();
    static double GetFountainMoney();
    static double GetMoneyBooster();
    static double GetFearBonusForDestroyingBuilding();
    static double GetFearBonusFromBubbleEffect();
    static double GetFearBonusFromVehicle();
    static int32_t GetCountStarsForDestroyingCity(int64_t destroyingTimeInSeconds);
    static int64_t GetMaximumExperienceForLVL(int64_t lvl);

    // ---- Prices and timed bonuses ----
    static double GetUpgradePriceTouch();
    static double GetUpgradePriceFireball();
    static double GetLocationUpgradePrice(const Skill& skill);
    /// Duration in UTC ticks of a timed rental or bonus.
    static int64_t GetTimeWorkBonus(ApplicationLibrary::View::TIMER_TYPE timer);
    static double GetCreatureProfitPerRate(CREATURES creature);
    static double GetCreatureProfitPerHour(CREATURES creature, float rateSeconds);

    // ---- Double damage ----
    static void ActivateX2Damage();
    static void InitializeX2DMGActivatingTime();
    static int64_t GetX2DamageActivationTime();
    static bool IsX2DamageActive();

    // ---- Upgrades-map info texts ----
    static std::string GetCurrentValue(const PerkPair& perkPair, GameUpgradesMap::TrackType upgradeMapTrackType);
    static std::string GetFormula(const PerkPair& perkPair, GameUpgradesMap::TrackType upgradeMapTrackType);
    static std::string GetSkillDescription(SKILLS skillType);

    // ---- Kept for their shape; nothing calls them ----
    static double GetSkillDamage(SKILLS skillType, int32_t skillLVL);
    static double GetSkillFogDMG();
    static double GetExpForDestroyingHouse();
    static CITIES GetNextCity(CITIES currentCity, int64_t countDestroyedCity);
    static double GetWeaponReloadTime();
    /// Configuration overrides (tests, tools); null means the context's asset, else the class defaults.
    static void SetPlayerAttackSetup(const Setups::PlayerAttackSetup* setup);
    static void SetGlobalConfig(const Setups::GlobalConfig* config);
    static void SetTapsUpgradeSetup(const Setups::TapsUpgradeSetup* setup);
    static void SetKingdomConfigs(const Setups::KingdomConfigs* configs);

    /// What this class keeps between calls: its part of Core::GameState.
    struct State
    {
        int64_t _timeX2DMGActivating = 0;
        /// Configuration overrides (tests, tools); null means the context's asset, else the class defaults.
        const Setups::PlayerAttackSetup* playerAttackSetup = nullptr;
        const Setups::GlobalConfig* globalConfig = nullptr;
        const Setups::TapsUpgradeSetup* tapsUpgradeSetup = nullptr;
        const Setups::KingdomConfigs* kingdomConfigs = nullptr;
    };
    /// Its part of the running session's game state (Core::State()).
    static State& Own();
};
