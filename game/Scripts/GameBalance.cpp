/*
 * Works out the game's numbers when asked: damage, radii, counts, durations, rewards, prices and
 * the texts that explain upgrades. A setup is taken from the pointer in the shared balance state,
 * else from the context, else from defaults. Damage values start from the setup and player level,
 * then take equipment perks or upgrades of the map in force. GetPlayerDamage is the root of
 * fireball and skill damage, so a change there also moves the info texts.
 * InitializeX2DMGActivatingTime must run before IsX2DamageActive can see a double-damage start
 * kept in the saved data.
 */
#include "Scripts/GameBalance.h"

#include <cmath>

#include "ApplicationLibrary/Data/DataHelper.h"
#include "Engine/Clock.h"
#include "Engine/Format.h"
#include "Engine/Localization.h"
#include "Engine/Random.h"
#include "Scripts/Ads/TIMER_TYPE.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/CITIES.h"
#include "Scripts/Entities/CREATURES.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Entities/PerkPair.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Entities/Staff.h"
#include "Scripts/GameTutorial/TutorHelper.h"
#include "Scripts/GameUpgradesMap/TrackType.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/EquipmentUtils.h"
#include "Scripts/Utils/PerkSources.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/PlayerUtils.h"
#include "Scripts/Utils/SkillUtils.h"

using ApplicationLibrary::View::TIMER_TYPE;
using GameUpgradesMap::TrackType;
using Utils::PerkSources;

