#pragma once
// The economy model of the balance tool: how fast a typical player brings the first cities of the shipped world map
// down and what that earns, read through the game's own loaders and formulas (KingdomConfigs, PlayerAttackSetup,
// TapsUpgradeSetup, GlobalConfig, the city templates, CitiesUtils rosters and damage rules, GameBalance money);
// only the player is modelled here. The affordability checks of the home base and the upgrades board stand on it;
// the tool prints both and a test holds the shipped data to the checks.
//
// The model, stated once so the figures can be judged:
// - A wave of radius r (GameBalance::GetTouchMaxRadius) reaches an ellipse of half-axes 1.75 r b by r b world
//   units around the tap, b being the wave template's collider radius at scale 1 (TouchAttackTemplates): the
//   wave grows to the scale (1.75 r, r). It hits every living house whose damage box (the city
//   template's box) it touches; the shielded main house takes nothing while another house stands.
// - The player taps on a living house, always the one whose wave reaches the most houses (first in roster order
//   on a tie), 6 taps a second (the column s* lets a skilled player also tap halfway between two houses); each tap is
//   one wave (no extra-wave, echo or critical perks, no equipment, no skills, no fireballs). A city must fall within
//   one night (CitiesUtils::MAXSeconds).
// - "Typical" tap level: before each city the player has spent half of everything earned so far on tap upgrades
//   (the other half goes to the home base, the upgrades board and equipment). Earnings per city: hit and kill
//   money of the attack at the typical level, then the level-complete reward (the city's money, first-time star
//   bonuses, the speed prize); no rewarded videos.
// - Spending the other half: the player builds the generator's first level, then the laboratory's, and buys the
//   board's road to the first skill (the main track's upgrades up to the first that opens a skill track, then that
//   track's first upgrade) once the savings cover it; the hall of fame's first level must be affordable from the
//   same half by the time the kingdom's boss city opens (all its other cities fallen).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "Engine/Enum.h"
#include "Engine/SpriteCatalogue.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Setups/BuildConfig.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"
#include "Scripts/Utils/ResourceType.h"

namespace BalanceModel
{
using Utils::CitiesUtils;

inline constexpr double TapsPerSecond = 6.0;
inline constexpr double WorldUnitsPerRadius = Character::TouchAttackTemplates::WaveBaseRadius;
inline constexpr double WaveStretchX = 1.75;
inline constexpr double TapsShareOfEarnings = 0.5;
inline constexpr int64_t TapLimit = 1'000'000;
/// "Soon after the laboratory": the first skill is bought within this many cities after it stands.
inline constexpr size_t SoonCities = 2;

/// The shipped configuration the model reads; load it inside a running application (the assets folder is its).
struct Configs
{
    Setups::KingdomConfigs kingdoms;
    Setups::PlayerAttackSetup attack;
    Setups::TapsUpgradeSetup taps;
    Setups::GlobalConfig global;
    City::CityTemplates templates;
    Setups::BuildConfig build;
    GameUpgradesMap::UpgradesMapSetup upgrades;

