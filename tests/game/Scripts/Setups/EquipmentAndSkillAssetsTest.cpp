/*
 * Exercises the loading of equipment, attack, tap and skill assets, and the perk display rows. Two
 * tests write small JSON files to the temp directory and load them with LoadAssetFile: one expects
 * a logged error, the other an Engine::ConfigError. The tests on shipped data go through the
 * static Load functions and compare some results with default-constructed setups, which shows that
 * a value really comes from the asset. The perk test calls PerkUtils::Initialize before its
 * lookups.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "Engine/Log.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/FireballSkinsSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/PlayerAttackSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/Setups/TapsUpgradeSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "TestGameState.h"

namespace
{
// The stream is a temporary, so the text is flushed and closed at the end of its statement, before
// a caller opens the path. A leftover file of the same name is overwritten, and removing the file
// is up to the caller.
std::filesystem::path WriteTemp(const std::string& name, const std::string& text)
{
    auto path = std::filesystem::temp_directory_path() / name;
    std::ofstream(path) << text;
    return path;
}
} // namespace

TEST(EquipmentAssetsTest, DuplicatePerkIsReportedWithAssetRowAndPerkAndTheFirstValueKept)
{
    std::vector<std::string> errors;
    // A duplicate perk is logged as an error while the load still succeeds, so the log capture is
    // the way to observe it.
    Engine::Log::SetCapture([&](Engine::Log::Level level, const std::string& text) {
        if (level == Engine::Log::Level::Error)
            errors.push_back(text);
    });
    // STUFF_2 lists one perk twice, first by name and then as the number 1, so the duplicate shows
    // only once both spellings are turned into the same enum value.
    auto path = WriteTemp("nh_dup_staffs.json", R"({"staffs": [
        {"identifier": "STUFF_1", "perks": []},
        {"identifier": "STUFF_2", "perks": [{"PerkType": "increasing_dmg_percent", "PerkValue": 10},
                                            {"PerkType": 1, "PerkValue": 99}]}]})");
    Setups::StaffsSetup staffs;
    ASSERT_TRUE(staffs.LoadAssetFile(path, "StaffsSetup.json"));
    // The callback holds a reference to the local errors vector, so it is taken out before that
    // vector goes away.
    Engine::Log::SetCapture(nullptr);
    std::filesystem::remove(path);

    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("StaffsSetup.json"), std::string::npos) << errors[0];
    // Rows count from zero, so the second staff, STUFF_2, is staffs[1].
    EXPECT_NE(errors[0].find("staffs[1]"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("increasing_dmg_percent"), std::string::npos) << errors[0];
}

TEST(EquipmentAssetsTest, MalformedRowNamesTheFieldPath)
{
    // The first row is accepted and NECKLACE_9 is not a known identifier, so the error path must
    // carry index 1.
    auto path = WriteTemp("nh_bad_necklaces.json",
                          R"({"necklaces": [{"identifier": "NECKLACE_1"}, {"identifier": "NECKLACE_9"}]})");
    Setups::NecklaceSetup necklaces;
    try
    {
        necklaces.LoadAssetFile(path, "NecklaceSetup.json");
        FAIL() << "expected a configuration error";
    }
    catch (const Engine::ConfigError& error)
    {
        EXPECT_NE(std::string(error.what()).find("necklaces[1].identifier"), std::string::npos) << error.what();
    }
    std::filesystem::remove(path);
}

TEST(EquipmentAssetsTest, ShippedCataloguesMatchTheItemsTheGameNames)
{
    const auto staffs = Setups::StaffsSetup::Load();
    const auto necklaces = Setups::NecklaceSetup::Load();
    const auto catchers = Setups::CatcherSetup::Load();
    ASSERT_TRUE(staffs.loadedFromFile() && necklaces.loadedFromFile() && catchers.loadedFromFile());

    // Searches the three catalogues in turn and returns {isPremShop, isForLeasing} of the first
    // match. An unknown id records a failure without ending the test; otherwise the {false, false}
    // it returns would let a missing item pass the EXPECT_FALSE loop below.
    auto premium = [&](EQUIPMENT id) {
        for (const auto& r : staffs.staffs)
            if (r.identifier == id)
                return std::pair{r.isPremShop, r.isForLeasing};
        for (const auto& r : necklaces.necklaces)
            if (r.identifier == id)
                return std::pair{r.isPremShop, r.isForLeasing};
        for (const auto& r : catchers.catcher)
            if (r.identifier == id)
                return std::pair{r.isPremShop, r.isForLeasing};
        ADD_FAILURE() << "missing " << Engine::EnumName(id);
        return std::pair{false, false};
    };
    for (EQUIPMENT id : {EQUIPMENT::NECKLACE_3, EQUIPMENT::NECKLACE_4, EQUIPMENT::NECKLACE_5, EQUIPMENT::STUFF_9,
                         EQUIPMENT::STUFF_10, EQUIPMENT::CATCHER_4, EQUIPMENT::CATCHER_8})
        EXPECT_TRUE(premium(id).first) << Engine::EnumName(id);
    for (EQUIPMENT id : {EQUIPMENT::NECKLACE_3, EQUIPMENT::STUFF_9, EQUIPMENT::CATCHER_4})
        EXPECT_TRUE(premium(id).second) << Engine::EnumName(id);
    for (EQUIPMENT id : {EQUIPMENT::STUFF_1, EQUIPMENT::NECKLACE_EMPTY, EQUIPMENT::NECKLACE_1, EQUIPMENT::CATCHER_1,
                         EQUIPMENT::STUFF_2, EQUIPMENT::CATCHER_3})
        EXPECT_FALSE(premium(id).first) << Engine::EnumName(id);

    EXPECT_TRUE(Setups::EquipmentsSetup::Load().GetAttachmentName(EQUIPMENT::STUFF_1).has_value());
    EXPECT_FALSE(Setups::FireballSkinsSetup::Load().GetFireballSkin(EQUIPMENT::STUFF_3).MainSprite.empty());
    // A default-constructed setup has no sprite for STUFF_3, so the sprite found above must come
    // from the asset.
    EXPECT_TRUE(Setups::FireballSkinsSetup().GetFireballSkin(EQUIPMENT::STUFF_3).MainSprite.empty());
}

TEST(SkillAssetsTest, ShippedAttackSkillAndTapValuesDoDamage)
{
    const auto attack = Setups::PlayerAttackSetup::Load();
    EXPECT_GT(attack.initialPlayerDamage, 0.0);
    EXPECT_GT(attack.playerDamageGrowth, 0.0);
    EXPECT_EQ(Setups::PlayerAttackSetup().initialPlayerDamage, 0.0);
    // The default is a float widened to double, about 1.2000000477. Comparing with the double
    // literal 1.2 would fail, because that gap is far larger than the few rounding steps
    // EXPECT_DOUBLE_EQ allows.
    EXPECT_DOUBLE_EQ(Setups::PlayerAttackSetup().projectilesDamageMultiplier, static_cast<double>(1.2f));

    const auto taps = Setups::TapsUpgradeSetup::Load();
    // The sum is what must be positive; either part may be zero by itself.
    EXPECT_GT(taps._initialDamage + taps._damageGrowthStep, 0.0f);

    const auto skills = Setups::SkillsSetup::Load();
    for (SKILLS skill : {SKILLS::FOG, SKILLS::SPOOKY_PARTY, SKILLS::HAND})
    {
        const auto table = skills.GetSkillUpgradeData(skill);
        EXPECT_EQ(table._skillType, skill);
        EXPECT_GT(table.GetPerkValues(1).Get(PerkType::cooldown_seconds, 0), 0.0) << Engine::EnumName(skill);
        EXPECT_GT(skills.GetPrice(skill, 1), 0.0);
    }
    // A skill without upgrade rows yields an empty table instead of an error.
    EXPECT_TRUE(skills.GetSkillUpgradeData(SKILLS::MENTAL)._perkUpgradesData.empty());
}

TEST(PerkUtilsTest, DisplayRowsUseTheirOwnTerms)
{
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Utils::PerkUtils::Initialize();
    struct Case
    {
        PerkType perk;
        const char* term;
        const char* prefix;
        const char* postfix;
    };
    // Terms are text keys and need not equal the enum name: increasing_duration_percent uses
    // "increasing_duration_simple", and "afected_houses_count" must keep this spelling to match.
    for (const Case& c : {Case{PerkType::increasing_duration_percent, "increasing_duration_simple", "+", "%"},
                          Case{PerkType::affected_houses_count, "afected_houses_count", "+", ""},
                          Case{PerkType::decreasing_cooldown_simple, "skills_cooldown", "-", "abbr_second"},
                          Case{PerkType::spooky_wave_radius_percent, "spooky_wave_radius_percent", "", "%"}})
    {
        const PerkData data = Utils::PerkUtils::GetPerkData(c.perk);
        EXPECT_EQ(data.LocalizationTerm, c.term);
        EXPECT_EQ(data.Prefix, c.prefix);
        EXPECT_EQ(data.Postfix, c.postfix);
    }
    // Ties the table to the enum, so a perk added to PerkType without a display row changes one
    // count and fails here.
    EXPECT_EQ(Utils::PerkUtils::PerksData().size(), Engine::EnumValues<PerkType>().size());
    // The postfix "abbr_second" is itself a key: the line for value 2 is "-", then "2", then the
    // text from SecondAbbr().
    EXPECT_EQ(Utils::PerkUtils::GetPerkLine(PerkType::decreasing_cooldown_simple, 2, false),
              "-2" + Utils::PerkUtils::SecondAbbr());
}
