// Every text the perk rows and the skill screens ask the language tables for is there, so no screen shows a raw
// key (the other languages are held to the English terms by the localisation assets' own test).
#include <gtest/gtest.h>

#include "Engine/Enum.h"
#include "Engine/Localization.h"
#include "MemoryDataService.h"
#include "Scripts/Entities/PerkType.h"
#include "Scripts/Entities/SKILLS.h"
#include "Scripts/Entities/Skill.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Utils/PerkUtils.h"
#include "Scripts/Utils/SkillUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
TEST(PerkTermsTest, EveryPerkRowAndSkillTextHasItsTermInTheShippedTables)
{
    Engine::Localization::Reset();
    Engine::Localization::Load(TestSupport::AssetsDir() / "l10n");
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Utils::PerkUtils::Initialize();
    // The perk's own text (card rows, the upgrades board) and its name on the skill dialog's rows.
    for (PerkType perk : Engine::EnumValues<PerkType>())
    {
        if (perk == PerkType::none)
            continue;
        EXPECT_TRUE(Engine::Localization::HasTerm(Utils::PerkUtils::GetPerkData(perk).LocalizationTerm))
            << Engine::EnumName(perk) << ": " << Utils::PerkUtils::GetPerkData(perk).LocalizationTerm;
        EXPECT_TRUE(Engine::Localization::HasTerm(Engine::EnumName(perk))) << Engine::EnumName(perk);
    }
    for (const char* term : {"duration", "count", "cooldown", Utils::PerkUtils::SecondAbbrTerm.data()})
        EXPECT_TRUE(Engine::Localization::HasTerm(term)) << term;

    const Setups::SkillsSetup setup = Setups::SkillsSetup::Load();
    Utils::SkillUtils::SetSkillsSetup(&setup);
    Utils::SkillUtils::Initialize();
    for (SKILLS type : {SKILLS::FOG, SKILLS::SPOOKY_PARTY, SKILLS::HAND})
    {
        const Skill* skill = Utils::SkillUtils::GetSkill(type);
        ASSERT_NE(skill, nullptr) << Engine::EnumName(type);
        EXPECT_TRUE(Engine::Localization::HasTerm(skill->NameKey)) << skill->NameKey;
        EXPECT_TRUE(Engine::Localization::HasTerm(skill->DescriptionKey)) << skill->DescriptionKey;
    }
    Utils::SkillUtils::SetSkillsSetup(nullptr);
    Engine::Localization::Reset();
}
} // namespace
