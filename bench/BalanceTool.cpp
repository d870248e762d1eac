// Balance table of the shipped world map: for the first cities in play order, the houses, their hit points, the
// money a tap pays and how long taps alone take to bring the city down, with no upgrades and with the tap level
// a typical player has reached by then; then the affordability checks of the home base and the upgrades board.
// The model is BalanceModel.h's, stated there. The exit code is 1 when a check fails.
//
// Usage: BalanceTool [assets folder]   (default: the repository's assets/)
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "BalanceModel.h"
#include "Engine/Application.h"
#include "Scripts/Core/GameState.h"

namespace
{
using BalanceModel::CityRow;
using Utils::CitiesUtils;

constexpr size_t CitiesShown = 24;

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

    const auto configs = BalanceModel::Configs::Load();
    GameTests::MemoryDataService store;
    Core::GameState state{store};
    BalanceModel::Economy economy(configs, store);
    const auto& taps = configs.taps;
    std::printf("Wave radius %.1f (reach %.2f x %.2f world units), %.0f taps/s, night %lld s; tap damage %.0f at "
                "level 1, +%.0f a level; upgrade price %.0f + %.0f x level\n",
                GameBalance::GetTouchMaxRadius(), economy.ReachX(), economy.ReachY(), BalanceModel::TapsPerSecond,
                static_cast<long long>(CitiesUtils::MAXSeconds), GameBalance::GetTouchDamage(),
                static_cast<double>(taps._damageGrowthStep), taps._initialPrice, taps._priceGrowth);
    std::printf("%-4s %-4s %-9s %6s %4s %9s %8s %9s | %6s %6s %6s | %4s %6s %6s %6s %8s | %6s %3s\n", "kgd", "city",
                "layout", "houses", "hit", "total HP", "house HP", "money/hit", "taps", "s", "s*", "lvl", "dmg", "taps",
                "s", "earned", "s+d", "drm");

    const std::vector<CityRow> rows = economy.PlayCities(CitiesShown);
    for (const CityRow& row : rows)
    {
        const auto& config = row.config;
        if (!row.hasTemplate)
        {
            std::printf("%-4d %-4d %-9s has no city template\n", config.ParentKindgomId, config.Id,
                        Engine::EnumName(config.RelatedCity).c_str());
            continue;
        }
        const double plainSeconds = static_cast<double>(row.plain.taps) / BalanceModel::TapsPerSecond;
        std::printf("%-4d %-4d %-9s %6d %4d %9.0f %8.0f %9.2f | %6lld %6s %6s | %4d %6.0f %6lld %6s %8.0f | %6s %3d\n",
                    config.ParentKindgomId, config.Id, Engine::EnumName(config.RelatedCity).c_str(), row.houses,
                    row.plain.firstWaveHouses, row.totalHp, row.houseHp, row.moneyPerHit,
                    static_cast<long long>(row.plain.taps), Seconds(plainSeconds).c_str(),
                    Seconds(static_cast<double>(row.skilled.taps) / BalanceModel::TapsPerSecond).c_str(),
                    row.typicalLevel, row.typicalDamage, static_cast<long long>(row.typical.taps),
                    Seconds(row.typicalSeconds).c_str(), row.typicalEarned,
                    Seconds(static_cast<double>(row.life.taps) / BalanceModel::TapsPerSecond).c_str(), row.life.dreams);
    }
    std::printf(
        "hit: houses the first wave reaches; house HP: one ordinary house; money/hit: one wave on one "
        "ordinary house at tap level 1; s*: no upgrades, also tapping between houses; lvl: typical tap level; "
        "earned: hit, kill and level-complete money at that level; s+d, drm: that attack with the dreams that float "
        "meanwhile broken at once, and their count; !: longer than one night\n\n");

    int failed = 0;
    for (const BalanceModel::Check& check : BalanceModel::CheckAffordability(configs, rows))
    {
        std::printf("%s: %s (%s)\n", check.met ? "ok  " : "FAIL", check.name.c_str(), check.detail.c_str());
        failed += check.met ? 0 : 1;
    }
    return failed == 0 ? 0 : 1;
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
