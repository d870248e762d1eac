// A picture of the asylum with three decorations placed and the open button, breathing, at the fourth spot;
// the canvas's buttons and the skill panel above the bottom menu.
#include <gtest/gtest.h>

#include <cmath>

#include "DreamLocationFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "PictureFixture.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using Engine::Color;

using DreamLocationScreenshotTest = GameTests::PictureFixture<GameTests::DreamLocationFixture>;

TEST_F(DreamLocationScreenshotTest, TheAsylumWithThreeDecorationsAndTheOpenButtonAtTheFourth)
{
    LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::ASYLUM, 3);
    SetFinishedTasks(4);
    Utils::ResourcesUtils::SetMoney(5000.0);
    OpenLocation(SCENES_TYPE::ASYLUM);
    app().Step(0.5);
    Shoot("asylum");

    auto& controller = Controller();
    const Color back = AtWorld({0.0f, -8.5f + 9.0f, 0.0f});
    for (size_t i = 0; i < 4; ++i)
    {
        auto& view = *controller._locationUpgradeViews[i].Get();
        auto& content = *view._spriteContent.front();
        const Engine::Rect b = content.bounds();
        EXPECT_EQ(view.IsVisible(), i < 3) << i;
        if (i < 3)
        {
            // Drawn: some pixel of the decoration differs from the room behind it.
            bool drawn = false;
            for (float u = 0.2f; u < 0.85f && !drawn; u += 0.1f)
                for (float v = 0.2f; v < 0.85f && !drawn; v += 0.1f)
                {
                    const Color c = AtWorld({b.x + b.width * u, b.y + b.height * v, 0.0f});
                    drawn = std::abs(c.r - back.r) + std::abs(c.g - back.g) + std::abs(c.b - back.b) > 0.3f;
                }
            EXPECT_TRUE(drawn) << "decoration " << i;
            const float pixels = Engine::Camera::main()->WorldToScreenPoint({0.0f, b.yMax(), 0.0f}).y -
                                 Engine::Camera::main()->WorldToScreenPoint({0.0f, b.y, 0.0f}).y;
            EXPECT_GE(pixels, 80.0f);
            EXPECT_LE(pixels, 260.0f);
        }
    }
    // The open button over the fourth spot: its yellow face.
    auto& button = controller._openUpgradeButton->gameObject();
    ASSERT_TRUE(button.activeInHierarchy());
    const Color face = At(button, {0.0f, 30.0f});
    EXPECT_GT(face.r, 0.85f);
    EXPECT_GT(face.g, 0.7f);
    EXPECT_LT(face.b, 0.6f);
    const Engine::Vector3 spot =
        Engine::Camera::main()->WorldToScreenPoint(controller._locationUpgradeViews[3]->transform().position());
    const auto* rect = button.GetComponent<Engine::Ui::RectTransform>();
    const Engine::Vector2 centre = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, {});
    EXPECT_LT(std::abs(centre.x - spot.x) + std::abs(centre.y - spot.y), 3.0f);

    // The canvas: home and board buttons at the top, the skill panel's buy button, active.
    auto* scene = app().scenes().activeScene();
    const Color home = At(*scene->Find("BtnHome"), {0.0f, -12.0f});
    EXPECT_GT(home.r + home.g + home.b, 1.5f) << "the house on the home button";
    auto* panel = scene->FindComponent<Dialogs::SkillUpgradePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->UpgradeIsAvailable());
    const Color buy = At(panel->_buyUpgradeButton->gameObject(), {-70.0f, 0.0f});
    EXPECT_GT(buy.g, buy.r) << "the green buy button";
}
} // namespace
