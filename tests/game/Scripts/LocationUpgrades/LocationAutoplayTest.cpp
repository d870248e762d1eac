// The autoplay in a dream location: it looks at the board, places every earned decoration, buys the skill
// offer while it can, and then leaves by the map toggle.
#include <gtest/gtest.h>

#include "DreamLocationFixture.h"
#include "Scripts/Core/LocationAutoplay.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "Scripts/Utils/SkillUtils.h"

namespace
{
class LocationAutoplayTest : public GameTests::DreamLocationFixture
{
};

TEST_F(LocationAutoplayTest, PlacesTheEarnedDecorationsBuysTheOfferAndLeaves)
{
    app().scenes().Register("GlobalMap", 60, [](Engine::Scene& scene) { scene.CreateObject("MapStub"); });
    SetFinishedTasks(2);
    Utils::ResourcesUtils::SetMoney(1300.0);
    OpenLocation(SCENES_TYPE::ASYLUM);
    Core::LocationAutoplay autoplay;
    for (int i = 0; i < 40 && app().scenes().activeScene()->name() == "Asylum"; ++i)
    {
        autoplay.Update(Core::LocationAutoplay::PressInterval);
        app().RunFrame();
    }
    EXPECT_DOUBLE_EQ(store.GetDouble("Asylum_level"), 2.0);
    EXPECT_EQ(Utils::SkillUtils::LoadSkillLevel(SKILLS::MENTAL), 2) << "one offer of 1260 was affordable";
    EXPECT_DOUBLE_EQ(Utils::ResourcesUtils::GetMoney(), 40.0);
    app().Step(1.0);
    EXPECT_EQ(app().scenes().activeScene()->name(), "GlobalMap");
}
} // namespace