namespace
{
// Holds one instance per type, built on first use and kept until the program ends, so the setup
// functions can return a reference to it.
template <class T> const T& DefaultOf()
{
    static const T defaults{};
    return defaults;
}

const Setups::PlayerAttackSetup& AttackSetup()
{
    // An explicitly set pointer wins over the context, so values can be replaced without touching
    // the context. The taps and kingdom lookups follow the same order.
    if (GameBalance::Own().playerAttackSetup)
        return *GameBalance::Own().playerAttackSetup;
    if (const auto* fromContext = Core::Context::PlayerAttackSetup())
        return *fromContext;
    return DefaultOf<Setups::PlayerAttackSetup>();
}

const Setups::GlobalConfig& Config()
{
    return GameBalance::Own().globalConfig ? *GameBalance::Own().globalConfig : Setups::GlobalConfig::Current();
}

const Setups::TapsUpgradeSetup& TapsSetup()
{
    if (GameBalance::Own().tapsUpgradeSetup)
        return *GameBalance::Own().tapsUpgradeSetup;
    if (const auto* fromContext = Core::Context::TapsUpgradeSetup())
        return *fromContext;
    return DefaultOf<Setups::TapsUpgradeSetup>();
}

const Setups::KingdomConfigs& Kingdoms()
{
    if (GameBalance::Own().kingdomConfigs)
        return *GameBalance::Own().kingdomConfigs;
    if (const auto* fromContext = Core::Context::KingdomConfigs())
        return *fromContext;
    return DefaultOf<Setups::KingdomConfigs>();
}

/// The upgrades map in force; null leaves every value as it is.
const GameUpgradesMap::UpgradesMapSetup* Map() { return Utils::SkillUtils::CurrentUpgradesMap(); }

double CityDestroyedCount() { return static_cast<double>(Utils::CitiesUtils::GetCountDestroyedCity()); }

// Fractions follow the current culture, so the decimal sign in the info texts can change with it;
// whole numbers of type int32_t do not.
std::string Text(double value) { return Engine::Format::ToString(value, Engine::Format::CurrentCulture()); }
std::string Text(float value) { return Engine::Format::ToString(value, Engine::Format::CurrentCulture()); }
std::string Text(int32_t value) { return std::to_string(value); }
std::string OneDecimal(double value) { return Engine::Format::ToString(value, "0.0"); }

/// The player damage of the info texts: the nearest whole number, halves to the even neighbour.
double WholePlayerDamage() { return Engine::Format::RoundHalfToEven(GameBalance::GetPlayerDamage()); }

SKILLS TrackSkill(TrackType track)
{
    switch (track)
    {
    case TrackType::SKILL_SPOOKY:
        return SKILLS::SPOOKY_PARTY;
    case TrackType::SKILL_FOG:
        return SKILLS::FOG;
    // Tracks other than the two named skills fall back to the hand skill, so their cooldown texts
    // show the hand's cooldown.
    default:
        return SKILLS::HAND;
    }
}

double TrackCooldownSeconds(TrackType track)
{
    return static_cast<double>(Utils::SkillUtils::GetSkillMaxTimeCooldownSeconds(TrackSkill(track)));
}

double DamageBase(TrackType track)
{
    // The fog track shows the fog's own damage unrounded; the other tracks show the player's
    // damage as a whole number.
    return track == TrackType::SKILL_FOG ? GameBalance::GetSkillDamage(SKILLS::FOG) : WholePlayerDamage();
}

// Each constant opens a colour and does not close it, so the colour covers the sign and the number
// after it, up to the next constant.
constexpr const char* Plus = "<color=#7EC566>+";
constexpr const char* Minus = "<color=#7EC566>-";
constexpr const char* Equals = "<color=#BDEEEE>=";

std::string PlainSum(double b, double p) { return Text(b) + Plus + Text(p) + Equals + Text(b + p); }
std::string PercentOfBase(double b, double p)
{
    // The percentage is taken of the base: 200 and 25 give 200 * 1.25 = 250.
    return Text(b) + Plus + Text(p) + "%" + Equals + Text(b * (1.0 + p / 100.0));
}
std::string PercentPointsUp(double b, double p)
{
    // Here the perk adds percentage points instead of a share of the base: 20% and 5% give 25%,
    // not 21%.
    return Text(b) + "%" + Plus + Text(p) + "%" + Equals + Text(b + p) + "%";
}
std::string PercentPointsDown(double b, double p)
{
    return Text(b) + "%" + Minus + Text(p) + "%" + Equals + Text(b - p) + "%";
}
std::string ScaledOneDecimal(double b, double p, bool up)
{
    // With base 25 and perk 10, up gives 27.5 and down gives 22.5. Base and result are shown with
    // one decimal, the perk as it is.
    const double result = up ? b * (1.0 + p / 100.0) : b * (1.0 - p / 100.0);
    return OneDecimal(b) + (up ? Plus : Minus) + Text(p) + "%" + Equals + OneDecimal(result);
}
} // namespace

GameBalance::State& GameBalance::Own() { return Core::State().balance; }

const std::map<CREATURES, double>& GameBalance::CreatureProfits()
{
    static const std::map<CREATURES, double> profits{
        {CREATURES::GOODMOTHER, 100.0},  {CREATURES::GENIE, 110.0},   {CREATURES::FAIRY, 120.0},
        {CREATURES::SANTA_CLAUS, 130.0}, {CREATURES::DRAGON, 140.0},  {CREATURES::MERMAID, 150.0},
        {CREATURES::UNICORN, 160.0},     {CREATURES::SANDMAN, 170.0}, {CREATURES::RABBIT, 180.0},
        {CREATURES::PHOENIX, 200.0},
    };
    return profits;
}

// ---- Damage ----

double GameBalance::GetPlayerDamage()
{
    const auto& setup = AttackSetup();
    // Growth is linear in the attack level: an initial 10 with growth 2 at level 5 gives 20. The
    // map's upgrade is applied to that sum, so it also raises the part gained by levels.
    const double source = setup.initialPlayerDamage +
                          setup.playerDamageGrowth * static_cast<double>(Utils::PlayerUtils::Own()._attackLevel);
    const auto* map = Map();
    return map ? map->GetUpgradedPlayerDamage(source) : source;
}

