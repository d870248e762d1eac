// The cross-checks of the equipment and skill assets: the shipped ones agree; a perk without its text row, a
// skin the skeleton lacks and an offered item without a price are each named by asset, row and field.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/GameObject.h"
#include "Engine/Scene.h"
#include "Engine/SkeletonView.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/EquipmentAssetsCheck.h"
#include "Scripts/Setups/EquipmentsSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/SkillsSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "TestSupport.h"

namespace
{
using Setups::EquipmentAssetsCheck;

// GoogleTest builds a new fixture for each test, so the setups below are loaded afresh and a test
// may damage its rows without affecting another.
class EquipmentAssetsCheckTest : public TestSupport::HeadlessAppTest
{
protected:
    // Runs the check on the setups as they stand at the time of the call, so a test must make its
    // edits first. The skin lookup is passed as a function that asks a real "spirit" skeleton,
    // which lives in the scene loaded here and has to outlast the check.
    std::vector<std::string> Problems()
    {
        LoadTestScene([](Engine::Scene& scene) {
            scene.CreateObject("Spirit").AddComponent<Engine::SkeletonView>().SetSkeleton("spirit");
        });
        auto* skeleton = Engine::Scenes().activeScene()->Find("Spirit")->GetComponent<Engine::SkeletonView>();
        return EquipmentAssetsCheck::Problems(
            {staffs, necklaces, catchers, equipments, skills, "spirit",
             [skeleton](const std::string& skin) { return skeleton->HasSkin(skin); }});
    }
    // True when a single problem contains all the parts. Parts scattered over several messages do
    // not count, which proves that asset, row and field are named together.
    static bool Mentions(const std::vector<std::string>& problems, const std::vector<std::string>& parts)
    {
        for (const auto& problem : problems)
        {
            bool all = true;
            for (const auto& part : parts)
                all = all && problem.find(part) != std::string::npos;
            if (all)
                return true;
        }
        return false;
    }

    Setups::StaffsSetup staffs = Setups::StaffsSetup::Load();
    Setups::NecklaceSetup necklaces = Setups::NecklaceSetup::Load();
    Setups::CatcherSetup catchers = Setups::CatcherSetup::Load();
    Setups::EquipmentsSetup equipments = Setups::EquipmentsSetup::Load();
    Setups::SkillsSetup skills = Setups::SkillsSetup::Load();
};

TEST_F(EquipmentAssetsCheckTest, TheShippedItemsAndSkillsAgreeWithTheirTextsSkinsAndPrices)
{
    EXPECT_EQ(Problems(), std::vector<std::string>{});
    // Every premium item is dearer than the dearest ordinary item of its kind.
    double dearestStaff = 0.0;
    // The dearest ordinary staff must be known before any premium one is compared, hence two
    // passes. An equal price fails as well.
    for (const auto& row : staffs.GetStaffs())
        if (!row.isPremShop)
            dearestStaff = std::max(dearestStaff, row.cost);
    for (const auto& row : staffs.GetStaffs())
    {
        if (row.isPremShop)
        {
            EXPECT_GT(row.cost, dearestStaff) << Engine::EnumName(row.identifier);
        }
    }
}

TEST_F(EquipmentAssetsCheckTest, EachBrokenRowIsNamedByAssetRowAndField)
{
    // Each of the three edits breaks one rule in a different asset: a perk value with no text row,
    // a zero price, and a skin the skeleton does not have.
    staffs.staffs[3].perks[0].PerkType = static_cast<PerkType>(999);
    necklaces.necklaces[2].cost = 0.0;
    equipments._equipments[0].attachment = "no_such_skin";
    const auto problems = Problems();
    // The unedited assets give no problems, so exactly three means that each edit is reported once
    // and causes no follow-up messages.
    EXPECT_EQ(problems.size(), 3u);
    EXPECT_TRUE(Mentions(problems, {"config/StaffsSetup.json", "staffs[3]", "perks[0].PerkType"}));
    EXPECT_TRUE(Mentions(problems, {"config/NecklaceSetup.json", "necklaces[2]", ".cost"}));
    EXPECT_TRUE(Mentions(problems, {"config/EquipmentsSetup.json", "_equipments[0]", "attachment", "no_such_skin"}));
}
} // namespace