    static Configs Load()
    {
        return {Setups::KingdomConfigs::Load(),
                Setups::PlayerAttackSetup::Load(),
                Setups::TapsUpgradeSetup::Load(),
                Setups::GlobalConfig::Load(),
                City::CityTemplates::Load(),
                Setups::BuildConfig::Load(),
                GameUpgradesMap::UpgradesMapSetup::Load()};
    }
};

/// A house's damage box in city coordinates, as the city template builds it.
struct HouseBox
{
    double cx = 0, cy = 0, hx = 0, hy = 0;
};

inline std::map<HOUSES, HouseBox> Boxes(const City::CityTemplates::CityDef& def)
{
    std::map<HOUSES, HouseBox> boxes;
    for (const auto& house : def.houses)
    {
        Engine::Vector2 art{1.28f, 1.28f};
        if (const auto* info = Engine::SpriteCatalogue::Instance().Find(house.sprite))
            art = info->worldSize();
        // The body box sits above the art's bottom-centre pivot (see CityTemplates' house builder).
        const double sx = house.size.x, sy = house.size.y;
        boxes[house.house] = {house.position.x, house.position.y + art.y * 0.45 * sy, art.x * 0.8 * sx / 2.0,
                              art.y * 0.85 * sy / 2.0};
    }
    return boxes;
}

inline bool Reaches(const HouseBox& from, const HouseBox& to, double rx, double ry)
{
    // Scaling the axes by the half-axes turns the ellipse into a unit circle and keeps the box axis-aligned.
    const double dx = std::max(0.0, std::abs(to.cx - from.cx) - to.hx) / rx;
    const double dy = std::max(0.0, std::abs(to.cy - from.cy) - to.hy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

inline bool Damageable(const Assets::Scripts::Entities::Building& building)
{
    return building.GetHP() > 0 &&
           (building.GetAddress() != HOUSES::MAIN_HOME || CitiesUtils::IsActiveMainHouseForDMG());
}

struct AttackResult
{
    int64_t taps = 0;
    double money = 0;
    int firstWaveHouses = 0;
    int dreams = 0;
};

/// Where a tap may land: on a living house, or (a skilled player) also halfway between two living houses.
inline std::vector<HouseBox> Aims(const std::map<HOUSES, HouseBox>& boxes, bool betweenHouses)
{
    std::vector<HouseBox> aims;
    const auto& buildings = CitiesUtils::GetBuildings();
    for (size_t i = 0; i < buildings.size(); ++i)
    {
        if (buildings[i]->GetHP() <= 0)
            continue;
        const HouseBox& a = boxes.at(buildings[i]->GetAddress());
        aims.push_back(a);
        for (size_t j = i + 1; betweenHouses && j < buildings.size(); ++j)
            if (buildings[j]->GetHP() > 0)
            {
                const HouseBox& b = boxes.at(buildings[j]->GetAddress());
                aims.push_back({(a.cx + b.cx) / 2.0, (a.cy + b.cy) / 2.0, 0.0, 0.0});
            }
    }
    return aims;
}

/// A floating dream (from the third fallen city on): the first 7.5 s into the attack, then at the next 15 s
/// tick after the last one broke. The player breaks it at once, with one tap per stage (the largest dream, 4),
/// over the living house with the most HP left; while those taps last its aura heals every living house within
/// its radius of that house by its share of full HP every heal period, and the break takes a tenth of the
/// house's full HP. The healers of the white van do not come into it: they leave the van only once the main
/// house has fallen, which ends the attack.
inline void FloatDream(const std::map<HOUSES, HouseBox>& boxes, const Setups::GlobalConfig& config,
                       AttackResult& result)
{
    constexpr int Stages = 4;
    std::shared_ptr<Assets::Scripts::Entities::Building> over;
    for (const auto& building : CitiesUtils::GetBuildings())
        if (building->GetHP() > 0 && (!over || building->GetHP() > over->GetHP()))
            over = building;
    if (!over)
        return;
    result.taps += Stages;
    ++result.dreams;
    const HouseBox& at = boxes.at(over->GetAddress());
    const int ticks = static_cast<int>(std::floor(Stages / TapsPerSecond / config.healRate));
    for (int tick = 0; tick < ticks; ++tick)
        for (const auto& building : CitiesUtils::GetBuildings())
        {
            const HouseBox& box = boxes.at(building->GetAddress());
            if (building->GetHP() > 0 && std::hypot(box.cx - at.cx, box.cy - at.cy) <= config.healRadius)
                building->SetHP(std::min(building->GetMaxHP(),
                                         building->GetHP() + building->GetMaxHP() * config.healValueMultiplier));
        }
    CitiesUtils::DecreaseBuildingsHP(over->GetAddress(), over->GetMaxHP() * config.damagePercents);
}

/// Taps the current roster down with waves of `damage`, from full HP; with `dreams`, breaking the dreams that
/// float meanwhile.
inline AttackResult Attack(const std::map<HOUSES, HouseBox>& boxes, double damage, double rx, double ry,
                           bool betweenHouses = false, bool dreams = false)
{
    for (const auto& building : CitiesUtils::GetBuildings())
        building->Initialize(0.0);
    AttackResult result;
    const auto& buildings = CitiesUtils::GetBuildings();
    const auto& config = Setups::GlobalConfig::Current();
    double nextDream = config.spawnDreamCooldown * 0.5;
    while (!CitiesUtils::IsMainHouseDestroyed() && result.taps < TapLimit)
    {
        if (dreams && static_cast<double>(result.taps) / TapsPerSecond >= nextDream)
        {
            FloatDream(boxes, config, result);
            const double now = static_cast<double>(result.taps) / TapsPerSecond;
            while (nextDream <= now)
                nextDream += config.spawnDreamCooldown;
            if (CitiesUtils::IsMainHouseDestroyed())
                break;
        }
        std::vector<HOUSES> best;
        for (const HouseBox& aim : Aims(boxes, betweenHouses))
        {
            std::vector<HOUSES> reached;
            for (const auto& target : buildings)
                if (Damageable(*target) && Reaches(aim, boxes.at(target->GetAddress()), rx, ry))
                    reached.push_back(target->GetAddress());
            if (reached.size() > best.size())
                best = std::move(reached);
        }
        if (best.empty())
            break;
        if (result.taps == 0)
            result.firstWaveHouses = static_cast<int>(best.size());
        ++result.taps;
        for (HOUSES address : best)
        {
            const auto building = CitiesUtils::GetHouse(address);
            const bool wasAlive = building->GetHP() > 0;
            CitiesUtils::DecreaseBuildingsHP(address, damage);
            result.money += GameBalance::GetDMGToMoney(static_cast<float>(damage / building->GetMaxHP()));
            if (wasAlive && building->GetHP() <= 0)
                result.money += GameBalance::GetAdditionalMoneyForDestroyingCity();
        }
    }
    return result;
}

/// The level-complete reward of a first win in `seconds`: base, star bonuses, speed prize.
inline double CompletionReward(const Setups::GlobalConfig& config, double seconds)
{
    const double cityMoney = GameBalance::GetMoneyForDestroyingCity();
    const auto whole = static_cast<int64_t>(std::ceil(seconds));
    const int stars = GameBalance::GetCountStarsForDestroyingCity(whole);
    double reward = std::ceil(cityMoney);
    const double starShares[] = {0.15, 0.35, 0.5};
    for (int star = 0; star < stars; ++star)
        reward += std::ceil(cityMoney * 0.1 * starShares[star]);
    if (whole < config.secondsForPrize)
        reward += std::ceil(cityMoney * 0.25);
    return reward;
}

/// One city of the table, in play order.
struct CityRow
{
    Setups::CityConfig config;
    bool hasTemplate = false;
    int houses = 0;
    double totalHp = 0, houseHp = 0, moneyPerHit = 0;
    AttackResult plain, skilled, typical, life;
    int32_t typicalLevel = 1;
    double typicalDamage = 0, typicalSeconds = 0, typicalEarned = 0;
    /// Everything earned up to and including this city.
    double earnedSoFar = 0;
};

/// Plays the first `count` cities of the map in play order on the state over `store` (the caller keeps a game
/// state on it). Points the game's balance formulas at `configs` for the time of the call.
class Economy
{
public:
    Economy(const Configs& configs, GameTests::MemoryDataService& store) : _configs(configs), _store(store)
    {
        GameBalance::SetKingdomConfigs(&_configs.kingdoms);
        GameBalance::SetPlayerAttackSetup(&_configs.attack);
        GameBalance::SetTapsUpgradeSetup(&_configs.taps);
        GameBalance::SetGlobalConfig(&_configs.global);
        Utils::GlobalMapUtils::SetKingdomConfigs(&_configs.kingdoms);
        SetTapLevel(1);
    }
    ~Economy()
    {
        GameBalance::SetKingdomConfigs(nullptr);
        GameBalance::SetPlayerAttackSetup(nullptr);
        GameBalance::SetTapsUpgradeSetup(nullptr);
        GameBalance::SetGlobalConfig(nullptr);
        Utils::GlobalMapUtils::SetKingdomConfigs(nullptr);
    }
    Economy(const Economy&) = delete;
    Economy& operator=(const Economy&) = delete;

    /// Wave reach in world units at tap level 1.
    double ReachX() const { return GameBalance::GetTouchMaxRadius() * WaveStretchX * WorldUnitsPerRadius; }
    double ReachY() const { return GameBalance::GetTouchMaxRadius() * WorldUnitsPerRadius; }

    /// The stored tap level, read afresh (the cached one is forgotten).
    void SetTapLevel(int32_t level)
    {
        Setups::TapsUpgradeSetup::Own() = {};
        _store.SetLong(Setups::TapsUpgradeSetup::CurrentTapsLevelPrefix, level);
    }

    std::vector<CityRow> PlayCities(size_t count)
    {
        SetTapLevel(1);
        const double rx = ReachX(), ry = ReachY();
        const auto cities = _configs.kingdoms.GetAllCities();
        std::vector<CityRow> rows;
        double earned = 0, spentOnTaps = 0;
        int32_t typicalLevel = 1;
        for (size_t level = 0; level < std::min(count, cities.size()); ++level)
        {
            CityRow row;
            row.config = cities[level];
            Utils::GlobalMapUtils::SetCurrentLevelGlobalId(static_cast<int32_t>(level));
            const GlobalMap::GlobalMapCity city(row.config);
            CitiesUtils::InitializeCity(city);
            const auto* def = _configs.templates.Find(row.config.RelatedCity);
            if (!def)
            {
                row.earnedSoFar = earned;
                rows.push_back(row);
                continue;
            }
            row.hasTemplate = true;
            const auto boxes = Boxes(*def);
            row.houses = CitiesUtils::GetCountBuildingsOnCity();
            for (const auto& building : CitiesUtils::GetBuildings())
            {
                row.totalHp += building->GetMaxHP();
                if (building->GetAddress() != HOUSES::MAIN_HOME)
                    row.houseHp = building->GetMaxHP();
            }

            SetTapLevel(1);
            const double baseDamage = GameBalance::GetTouchDamage();
            row.moneyPerHit = GameBalance::GetDMGToMoney(static_cast<float>(baseDamage / row.houseHp));
            row.plain = Attack(boxes, baseDamage, rx, ry);
            row.skilled = Attack(boxes, baseDamage, rx, ry, true);

            while (true)
            {
                SetTapLevel(typicalLevel);
                const double price = _configs.taps.UpgradePrice();
                if (spentOnTaps + price > earned * TapsShareOfEarnings)
                    break;
                spentOnTaps += price;
                ++typicalLevel;
            }
            SetTapLevel(typicalLevel);
            row.typicalLevel = typicalLevel;
            row.typicalDamage = GameBalance::GetTouchDamage();
            row.typical = Attack(boxes, row.typicalDamage, rx, ry);
            row.typicalSeconds = static_cast<double>(row.typical.taps) / TapsPerSecond;
            row.typicalEarned = row.typical.money + CompletionReward(_configs.global, row.typicalSeconds);
            // Dreams float from the third fallen city on (every earlier city of the table counts as fallen).
            row.life = Attack(boxes, row.typicalDamage, rx, ry, false, level >= 3);
            earned += row.typicalEarned;
            row.earnedSoFar = earned;
            rows.push_back(row);
        }
        return rows;
    }

private:
    const Configs& _configs;
    GameTests::MemoryDataService& _store;
};

/// One affordability check: what it asks, whether the shipped data meets it, and the figures behind it.
struct Check
{
    std::string name;
    bool met = false;
    std::string detail;
};

/// The first level's money price of that building, or nothing when it has no level or is paid otherwise.
inline std::optional<double> FirstLevelMoney(const Setups::BuildConfig& build, BuildingName name)
{
    if (build._buildings.empty())
        return std::nullopt;
    const auto& record = build._buildings[static_cast<size_t>(build.GetNumberBuilding(name))];
    if (record.BuildingName != name || record._buildingLevels.empty() ||
        record._buildingLevels.front().CurrentBuyCurrency != SkipCurrency::Money)
        return std::nullopt;
    return record._buildingLevels.front().Price;
}

/// The road on the board to the first skill: the main track's upgrades up to the first that opens a skill
/// track, then that track's first upgrade; nothing when the board has no such road or asks for another currency.
inline std::optional<double> FirstSkillRoadMoney(const GameUpgradesMap::UpgradesMapSetup& board, double* firstMain)
{
    using GameUpgradesMap::TrackType;
    const GameUpgradesMap::Track* main = nullptr;
    for (const auto& track : board.Tracks())
        if (track.Type() == TrackType::MAIN)
            main = &track;
    if (!main || main->Upgrades().empty())
        return std::nullopt;
    double road = 0;
    for (const auto& upgrade : main->Upgrades())
    {
        if (upgrade.Currency() != Utils::ResourceType::MONEY)
            return std::nullopt;
        if (firstMain && &upgrade == &main->Upgrades().front())
            *firstMain = upgrade.Price();
        road += upgrade.Price();
        const TrackType opened = upgrade.OpenedTrack();
        if (opened == TrackType::MAIN || opened == TrackType::NONE)
            continue;
        for (const auto& track : board.Tracks())
            if (track.Type() == opened && !track.Upgrades().empty())
            {
                const auto& opener = track.Upgrades().front();
                if (opener.Currency() != Utils::ResourceType::MONEY)
                    return std::nullopt;
                return road + opener.Price();
            }
        return std::nullopt;
    }
    return std::nullopt;
}

/// The cities of kingdom 0 before its boss opens: the index (in play order) of its last ordinary city.
inline std::optional<size_t> LastCityBeforeFirstBoss(const std::vector<CityRow>& rows)
{
    std::optional<size_t> last;
    for (size_t i = 0; i < rows.size() && rows[i].config.ParentKindgomId == 0; ++i)
        if (!rows[i].config.IsBossLevel)
            last = i;
    return last;
}

inline std::string Money(double value) { return std::to_string(static_cast<long long>(std::llround(value))); }

/// The home base's and the board's early prices against the savings of the model's typical player.
inline std::vector<Check> CheckAffordability(const Configs& configs, const std::vector<CityRow>& rows)
{
    std::vector<Check> checks;
    auto savingsAfter = [&](size_t index) { return rows[index].earnedSoFar * (1.0 - TapsShareOfEarnings); };
    const auto generator = FirstLevelMoney(configs.build, BuildingName::Base);
    const auto laboratory = FirstLevelMoney(configs.build, BuildingName::BuildingSkillBranches);
    const auto hall = FirstLevelMoney(configs.build, BuildingName::BuildingHallofFame);

    Check skill{"the first main upgrade and the first skill soon after the laboratory", false, ""};
    double firstMain = 0;
    const auto road = FirstSkillRoadMoney(configs.upgrades, &firstMain);
    if (!generator || !laboratory || !road)
        skill.detail = "the generator's and the laboratory's first levels and the board's road to the first skill "
                       "must be priced in money";
    else
    {
        std::optional<size_t> built;
        for (size_t i = 0; i < rows.size() && !built; ++i)
            if (savingsAfter(i) >= *generator + *laboratory)
                built = i;
        if (!built)
            skill.detail = "the laboratory (" + Money(*generator + *laboratory) +
                           " with the generator) is never affordable in the table";
        else
        {
            const size_t by = std::min(*built + SoonCities, rows.size() - 1);
            const double needed = *generator + *laboratory + *road;
            skill.met = savingsAfter(by) >= needed;
            skill.detail = "laboratory affordable after city #" + std::to_string(*built + 1) + "; first main upgrade " +
                           Money(firstMain) + ", road to the first skill " + Money(*road) + "; savings after city #" +
                           std::to_string(by + 1) + " " + Money(savingsAfter(by)) + " of " + Money(needed) + " needed";
        }
    }
    checks.push_back(skill);

    Check boss{"the hall of fame's first level by the time kingdom 0's boss opens", false, ""};
    const auto lastBefore = LastCityBeforeFirstBoss(rows);
    if (!generator || !hall)
        boss.detail = "the generator's and the hall of fame's first levels must be priced in money";
    else if (!lastBefore)
        boss.detail = "kingdom 0 has no ordinary city in the table";
    else
    {
        const double needed = *generator + *hall;
        boss.met = savingsAfter(*lastBefore) >= needed;
        boss.detail = "savings after city #" + std::to_string(*lastBefore + 1) + " " +
                      Money(savingsAfter(*lastBefore)) + " of " + Money(needed) + " needed (generator and hall)";
    }
    checks.push_back(boss);
    return checks;
}
} // namespace BalanceModel