double GameBalance::GetFireballDamage(bool isFromBonus)
{
    // While the tutorial helper is active fireballs do no damage. The same zero reaches
    // GetWeaponDamage and the skill damage with a level, which are built on this method.
    if (GameTutorial::TutorHelper::Own().IsHelperActive)
        return 0.0;
    const auto& setup = AttackSetup();
    double d = GetPlayerDamage() * static_cast<double>(setup.fireballDamageMultiplier);
    d = IsX2DamageActive() ? d * 2.0 : d * 1.0;
    // The three perks are added first and applied once, so 10% and 20% on 100 give 130 and not
    // 132. Doubling comes before them and the bonus factor after: damage 50 doubled is 100, with
    // 30% it is 130, and a bonus factor of 0.5 makes it 65.
    const double p = PerkSources::CurrentStaffPerk(PerkType::increasing_dmg_percent) +
                     PerkSources::CurrentNecklacePerk(PerkType::increasing_dmg_percent) +
                     PerkSources::CurrentCatcherPerk(PerkType::increasing_dmg_percent);
    const double m = isFromBonus ? setup.projectilesDamageMultiplier : 1.0;
    return (d + d * p / 100.0) * m;
}

double GameBalance::GetWeaponDamage() { return GetFireballDamage(false); }

double GameBalance::GetTouchDamage() { return static_cast<double>(TapsSetup().CurrentDamage()); }

double GameBalance::GetSkillDamage(SKILLS skillType)
{
    const double base = PerkSources::SkillPerk(skillType, PerkType::initial_dmg, 1.0);
    const double multiplier = static_cast<double>(AttackSetup().abilityDamageMultiplier);
    // Fog uses a third of the player's damage. With a base of 4, player damage 30 and multiplier
    // 2, fog gives 4 + 10 * 2 = 24 and another skill 4 + 60 = 64. Player damage already contains
    // its own map upgrade, and the skill upgrade below is applied on top of it.
    const double value =
        skillType == SKILLS::FOG ? base + GetPlayerDamage() / 3.0 * multiplier : base + GetPlayerDamage() * multiplier;
    const auto* map = Map();
    return map ? map->GetUpgradedSkillDamage(skillType, value) : value;
}

double GameBalance::GetTerribleTreeDamage() { return 10.0; }

// ---- Radii, counts, durations ----

float GameBalance::GetTouchMaxRadius()
{
    const double r = static_cast<double>(AttackSetup()._defaultRadius);
    const double p = PerkSources::CurrentStaffPerk(PerkType::increasingAOETap_percent);
    // The staff's perk is a percentage of the default radius: 25 on a radius of 2 gives 2.5. The
    // map then upgrades the radius that already includes the staff.
    const double source = p * r / 100.0 + r;
    const auto* map = Map();
    return static_cast<float>(map ? map->GetUpgradedTapRadius(source) : source);
}

float GameBalance::GetSpookyWaveMaxRadius()
{
    const double source = static_cast<double>(Utils::SkillUtils::CurrentSkillsSetup().spookyMaxRadius);
    const auto* map = Map();
    return static_cast<float>(map ? map->GetUpgradedSpookyWaveRadius(source) : source);
}

int32_t GameBalance::GetScratchHandsCount()
{
    const double sum = PerkSources::SkillPerk(SKILLS::HAND, PerkType::affected_houses_count, 0.0) +
                       PerkSources::CurrentStaffPerk(PerkType::increasingHandCount) +
                       PerkSources::CurrentCatcherPerk(PerkType::increasingHandCount) +
                       PerkSources::UpgradesMapSum(PerkType::increasingHandCount);
    // The sources are added before the fraction is dropped, so two parts of 0.6 make one hand.
    return static_cast<int32_t>(std::trunc(sum));
}

