// Balance table of the shipped world map: for the first cities in play order, the houses, their hit points, the
// money a tap pays and how long taps alone take to bring the city down, with no upgrades and with the tap level
// a typical player has reached by then. Everything is read through the game's own loaders and formulas
// (KingdomConfigs, PlayerAttackSetup, TapsUpgradeSetup, GlobalConfig, the city templates, CitiesUtils rosters and
// damage rules, GameBalance money); only the player is modelled here.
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
//   (the other half goes to skills and equipment). Earnings per city: hit and kill money of the attack at the
//   typical level, then the level-complete reward (the city's money, first-time star bonuses, the speed prize);
//   no rewarded videos.
//
// Usage: BalanceTool [assets folder]   (default: the repository's assets/)
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../tests/game/support/MemoryDataService.h"
#include "Engine/Application.h"
#include "Engine/ConfigLoader.h"
#include "Engine/Enum.h"
#include "Engine/SpriteCatalogue.h"
#include "Scripts/Character/TouchAttackTemplates.h"
#include "Scripts/City/CityTemplates.h"
#include "Scripts/Core/GameState.h"
#include "Scripts/Entities/Building.h"
#include "Scripts/GameBalance.h"
#include "Scripts/GlobalMap/GlobalMapCity.h"
#include "Scripts/Setups/GlobalConfig.h"
#include "Scripts/Setups/KingdomConfigs.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/CitiesUtils.h"
#include "Scripts/Utils/GlobalMapUtils.h"

namespace
{
using Utils::CitiesUtils;

constexpr size_t CitiesShown = 24;
constexpr double TapsPerSecond = 6.0;
constexpr double WorldUnitsPerRadius = Character::TouchAttackTemplates::WaveBaseRadius;
constexpr double WaveStretchX = 1.75;
constexpr double TapsShareOfEarnings = 0.5;
constexpr int64_t TapLimit = 1'000'000;

/// A house's damage box in city coordinates, as the city template builds it.
struct HouseBox
{
    double cx = 0, cy = 0, hx = 0, hy = 0;
};

std::map<HOUSES, HouseBox> Boxes(const City::CityTemplates::CityDef& def)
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

bool Reaches(const HouseBox& from, const HouseBox& to, double rx, double ry)
{
    // Scaling the axes by the half-axes turns the ellipse into a unit circle and keeps the box axis-aligned.
    const double dx = std::max(0.0, std::abs(to.cx - from.cx) - to.hx) / rx;
    const double dy = std::max(0.0, std::abs(to.cy - from.cy) - to.hy) / ry;
    return dx * dx + dy * dy <= 1.0;
}

bool Damageable(const Assets::Scripts::Entities::Building& building)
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
std::vector<HouseBox> Aims(const std::map<HOUSES, HouseBox>& boxes, bool betweenHouses)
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
void FloatDream(const std::map<HOUSES, HouseBox>& boxes, const Setups::GlobalConfig& config, AttackResult& result)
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
AttackResult Attack(const std::map<HOUSES, HouseBox>& boxes, double damage, double rx, double ry,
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
double CompletionReward(const Setups::GlobalConfig& config, double seconds)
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

GameTests::MemoryDataService g_store;

/// The stored tap level, read afresh (the cached one is forgotten).
void SetTapLevel(int32_t level)
{
    Setups::TapsUpgradeSetup::Own() = {};
    g_store.SetLong(Setups::TapsUpgradeSetup::CurrentTapsLevelPrefix, level);
}

std::string Seconds(double seconds)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.0f%s", seconds,
                  seconds > static_cast<double>(CitiesUtils::MAXSeconds) ? "!" : "");
    return text;
}

