// The shipped prices of the home base and the upgrades board against the balance tool's earnings: the first skill
// is within reach soon after the laboratory, the hall of fame before kingdom 0's boss opens; and the checks refuse
// prices that break either.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "../../../../bench/BalanceModel.h"
#include "../../support/TestGameState.h"
#include "TestSupport.h"

namespace
{
using BalanceModel::Check;
using BalanceModel::Configs;

class ShippedEconomyTest : public TestSupport::HeadlessAppTest
{
protected:
    /// Enough cities for the laboratory, the road to the first skill and kingdom 0's boss.
    static constexpr size_t Cities = 12;

    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        state.emplace(store);
    }
    void TearDown() override
    {
        state.reset();
        HeadlessAppTest::TearDown();
    }
    std::vector<Check> Checks(const Configs& configs)
    {
        BalanceModel::Economy economy(configs, store);
        return BalanceModel::CheckAffordability(configs, economy.PlayCities(Cities));
    }

    GameTests::MemoryDataService store;
    std::optional<GameTests::TestGameState> state;
};

TEST_F(ShippedEconomyTest, TheFirstSkillAndTheHallOfFameAreAffordableInTime)
{
    const Configs configs = Configs::Load();
    const auto checks = Checks(configs);
    ASSERT_EQ(checks.size(), 2u);
    for (const Check& check : checks)
        EXPECT_TRUE(check.met) << check.name << ": " << check.detail;
}

TEST_F(ShippedEconomyTest, PricesBeyondTheEarningsFailTheirCheck)
{
    struct Case
    {
        const char* name;
        std::function<void(Configs&)> breakIt;
        size_t failing;
    };
    auto buildingPrice = [](Configs& c, BuildingName name, int32_t price) {
        c.build._buildings[static_cast<size_t>(c.build.GetNumberBuilding(name))]._buildingLevels.front().Price = price;
    };
    // The board's prices are changed in a copy of its asset, as a designer would.
    auto boardPrice = [this](Configs& c, const std::function<bool(const std::string&)>& onTrack) {
        std::ifstream in(std::filesystem::path(NIGHTHAUNT_SOURCE_DIR) / "assets" /
                         GameUpgradesMap::UpgradesMapSetup::AssetPath);
        nlohmann::json json = nlohmann::json::parse(in);
        for (auto& track : json["_tracks"])
            if (onTrack(track["_trackType"].get<std::string>()))
                track["_upgrades"][0]["_price"] = 1e7;
        const auto file = _dir.path() / "UpgradesMapSetup.json";
        std::ofstream(file) << json.dump();
        c.upgrades = {};
        ASSERT_TRUE(c.upgrades.LoadAssetFile(file));
    };
    const Case cases[] = {
        {"a dear skill opener",
         [&](Configs& c) { boardPrice(c, [](const std::string& type) { return type.rfind("SKILL_", 0) == 0; }); }, 0},
        {"a dear first main upgrade",
         [&](Configs& c) { boardPrice(c, [](const std::string& type) { return type == "MAIN"; }); }, 0},
        {"a dear laboratory", [&](Configs& c) { buildingPrice(c, BuildingName::BuildingSkillBranches, 10'000'000); },
         0},
        {"a dear hall of fame", [&](Configs& c) { buildingPrice(c, BuildingName::BuildingHallofFame, 10'000'000); }, 1},
        {"a hall of fame paid in dreams",
         [](Configs& c) {
             auto& build =
                 c.build._buildings[static_cast<size_t>(c.build.GetNumberBuilding(BuildingName::BuildingHallofFame))];
             build._buildingLevels.front().CurrentBuyCurrency = SkipCurrency::Dreams;
         },
         1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Configs configs = Configs::Load();
        c.breakIt(configs);
        const auto checks = Checks(configs);
        ASSERT_EQ(checks.size(), 2u);
        EXPECT_FALSE(checks[c.failing].met) << checks[c.failing].detail;
        EXPECT_TRUE(checks[1 - c.failing].met) << checks[1 - c.failing].detail;
    }
}
} // namespace