int32_t GameBalance::GetCountGhosts()
{
    // Unlike the hands, each source loses its fraction before the sum, so two parts of 0.6 make no
    // ghost. Merging the three calls would change the count.
    return static_cast<int32_t>(
               std::trunc(PerkSources::SkillPerk(SKILLS::SPOOKY_PARTY, PerkType::increasingGhostCount, 0.0))) +
           static_cast<int32_t>(std::trunc(PerkSources::UpgradesMapSum(PerkType::increasingGhostCount))) +
           static_cast<int32_t>(std::trunc(PerkSources::CurrentStaffPerk(PerkType::increasingGhostCount)));
}

float GameBalance::GetFogDuration()
{
    // Skill and staff seconds are summed before the map's upgrade, so the upgrade lengthens both
    // parts.
    const double source = PerkSources::SkillPerk(SKILLS::FOG, PerkType::increasing_duration_fog, 0.0) +
                          PerkSources::CurrentStaffPerk(PerkType::increasing_duration_fog);
    const auto* map = Map();
    return static_cast<float>(map ? map->GetUpgradedFogDuration(source) : source);
}

int32_t GameBalance::GetCountWhiteHuman(float percentAliveBuildings)
{
    // The fewer buildings stand, the more healers come: a share of 0.5 draws from the middle
    // range, while exactly 0.7 belongs to the first and exactly 0.3 to the last. The three tests
    // cover all real numbers, so 1 remains only for a NaN.
    int32_t count = 1;
    if (percentAliveBuildings >= 0.7f)
        count = Engine::Random::Range(3, 5);
    else if (percentAliveBuildings > 0.3f && percentAliveBuildings < 0.7f)
        count = Engine::Random::Range(7, 9);
    else if (percentAliveBuildings <= 0.3f)
        count = Engine::Random::Range(10, 12);
    const auto* map = Map();
    return map ? map->GetUpgradedWhiteMembersCount(static_cast<double>(count)) : count;
}

double GameBalance::GetShamanMaxHp(double initialHP)
{
    // Health grows by a fixed share of the initial value for each destroyed city, without
    // compounding: 100 with a factor of 0.1 after three cities gives 130. Before the first
    // destroyed city it is the initial value.
    return initialHP * SHAMAN_HP_PER_LEVEL_KOEF * CityDestroyedCount() + initialHP;
}

// ---- Money, dreams, stars, experience ----

double GameBalance::GetMoneyPerHouse()
{
    // Shares the city's money evenly over its buildings: 1000 over 20 buildings is 50 each. The
    // damage and bonus payments below are built on this share.
    return Kingdoms().GetCityAllMoney() / static_cast<double>(Utils::CitiesUtils::GetCountBuildingsOnCity());
}

double GameBalance::GetDMGToMoney(float percentLife)
{
    // A percentLife of 1 pays 70% of the house's share, so 0.5 of a house worth 50 pays about
    // 17.5. The factor is a float widened to double and lies slightly below 0.7, so writing it as
    // a double would shift the results a little.
    return GetMoneyPerHouse() * static_cast<double>(0.7f) * static_cast<double>(percentLife);
}

double GameBalance::GetAdditionalMoneyForDestroyingCity()
{
    return GetMoneyPerHouse() * static_cast<double>(koeffHiddingMoneyForDestroyingHouse);
}

double GameBalance::GetMoneyForDestroyingCity() { return Kingdoms().GetCityAllMoney(); }

// Rounded up to a whole amount: 5% of 1010 is 50.5 and pays 51.
double GameBalance::GetFountainMoney() { return std::ceil(Kingdoms().GetCityAllMoney() * 0.05); }

double GameBalance::GetMoneyBooster() { return 500.0; }

double GameBalance::GetFearBonusForDestroyingBuilding()
{
    const auto& config = Config();
    const float count = static_cast<float>(Utils::CitiesUtils::GetCountDestroyedCity());
    // Rounded down: an initial 10 with a coefficient of 1.5 after three cities is 14.5 and gives
    // 14. The sum is made in float and widened only after rounding.
    return static_cast<double>(
        std::floor(config.initialHouseFearForDestroying + config.initialHouseCoefficientFearForDestroying * count));
}