int Run(const std::filesystem::path& assets)
{
    Engine::ApplicationConfig appConfig;
    appConfig.headless = true;
    appConfig.assetsDir = assets;
    appConfig.echoLog = false;
    Engine::Application app(appConfig);

    const auto kingdoms = Setups::KingdomConfigs::Load();
    const auto attack = Setups::PlayerAttackSetup::Load();
    const auto taps = Setups::TapsUpgradeSetup::Load();
    const auto global = Setups::GlobalConfig::Load();
    const auto templates = City::CityTemplates::Load();
    Core::GameState state{g_store};
    GameBalance::SetKingdomConfigs(&kingdoms);
    GameBalance::SetPlayerAttackSetup(&attack);
    GameBalance::SetTapsUpgradeSetup(&taps);
    GameBalance::SetGlobalConfig(&global);
    Utils::GlobalMapUtils::SetKingdomConfigs(&kingdoms);
    SetTapLevel(1);
    const double radius = GameBalance::GetTouchMaxRadius();
    const double rx = radius * WaveStretchX * WorldUnitsPerRadius, ry = radius * WorldUnitsPerRadius;
    std::printf("Wave radius %.1f (reach %.2f x %.2f world units), %.0f taps/s, night %lld s; tap damage %.0f at "
                "level 1, +%.0f a level; upgrade price %.0f + %.0f x level\n",
                radius, rx, ry, TapsPerSecond, static_cast<long long>(CitiesUtils::MAXSeconds),
                GameBalance::GetTouchDamage(), static_cast<double>(taps._damageGrowthStep), taps._initialPrice,
                taps._priceGrowth);
    std::printf("%-4s %-4s %-9s %6s %4s %9s %8s %9s | %6s %6s %6s | %4s %6s %6s %6s %8s | %6s %3s\n", "kgd", "city",
                "layout", "houses", "hit", "total HP", "house HP", "money/hit", "taps", "s", "s*", "lvl", "dmg", "taps",
                "s", "earned", "s+d", "drm");

    const auto cities = kingdoms.GetAllCities();
    double earned = 0, spentOnTaps = 0;
    int32_t typicalLevel = 1;
    for (size_t level = 0; level < std::min(CitiesShown, cities.size()); ++level)
    {
        const auto& config = cities[level];
        Utils::GlobalMapUtils::SetCurrentLevelGlobalId(static_cast<int32_t>(level));
        const GlobalMap::GlobalMapCity city(config);
        CitiesUtils::InitializeCity(city);
        const auto* def = templates.Find(config.RelatedCity);
        if (!def)
        {
            std::printf("%-4d %-4d %-9s has no city template\n", config.ParentKindgomId, config.Id,
                        Engine::EnumName(config.RelatedCity).c_str());
            continue;
        }
        const auto boxes = Boxes(*def);

        double totalHp = 0, houseHp = 0;
        for (const auto& building : CitiesUtils::GetBuildings())
        {
            totalHp += building->GetMaxHP();
            if (building->GetAddress() != HOUSES::MAIN_HOME)
                houseHp = building->GetMaxHP();
        }

        SetTapLevel(1);
        const double baseDamage = GameBalance::GetTouchDamage();
        const double moneyPerHit = GameBalance::GetDMGToMoney(static_cast<float>(baseDamage / houseHp));
        const AttackResult plain = Attack(boxes, baseDamage, rx, ry);
        const AttackResult skilled = Attack(boxes, baseDamage, rx, ry, true);

        while (true)
        {
            SetTapLevel(typicalLevel);
            const double price = taps.UpgradePrice();
            if (spentOnTaps + price > earned * TapsShareOfEarnings)
                break;
            spentOnTaps += price;
            ++typicalLevel;
        }
        SetTapLevel(typicalLevel);
        const double typicalDamage = GameBalance::GetTouchDamage();
        const AttackResult typical = Attack(boxes, typicalDamage, rx, ry);
        const double typicalSeconds = static_cast<double>(typical.taps) / TapsPerSecond;
        const double typicalEarned = typical.money + CompletionReward(global, typicalSeconds);
        // Dreams float from the third fallen city on (every earlier city of the table counts as fallen).
        const AttackResult life = Attack(boxes, typicalDamage, rx, ry, false, level >= 3);
        earned += typicalEarned;

        const double plainSeconds = static_cast<double>(plain.taps) / TapsPerSecond;
        std::printf("%-4d %-4d %-9s %6d %4d %9.0f %8.0f %9.2f | %6lld %6s %6s | %4d %6.0f %6lld %6s %8.0f | %6s %3d\n",
                    config.ParentKindgomId, config.Id, Engine::EnumName(config.RelatedCity).c_str(),
                    CitiesUtils::GetCountBuildingsOnCity(), plain.firstWaveHouses, totalHp, houseHp, moneyPerHit,
                    static_cast<long long>(plain.taps), Seconds(plainSeconds).c_str(),
                    Seconds(static_cast<double>(skilled.taps) / TapsPerSecond).c_str(), typicalLevel, typicalDamage,
                    static_cast<long long>(typical.taps), Seconds(typicalSeconds).c_str(), typicalEarned,
                    Seconds(static_cast<double>(life.taps) / TapsPerSecond).c_str(), life.dreams);
    }
    std::printf(
        "hit: houses the first wave reaches; house HP: one ordinary house; money/hit: one wave on one "
        "ordinary house at tap level 1; s*: no upgrades, also tapping between houses; lvl: typical tap level; "
        "earned: hit, kill and level-complete money at that level; s+d, drm: that attack with the dreams that float "
        "meanwhile broken at once, and their count; !: longer than one night\n");
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    const std::filesystem::path assets =
        argc > 1 ? std::filesystem::path(argv[1]) : std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets";
    try
    {
        return Run(assets);
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "BalanceTool: %s\n", e.what());
        return 1;
    }
}
