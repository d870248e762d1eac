// A picture of the asylum with three decorations placed and the open button, breathing, at the fourth spot;
// the canvas's buttons and the skill panel above the bottom menu.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "DreamLocationFixture.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Scripts/Dialogs/SkillUpgradePanel.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"
#include "Scripts/Utils/ResourcesUtils.h"

namespace
{
using Engine::Color;

class DreamLocationScreenshotTest : public GameTests::DreamLocationFixture
{
protected:
    void SetUp() override
    {
        DreamLocationFixture::SetUp();
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
    }
    void Shoot(const std::string& name)
    {
        const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
        const std::string file = (keep ? std::filesystem::path(keep) : _dir.path()) / (name + ".png");
        ASSERT_TRUE(app().renderBackend()->SaveScreenshot(file));
    }
    Color AtWorld(Engine::Vector3 world)
    {
        const Engine::Vector3 p = Engine::Camera::main()->WorldToScreenPoint(world);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Color AtRect(const Engine::GameObject& object, Engine::Vector2 local = {})
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, local);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    Engine::IPaintSurface* surface = nullptr;
};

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
    const Color face = AtRect(button, {0.0f, 30.0f});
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
    const Color home = AtRect(*scene->Find("BtnHome"), {0.0f, -12.0f});
    EXPECT_GT(home.r + home.g + home.b, 1.5f) << "the house on the home button";
    auto* panel = scene->FindComponent<Dialogs::SkillUpgradePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->UpgradeIsAvailable());
    const Color buy = AtRect(panel->_buyUpgradeButton->gameObject(), {-70.0f, 0.0f});
    EXPECT_GT(buy.g, buy.r) << "the green buy button";
}
} // namespace