// Multiplies the value that is already rounded down, so 14.5 leads to 4 * 14 = 56 and not 58.
double GameBalance::GetFearBonusFromBubbleEffect() { return 4.0 * GetFearBonusForDestroyingBuilding(); }

double GameBalance::GetFearBonusFromVehicle()
{
    const float count = static_cast<float>(Utils::CitiesUtils::GetCountDestroyedCity());
    // Starts at 20 and grows by a tenth of that for each destroyed city: five cities give 1.5 * 20
    // = 30. Any fraction is rounded up, unlike the house bonus.
    return static_cast<double>(std::ceil((count * 0.1f + 1.0f) * 20.0f));
}

int32_t GameBalance::GetCountStarsForDestroyingCity(int64_t destroyingTimeInSeconds)
{
    const auto& config = Config();
    const int64_t t = destroyingTimeInSeconds;
    // Each limit belongs to the next lower rating, and the limits must rise from three stars to
    // one. With 60, 120 and 180 seconds, 59 earns three stars, 60 two, 120 one and 180 none. A
    // time of zero or less also earns none.
    if (t > 0 && t < config.secondsDestroyingFor3Star)
        return 3;
    if (t >= config.secondsDestroyingFor3Star && t < config.secondsDestroyingFor2Star)
        return 2;
    if (t >= config.secondsDestroyingFor2Star && t < config.secondsDestroyingFor1Star)
        return 1;
    return 0;
}

int64_t GameBalance::GetMaximumExperienceForLVL(int64_t lvl) { return lvl * Config().playerExperienceGainLvl; }

// ---- Prices and timed bonuses ----

double GameBalance::GetUpgradePriceTouch()
{
    // The price is proportional to the level: an initial 50 at level 3 costs 150. The fireball
    // price follows the same rule with its own level and initial price.
    return AttackSetup().initialTouchPrice * static_cast<double>(Utils::PlayerUtils::Own().touchLVL);
}

double GameBalance::GetUpgradePriceFireball()
{
    return AttackSetup().initialFireballPrice * static_cast<double>(Utils::PlayerUtils::Own().fireballLVL);
}

double GameBalance::GetLocationUpgradePrice(const Skill& skill)
{
    // Each step costs a twentieth of the skill's starting price, so FOREST at level 5 costs 20 * 5
    // + 400 = 500. Skills outside these three get a price of 0.
    const double level = static_cast<double>(skill.Level);
    switch (skill.Type)
    {
    case SKILLS::FOREST:
        return 20.0 * level + 400.0;
    case SKILLS::VAMPIRISM:
        return 40.0 * level + 800.0;
    case SKILLS::MENTAL:
        return 60.0 * level + 1200.0;
    default:
        return 0.0;
    }
}

int64_t GameBalance::GetTimeWorkBonus(TIMER_TYPE timer)
{
    switch (timer)
    {
    case TIMER_TYPE::EQUIPMENT_STAFF:
    case TIMER_TYPE::GILDED_MOON:
    case TIMER_TYPE::GOLDEN_STAR:
        return 9'000'000'000;
    case TIMER_TYPE::DAILY_PACK:
        return 0;
    // A timer type without a case of its own gets this length, so a new type that needs another
    // one must be added above.
    default:
        return 100'000'000;
    }
}

double GameBalance::GetCreatureProfitPerRate(CREATURES creature)
{
    const auto& profits = CreatureProfits();
    auto it = profits.find(creature);
    // A creature missing from the table earns 0 rather than failing; the hourly rate does the
    // same.
    return it == profits.end() ? 0.0 : it->second;
}

double GameBalance::GetCreatureProfitPerHour(CREATURES creature, float rateSeconds)
{
    const auto& profits = CreatureProfits();
    auto it = profits.find(creature);
    // Converts the profit of one period into an hour's worth: 100 every 1800 seconds is 200 per
    // hour.
    return it == profits.end() ? 0.0 : it->second * 3600.0 / static_cast<double>(rateSeconds);
}

