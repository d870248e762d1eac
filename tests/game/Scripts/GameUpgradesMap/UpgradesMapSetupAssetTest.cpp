// The shipped upgrades board: its invariants, a purchase road from a fresh store, and damaged files refused with
// the file, the track and the upgrade named.
#include <cmath>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Engine/ConfigLoader.h"
#include "Engine/SpriteCatalogue.h"
#include "MemoryDataService.h"
#include "Scripts/Core/GameStatics.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/StatsUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

using namespace GameUpgradesMap;

namespace
{
// Each test runs between two resets of the game statics. The reset in SetUp follows the base
// set-up and the one in TearDown precedes the base tear-down, so state left by one test does not
// reach the next.
class UpgradesMapSetupAssetTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        Core::ResetGameStatics();
    }
    void TearDown() override
    {
        Core::ResetGameStatics();
        HeadlessAppTest::TearDown();
    }
    // Parses the asset from the source tree anew on each call, so a caller may change its copy
    // freely. A file that cannot be opened gives an empty stream, on which parse throws.
    static nlohmann::json Shipped()
    {
        std::ifstream in(std::string(NIGHTHAUNT_SOURCE_DIR) + "/assets/config/UpgradesMapSetup.json");
        return nlohmann::json::parse(in);
    }
    // The stream is a temporary, destroyed at the end of its statement, so the text is flushed and
    // closed before the path is returned. Each call overwrites the same file, and its name matters
    // because the damaged-file test looks for it in the error text.
    std::filesystem::path Write(const nlohmann::json& json)
    {
        std::filesystem::path file = _dir / "UpgradesMapSetup.json";
        std::ofstream(file) << json.dump();
        return file;
    }
    // Must stay declared ahead of state, which is constructed from it and, members being destroyed
    // in reverse order, goes first.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
};
} // namespace

TEST_F(UpgradesMapSetupAssetTest, TheShippedBoardKeepsItsInvariants)
{
    UpgradesMapSetup map = UpgradesMapSetup::Load();
    ASSERT_TRUE(map.loadedFromFile());
    // Runs before the loop over the tracks, which looks each perk up in PerksData.
    Utils::PerkUtils::Initialize();

    const Track* main = map.FindTrack(TrackType::MAIN);
    ASSERT_NE(main, nullptr);
    EXPECT_GE(main->Upgrades().size(), 12u);
    EXPECT_LE(main->Upgrades().size(), 16u);
    std::set<PerkType> mainPerks;
    std::set<TrackType> openedByMain;
    for (const auto& upgrade : main->Upgrades())
    {
        mainPerks.insert(upgrade.GetPerkPair().PerkType);
        openedByMain.insert(upgrade.OpenedTrack());
    }
    using P = PerkType;
    // Tests presence only: further perks on the main track are allowed, and a missing one is
    // reported by name.
    for (P asked :
         {P::increasing_dmg_simple, P::increasingAOETap_percent, P::increasing_attack_speed, P::critical_damage_chance,
          P::additional_fireballs_count, P::additional_target_chance, P::increasing_ricochet_fireball,
          P::tap_echo_chance, P::tap_bonus_money_chance, P::increasing_money_percent, P::decreasing_cooldown_percents})
        EXPECT_TRUE(mainPerks.count(asked)) << Engine::EnumName(asked);
    for (TrackType opened :
         {TrackType::SKILL_SPOOKY, TrackType::SKILL_FOG, TrackType::SKILL_HAND, TrackType::WHITE_MEMBERS})
        EXPECT_TRUE(openedByMain.count(opened)) << Engine::EnumName(opened);

    for (TrackType skill : {TrackType::SKILL_SPOOKY, TrackType::SKILL_FOG, TrackType::SKILL_HAND})
    {
        const Track* track = map.FindTrack(skill);
        ASSERT_NE(track, nullptr);
        ASSERT_GE(track->Upgrades().size(), 4u);
        // The opener has to be the first upgrade of a skill track. The purchase test relies on
        // this when it buys only front() to acquire a skill.
        EXPECT_EQ(track->Upgrades().front().GetPerkPair().PerkType, P::skill_opened) << Engine::EnumName(skill);
        int levelUps = 0;
        // The comparison adds 0 or 1, so a track with no level-up or with two of them fails.
        for (const auto& upgrade : track->Upgrades())
            levelUps += upgrade.GetPerkPair().PerkType == P::skill_level_up;
        EXPECT_EQ(levelUps, 1) << Engine::EnumName(skill);
    }
    std::set<PerkType> white;
    for (const auto& upgrade : map.FindTrack(TrackType::WHITE_MEMBERS)->Upgrades())
        white.insert(upgrade.GetPerkPair().PerkType);
    // Compares whole sets, so a perk of another kind fails as surely as a missing one, while
    // several upgrades with the same perk are fine.
    EXPECT_EQ(white, (std::set<PerkType>{P::decrease_white_members_count_percent,
                                         P::decrease_white_members_speed_percent, P::open_white_members_barrier}));

    for (const auto& track : map.Tracks())
    {
        // Starts again at zero for each track, so prices are compared only within a track and the
        // first money price must be above zero. Upgrades in other currencies are skipped: money
        // 100, stars 5, money 200 would pass, but money 100 twice would not, as the rise must be
        // strict.
        double lastMoney = 0.0;
        for (const auto& upgrade : track.Upgrades())
        {
            const P perk = upgrade.GetPerkPair().PerkType;
            EXPECT_FALSE(map.GetPerkIcon(perk).empty()) << Engine::EnumName(perk);
            EXPECT_TRUE(Engine::SpriteCatalogue::Instance().Contains(map.GetPerkIcon(perk).name))
                << map.GetPerkIcon(perk).name;
            EXPECT_TRUE(Utils::PerkUtils::PerksData().count(perk)) << Engine::EnumName(perk);
            if (upgrade.Currency() == Utils::ResourceType::MONEY)
            {
                EXPECT_GT(upgrade.Price(), lastMoney) << upgrade.Key() << ": money prices rise along a track";
                lastMoney = upgrade.Price();
            }
        }
    }
    // Affordable soon after the laboratory: the first MAIN upgrade and the first skill opener.
    EXPECT_LE(main->Upgrades().front().Price(), 300.0);
    EXPECT_LE(map.FindTrack(TrackType::SKILL_SPOOKY)->Upgrades().front().Price(), 1000.0);
}

