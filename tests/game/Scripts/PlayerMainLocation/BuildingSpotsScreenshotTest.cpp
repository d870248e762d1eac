// A picture of the test scene of three building spots with the information panel of the active one: the old
// buildings on the ground, the panel with the name, a condition row and the green Construct button.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "ApplicationLibrary/Common/Messenger.h"
#include "BuildingSpotsScene.h"
#include "Engine/Camera.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/SpriteRenderer.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "MemoryDataService.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpot.h"
#include "Scripts/PlayerMainLocation/Entities/BuildingSpotView.h"
#include "Scripts/PlayerMainLocation/Entities/PlayerMainBaseController.h"
#include "Scripts/PlayerMainLocation/UI/BuildingInfoPanel.h"
#include "Scripts/Utils/ResourcesUtils.h"
#include "TestGameState.h"
#include "TestSupport.h"

namespace
{
using namespace PlayerMainLocation::Entities;
namespace Buildings = PlayerMainLocation::Entities::Buildings;
namespace UI = PlayerMainLocation::UI;
using Engine::Color;

// Renders the scene into an offscreen surface of 720 by 1280 pixels and reads single pixels back.
// The money, the saved values and the configuration are reset or set per test, so the picture does
// not depend on tests run earlier.
class BuildingSpotsScreenshotTest : public TestSupport::HeadlessAppTest
{
protected:
    void SetUp() override
    {
        HeadlessAppTest::SetUp();
        AnalyticsHelper::ResetForTests();
        CodeBase::ApplicationLibrary::Common::Messenger::ResetForTests();
        // Drops a configuration that another test may have left, so the scene builder loads the
        // default one.
        GameTests::SetSpotsConfig(nullptr);
        auto backend = Engine::CreateOffscreenBackend(720, 1280);
        ASSERT_NE(backend, nullptr);
        // The surface pointer is taken before the backend is moved into the app. It does not own
        // anything and is valid only while the app keeps that backend.
        surface = Engine::PaintSurfaceOf(*backend);
        app().SetRenderBackend(std::move(backend));
    }
    void TearDown() override
    {
        GameTests::SetSpotsConfig(nullptr);
        HeadlessAppTest::TearDown();
    }
    // Reads the pixel under a point given in the object's own rect coordinates. The object must
    // have a rect transform, and the point must land on the surface. Fractions of a pixel are cut
    // off.
    Color AtRect(const Engine::GameObject& object, Engine::Vector2 local = {})
    {
        const auto* rect = object.GetComponent<Engine::Ui::RectTransform>();
        const Engine::Vector2 p = Engine::Ui::RectTransformUtility::LocalPointToScreenPoint(*rect, local);
        return surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    // The store is declared before the state because the state is constructed from it, and members
    // are built in declaration order.
    GameTests::MemoryDataService store;
    GameTests::TestGameState state{store};
    Engine::IPaintSurface* surface = nullptr;
};

TEST_F(BuildingSpotsScreenshotTest, ThreeSpotsAndThePanelOfTheActiveOne)
{
    // Money and the saved spot value are written before the scene loads, so its components find
    // them when they start.
    Utils::ResourcesUtils::SetMoney(150.0);
    store.SetLong("BuildingSpotState_MainGenerator", 1);
    LoadTestScene(GameTests::BuildBuildingSpotsScene, "BuildingSpots");
    app().RunFrame();
    auto& base = *app().scenes().activeScene()->FindComponent<PlayerMainBaseController>();
    base.SetCurrentActiveSpot(base.GetBuildingSpot(Buildings::PlayerBuildingType::MainGenerator));
    // Gives the panel half a second to appear before the picture is taken.
    app().Step(0.5);
    // If the variable is set, the picture goes to that folder and can be looked at later;
    // otherwise it goes to the fixture's own directory.
    const char* keep = std::getenv("NIGHTHAUNT_SHOTS");
    ASSERT_TRUE(app().renderBackend()->SaveScreenshot(
        ((keep ? std::filesystem::path(keep) : _dir.path()) / "building_spots.png").string()));

    // The old building of a fresh spot stands on the ground.
    auto& type0 = *base.GetBuildingSpot(Buildings::PlayerBuildingType::Type0);
    // The sample point lies at half the width and 40 percent of the height of the house's bounds,
    // so it moves along if the spot or its scale changes.
    const Engine::Rect b = type0._buildingSpotView->_oldBuilding->bounds();
    const Engine::Vector3 p =
        Engine::Camera::main()->WorldToScreenPoint({b.x + b.width * 0.5f, b.y + b.height * 0.4f, 0});
    const Color house = surface->ReadPixel(static_cast<int>(p.x), static_cast<int>(p.y));
    const Color ground = surface->ReadPixel(20, 700);
    // Adds up the differences of the three channels, so a clear change in any mix of them counts
    // as a house standing out from the ground.
    EXPECT_GT(std::abs(house.r - ground.r) + std::abs(house.g - ground.g) + std::abs(house.b - ground.b), 0.2f);

    // The panel: dark back, a condition row, the green button.
    auto& panel = *app().scenes().activeScene()->FindComponents<UI::BuildingInfoPanel>(true).front();
    ASSERT_TRUE(panel.gameObject().activeSelf());
    // The point is 280 left of the middle of a 640 wide panel, 40 short of the edge. The panel's
    // tint adds up to 0.41, which leaves room below 0.9 for the little that shines through.
    const Color back = AtRect(panel.gameObject(), {-280.0f, 0.0f});
    EXPECT_LT(back.r + back.g + back.b, 0.9f);
    ASSERT_EQ(panel.conditions().size(), 1u);
    // Sampling 100 to the left in a 260 wide button aims at its face and not at the caption in the
    // middle.
    const Color button = AtRect(panel._constructButton->gameObject(), {-100.0f, 0.0f});
    EXPECT_GT(button.g, button.r) << "the green Construct button";
    EXPECT_TRUE(panel._constructButton->interactable());
}
} // namespace