// ---- Double damage ----

void GameBalance::ActivateX2Damage()
{
    // Stores the start in the state and in the saved data. A second activation moves the start to
    // now, so it restarts the period and does not add to the time left.
    Own()._timeX2DMGActivating = Engine::Clock::UtcNowTicks();
    Core::State().data.SetLong(X2DamageActivationTime, Own()._timeX2DMGActivating);
}

void GameBalance::InitializeX2DMGActivatingTime()
{
    // IsX2DamageActive reads only the copy in the state, so without this call a bonus started in
    // an earlier run would not count.
    Own()._timeX2DMGActivating = Core::State().data.GetLong(X2DamageActivationTime);
}

int64_t GameBalance::GetX2DamageActivationTime() { return Own()._timeX2DMGActivating; }

bool GameBalance::IsX2DamageActive()
{
    // The bonus runs from its start up to, but not including, start plus duration. A start of 0
    // counts as over once the clock has passed the duration alone.
    return Engine::Clock::UtcNowTicks() < X2DamageDurationTicks + Own()._timeX2DMGActivating;
}

// ---- Upgrades-map info texts ----

std::string GameBalance::GetCurrentValue(const PerkPair& perkPair, TrackType upgradeMapTrackType)
{
    // Each case picks the number a perk acts on, formatted with its unit; the caption is added
    // once at the end. GetFormula chooses its bases by the same perk types, so a change to a base
    // here belongs there too, or the two texts disagree.
    const PerkType perk = perkPair.PerkType;
    std::string v;
    switch (perk)
    {
    case PerkType::increasing_dmg_percent:
        v = upgradeMapTrackType == TrackType::SKILL_FOG ? Text(GetSkillDamage(SKILLS::FOG)) : Text(WholePlayerDamage());
        break;
    case PerkType::increasing_dmg_simple:
        v = Text(WholePlayerDamage());
        break;
    case PerkType::decreasing_cooldown_simple:
        v = Text(TrackCooldownSeconds(upgradeMapTrackType)) + Utils::PerkUtils::SecondAbbr();
        break;
    case PerkType::increasingAOETap_percent:
        v = Text(GetTouchMaxRadius());
        break;
    case PerkType::increasingGhostCount:
        v = Text(GetCountGhosts());
        break;
    case PerkType::increasingHandCount:
        v = Text(GetScratchHandsCount());
        break;
    case PerkType::increasing_attack_speed:
    case PerkType::increasing_money_percent:
    case PerkType::increasing_all_skills_damage_percent:
    case PerkType::decreasing_cooldown_percents:
    case PerkType::decrease_white_members_count_percent:
        // These perks have no single value to show, so 100% stands for the state before the
        // upgrade, the same base GetFormula uses.
        v = Text(100) + "%";
        break;
    case PerkType::increasing_ricochet_fireball:
    case PerkType::additional_fireballs_count:
    case PerkType::additional_targets_count:
    case PerkType::additional_waves_count:
        // The bonus starts from nothing, so the current value is what the map's upgrades have
        // added so far.
        v = Text(PerkSources::UpgradesMapSum(perk));
        break;
    case PerkType::increasing_all_skills_damage_simple:
        v = Text(100);
        break;
    case PerkType::additional_target_chance:
    case PerkType::additional_fireballs_chance:
    case PerkType::fireball_ricochet_chance:
    case PerkType::tap_echo_chance:
    case PerkType::tap_bonus_money_chance:
    case PerkType::critical_damage_chance:
        v = Text(PerkSources::UpgradesMapSum(perk)) + "%";
        break;
    case PerkType::spooky_wave_radius_percent:
        v = Text(GetSpookyWaveMaxRadius());
        break;
    case PerkType::increasing_duration_percent:
        if (upgradeMapTrackType == TrackType::SKILL_FOG)
            v = Text(GetFogDuration()) + Utils::PerkUtils::SecondAbbr();
        break;
    case PerkType::decrease_white_members_speed_percent:
    {
        const auto* map = Map();
        // The speed base of 25 appears again in GetFormula; both must change together.
        v = Text(map ? map->GetUpgradedWhiteMembersSpeed(25.0) : 25.0);
        break;
    }
    default:
        // An unknown perk returns an empty text without the caption.
        return {};
    }
    return "<size=0.45>" + v + "\n<size=0.25>" + Engine::Localization::Translate("CURRENT_VALUE");
}