// Plays the purchases in the order the board demands: MAIN first, since its upgrades open the
// skill tracks, then the opener of each skill.
TEST_F(UpgradesMapSetupAssetTest, BuyingAlongTheMainTrackOpensEverySkill)
{
    UpgradesMapSetup map = UpgradesMapSetup::Load();
    UpgradesMapSetup::SetCurrent(&map);
    map.Initialize();
    // Only MAIN is initialised with true; the skill tracks depend on the purchases below to become
    // available.
    for (auto& track : map.Tracks())
        track.Initialize(track.Type() == TrackType::MAIN);
    // Balances far above the prices, so that a refused purchase points to the order of opening and
    // not to a lack of funds.
    Utils::ResourcesUtils::SetMoney(1e9);
    Utils::ResourcesUtils::SetStars(1e6);
    Utils::ResourcesUtils::SetDreams(1e6);

    for (auto& upgrade : map.FindTrack(TrackType::MAIN)->Upgrades())
        upgrade.OnClickAcquireInvoke();
    for (TrackType skill : {TrackType::SKILL_SPOOKY, TrackType::SKILL_FOG, TrackType::SKILL_HAND})
        map.FindTrack(skill)->Upgrades().front().OnClickAcquireInvoke();

    EXPECT_TRUE(map.IsSkillAcquired(SKILLS::FOG));
    EXPECT_TRUE(map.IsSkillAcquired(SKILLS::SPOOKY_PARTY));
    EXPECT_TRUE(map.IsSkillAcquired(SKILLS::HAND));
    // Only the first upgrade of each skill track was bought, so the level-up further along must
    // still be missing.
    EXPECT_FALSE(map.IsSkillLevelUpAcquired(SKILLS::HAND));
    EXPECT_GT(map.GetUpgradedPlayerDamage(10.0), 10.0);
    // The tracks unsubscribe while map still exists; it is a local and is destroyed at the end of
    // the test.
    for (auto& track : map.Tracks())
        track.Unsubscribe();
}

TEST_F(UpgradesMapSetupAssetTest, DamagedFilesNameTheFileTrackAndUpgrade)
{
    struct Case
    {
        const char* what;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // only on the JSON passed in.
        void (*damage)(nlohmann::json&);
        const char* expected;
    };
    // The indices follow the order of the shipped file, so reordering its tracks or upgrades means
    // revising this table. For the duplicate key, upgrade 3 takes the key of upgrade 1, and the
    // error has to name the later one, counted from zero.
    const Case cases[] = {
        {"required track", [](nlohmann::json& j) { j["_tracks"].erase(4); }, "WHITE_MEMBERS"},
        {"empty track", [](nlohmann::json& j) { j["_tracks"][2]["_upgrades"] = nlohmann::json::array(); }, "SKILL_FOG"},
        {"duplicate key",
         [](nlohmann::json& j) { j["_tracks"][0]["_upgrades"][3]["_key"] = j["_tracks"][0]["_upgrades"][1]["_key"]; },
         "upgrade 3"},
        {"malformed key", [](nlohmann::json& j) { j["_tracks"][1]["_upgrades"][0]["_key"] = "upgrade_ABC"; },
         "upgrade_ABC"},
        {"currency", [](nlohmann::json& j) { j["_tracks"][0]["_upgrades"][2]["_currency"] = "BOOSTER_1"; },
         "_currency"},
        {"negative price", [](nlohmann::json& j) { j["_tracks"][3]["_upgrades"][1]["_price"] = -1; }, "_price"},
        {"opened track", [](nlohmann::json& j) { j["_tracks"][0]["_upgrades"][0]["_openedTrack"] = "BLUE"; }, "BLUE"},
        {"source", [](nlohmann::json& j) { j["_tracks"][0]["_upgrades"][0]["_sourceUpgrade"] = "upgrade_gone"; },
         "upgrade_gone"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        nlohmann::json json = Shipped();
        c.damage(json);
        UpgradesMapSetup map;
        try
        {
            map.LoadAssetFile(Write(json));
            // Reached only if the load did not throw. An exception of another type is not caught
            // here and fails the test by itself.
            ADD_FAILURE() << "accepted";
        }
        catch (const Engine::ConfigError& error)
        {
            const std::string text = error.what();
            EXPECT_NE(text.find("UpgradesMapSetup.json"), std::string::npos) << text;
            EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        }
    }
    // A missing file leaves an empty board with base values.
    UpgradesMapSetup empty;
    // Absence is reported by the return value, not by a ConfigError as damage is.
    EXPECT_FALSE(empty.LoadAssetFile(_dir / "absent.json"));
    EXPECT_TRUE(empty.Tracks().empty());
    EXPECT_DOUBLE_EQ(empty.GetUpgradedPlayerDamage(7.0), 7.0);
}