std::string GameBalance::GetFormula(const PerkPair& perkPair, TrackType upgradeMapTrackType)
{
    const PerkType perk = perkPair.PerkType;
    // The perk's value is the step offered by the upgrade, while the bases come from the getters
    // and so already contain the upgrades in force. The formula therefore shows the gain on top of
    // the present value.
    const double p = perkPair.PerkValue;
    switch (perk)
    {
    case PerkType::increasing_dmg_percent:
        return PercentOfBase(DamageBase(upgradeMapTrackType), p);
    case PerkType::increasing_dmg_simple:
        return PlainSum(DamageBase(upgradeMapTrackType), p);
    case PerkType::decreasing_cooldown_simple:
    {
        const std::string seconds = Utils::PerkUtils::SecondAbbr();
        const double b = TrackCooldownSeconds(upgradeMapTrackType);
        // The perk takes off whole seconds, not a share: 30 and 5 give 25.
        return Text(b) + seconds + Minus + Text(p) + seconds + Equals + Text(b - p) + seconds;
    }
    case PerkType::increasingAOETap_percent:
        // Shown with one decimal because radii are small: 2.0 with 25% gives 2.5.
        return ScaledOneDecimal(static_cast<double>(GetTouchMaxRadius()), p, true);
    case PerkType::increasingGhostCount:
        return PlainSum(static_cast<double>(GetCountGhosts()), p);
    case PerkType::increasingHandCount:
        return PlainSum(static_cast<double>(GetScratchHandsCount()), p);
    case PerkType::increasing_attack_speed:
    case PerkType::increasing_money_percent:
    case PerkType::increasing_all_skills_damage_percent:
        // These percentages start at 100: a perk of 10 shows 110%.
        return PercentPointsUp(100.0, p);
    case PerkType::increasing_ricochet_fireball:
    case PerkType::additional_fireballs_count:
    case PerkType::additional_targets_count:
    case PerkType::additional_waves_count:
        return PlainSum(PerkSources::UpgradesMapSum(perk), p);
    case PerkType::increasing_all_skills_damage_simple:
        return PlainSum(100.0, p);
    case PerkType::additional_target_chance:
    case PerkType::additional_fireballs_chance:
    case PerkType::fireball_ricochet_chance:
    case PerkType::tap_echo_chance:
    case PerkType::tap_bonus_money_chance:
    case PerkType::critical_damage_chance:
        // Chances add up in points on the sum of the map's upgrades, so 5% owned and a perk of 3
        // show 8%.
        return PercentPointsUp(PerkSources::UpgradesMapSum(perk), p);
    case PerkType::decreasing_cooldown_percents:
    case PerkType::decrease_white_members_count_percent:
        return PercentPointsDown(100.0, p);
    case PerkType::spooky_wave_radius_percent:
        return ScaledOneDecimal(static_cast<double>(GetSpookyWaveMaxRadius()), p, true);
    case PerkType::increasing_duration_percent:
    {
        // A duration is known only for the fog, so other tracks get no formula. For the fog, 4
        // seconds with 25% show 5.0.
        if (upgradeMapTrackType != TrackType::SKILL_FOG)
            return {};
        const std::string seconds = Utils::PerkUtils::SecondAbbr();
        const double b = static_cast<double>(GetFogDuration());
        return OneDecimal(b) + seconds + Plus + Text(p) + "%" + Equals + OneDecimal(b * (1.0 + p / 100.0)) + seconds;
    }
    case PerkType::decrease_white_members_speed_percent:
    {
        const auto* map = Map();
        return ScaledOneDecimal(map ? map->GetUpgradedWhiteMembersSpeed(25.0) : 25.0, p, false);
    }
    default:
        return {};
    }
}

std::string GameBalance::GetSkillDescription(SKILLS skillType)
{
    const Skill* skill = Utils::SkillUtils::GetSkill(skillType);
    // A skill that is not found leaves only the size mark, with no text after it.
    return "<size=0.22>" + (skill ? Engine::Localization::Translate(skill->DescriptionKey) : std::string());
}

// ---- Kept for their shape ----

double GameBalance::GetSkillDamage(SKILLS skillType, int32_t skillLVL)
{
    // Unlike the overload without a level, this one scales the weapon's damage, so equipment perks
    // and double damage count too. Level 0 gives the plain weapon damage, and each level adds the
    // same share of it.
    const double level = static_cast<double>(skillLVL);
    switch (skillType)
    {
    case SKILLS::FOREST:
        return GetWeaponDamage() * (1.0 + static_cast<double>(CONST_KOEFF_SKILL_1_POWER) * level);
    case SKILLS::VAMPIRISM:
        return GetWeaponDamage() * (1.0 + static_cast<double>(CONST_KOEFF_SKILL_2_POWER) * level);
    case SKILLS::MENTAL:
        return GetWeaponDamage() * (1.0 + static_cast<double>(CONST_KOEFF_SKILL_3_POWER) * level);
    default:
        return 0.0;
    }
}

double GameBalance::GetSkillFogDMG() { return 0.0; }

double GameBalance::GetExpForDestroyingHouse() { return 42.0; }

CITIES GameBalance::GetNextCity(CITIES currentCity, int64_t countDestroyedCity)
{
    // The layouts in their order of appearance; past the last one the layouts repeat.
    constexpr auto cities = Engine::EnumValues<CITIES>();
    (void)currentCity;
    std::vector<CITIES> layouts;
    for (CITIES city : cities)
        if (city != CITIES::NONE)
            layouts.push_back(city);
    // An empty list must leave here, because the index below is taken modulo its size.
    if (layouts.empty())
        return CITIES::NONE;
    // The index is one past the number of destroyed cities, wrapped to the list: with four layouts
    // a count of 2 gives index 3, and a count of 3 starts again at 0. A negative count gives the
    // first layout. The current city plays no part.
    const auto index = static_cast<size_t>((countDestroyedCity < 0 ? 0 : countDestroyedCity + 1) %
                                           static_cast<int64_t>(layouts.size()));
    return layouts[index];
}

double GameBalance::GetWeaponReloadTime()
{
    const Staff* staff = Utils::EquipmentUtils::CurrentStaff();
    // Three times the staff's own reload time, so 0.5 becomes 1.5; without a staff it is 0.
    return staff ? static_cast<double>(staff->GetReloadTime()) * 3.0 : 0.0;
}

// ---- Inputs ----

void GameBalance::SetPlayerAttackSetup(const Setups::PlayerAttackSetup* setup)
{
    // Stores the pointer only, so the setup must outlive its use here. Passing null returns to the
    // context's setup or the defaults; the other setters work the same way.
    GameBalance::Own().playerAttackSetup = setup;
}
void GameBalance::SetGlobalConfig(const Setups::GlobalConfig* config) { GameBalance::Own().globalConfig = config; }
void GameBalance::SetTapsUpgradeSetup(const Setups::TapsUpgradeSetup* setup)
{
    GameBalance::Own().tapsUpgradeSetup = setup;
}
void GameBalance::SetKingdomConfigs(const Setups::KingdomConfigs* configs)
{
    GameBalance::Own().kingdomConfigs = configs;
}
