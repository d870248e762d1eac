// The small canvases of the meta and attack scenes: the catcher button's cooldown, the hall's canvas and the
// safe-area fit.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "../Utils/CityStateFixture.h"
#include "ApplicationLibrary/Common/Messenger.h"
#include "ApplicationLibrary/Common/MessengerKeys.h"
#include "Engine/Analytics.h"
#include "Engine/GameObject.h"
#include "Engine/PaintSurface.h"
#include "Engine/Scene.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Screen.h"
#include "Scenes/HallSceneBuilder.h"
#include "Scenes/SceneKit.h"
#include "Scripts/Core/AnalyticsHelper.h"
#include "Scripts/Core/Context.h"
#include "Scripts/Entities/EquipmentItem.h"
#include "Scripts/Setups/CatcherSetup.h"
#include "Scripts/Setups/NecklaceSetup.h"
#include "Scripts/Setups/StaffsSetup.h"
#include "Scripts/UI/AttackPanelsBuilder.h"
#include "Scripts/UI/CanvasHall.h"
#include "Scripts/UI/CanvasSortingLayerFix.h"
#include "Scripts/UI/CatcherSkillController.h"
#include "Scripts/UI/UISafeArea.h"
#include "Scripts/Utils/EquipmentUtils.h"

namespace
{
using CodeBase::ApplicationLibrary::Common::Messenger;
using CodeBase::ApplicationLibrary::Common::MessengerKeys;

// Builds small scenes, advances the application by frames or seconds, and reads the components'
// fields, the analytics log and drawn pixels back. SetUp feeds the equipment setups into the
// static EquipmentUtils, where a test equips an item before its scene opens, since the catcher
// button shows or hides by what is equipped. OpenHud must come before Catcher, which searches the
// active scene. The screen's safe area is shared state that outlives a scene, so TearDown clears
// it.
class CanvasesTest : public GameTests::CityStateFixture
{
protected:
    void SetUp() override
    {
        CityStateFixture::SetUp();
        // All three setups are in place before Initialize runs, and the tests then fetch items
        // such as CATCHER_2 from the same class.
        Utils::EquipmentUtils::SetStaffsSetup(std::make_shared<Setups::StaffsSetup>(Setups::StaffsSetup::Load()));
        Utils::EquipmentUtils::SetNecklacesSetup(
            std::make_shared<Setups::NecklaceSetup>(Setups::NecklaceSetup::Load()));
        Utils::EquipmentUtils::SetCatcherSetup(std::make_shared<Setups::CatcherSetup>(Setups::CatcherSetup::Load()));
        Utils::EquipmentUtils::Initialize();
    }
    void TearDown() override
    {
        // An empty optional removes the area set by the safe-area cases; otherwise the last
        // rectangle would still apply after this test.
        Engine::Ui::Screen::SetSafeArea(std::nullopt);
        CityStateFixture::TearDown();
    }
    /// A HUD canvas holding only the catcher button.
    void OpenHud()
    {
        LoadTestScene([](Engine::Scene& scene) {
            auto& canvas = Scenes::MakeCanvas(scene, "Hud", "UIScene", 0);
            UI::AttackPanelsBuilder::AddCatcherButton(canvas);
        });
    }
    CatcherSkillController* Catcher()
    {
        // The `true` lets the search return inactive objects as well. The controller that has
        // hidden itself must still be found, or the first test could not tell hidden from absent.
        auto all = Engine::Scenes().activeScene()->FindComponents<CatcherSkillController>(true);
        return all.empty() ? nullptr : all.front();
    }
};

TEST_F(CanvasesTest, WithoutARealCatcherTheButtonHidesItself)
{
    OpenHud();
    // The button is hidden by the controller itself while it runs, so a frame has to pass before
    // its state is read.
    app().RunFrame();
    ASSERT_NE(Catcher(), nullptr);
    EXPECT_FALSE(Catcher()->gameObject().activeSelf()) << "the default catcher is no catcher";
}

TEST_F(CanvasesTest, TheCatcherButtonWaitsAWholeCooldownAtStartAndAfterEachTap)
{
    // Equipped before the HUD opens: with the default catcher the button would hide itself and
    // there would be no cooldown to measure.
    Utils::EquipmentUtils::GetEquipmentItem(EQUIPMENT::CATCHER_2)->Equip();
    int used = 0;
    Messenger::AddListener(MessengerKeys::ON_CATCHER_BUTTON_USED, Messenger::BroadcastHandler([&] { ++used; }));
    OpenHud();
    Engine::Ref<CatcherSkillController> catcher(Catcher());
    ASSERT_NE(catcher.Get(), nullptr);
    // The cooldown ends between 19.8 s and 20.2 s. This step stops just short of it, with the fill
    // image above 0.9 and the spinner still off; the 0.4 s step further down crosses the end.
    app().Step(19.8);
    EXPECT_FALSE(catcher->IsAvailable());
    EXPECT_FALSE(catcher->_activationButton->interactable());
    EXPECT_FALSE(catcher->_spinner->activeSelf());
    EXPECT_GT(catcher->_fillImage->fillAmount(), 0.9f);
    catcher->_activationButton->Click();
    EXPECT_EQ(used, 0) << "a button that is not interactable does nothing";
    app().Step(0.4);
    ASSERT_TRUE(catcher->IsAvailable());
    EXPECT_TRUE(catcher->_spinner->activeSelf());
    // The tap broadcasts, ends the availability and empties the fill image within the call itself:
    // no frame runs before the checks below.
    catcher->_activationButton->Click();
    EXPECT_EQ(used, 1);
    EXPECT_FALSE(catcher->IsAvailable());
    EXPECT_FLOAT_EQ(catcher->_fillImage->fillAmount(), 0.0f);
    // The same 19.8 s and 0.4 s are measured again from the tap. A cooldown that kept part of the
    // earlier time would already be over here.
    app().Step(19.8);
    EXPECT_FALSE(catcher->IsAvailable()) << "the tap starts a full cooldown";
    app().Step(0.4);
    EXPECT_TRUE(catcher->IsAvailable());
}

TEST_F(CanvasesTest, TheSafeAreaFitsOnlyWhenItIsShorterThanTheScreen)
{
    struct Case
    {
        // An empty optional stands for a screen with no safe area set.
        std::optional<Engine::Rect> area;
        Engine::Vector2 min, max;
    };
    // Without an area the anchors stay as built, 0.1 and 0.2 to 0.9 and 0.8. The second area
    // starts at 64 and is 1152 high: on a height of 1280 that gives 64 / 1280 = 0.05 and (64 +
    // 1152) / 1280 = 0.95, while x spans the full 0 to 1.
    const Case cases[] = {
        {std::nullopt, {0.1f, 0.2f}, {0.9f, 0.8f}},
        {Engine::Rect{0.0f, 64.0f, 720.0f, 1152.0f}, {0.0f, 0.05f}, {1.0f, 0.95f}},
    };
    for (const Case& c : cases)
    {
        // Set before the scene is loaded, so that the area is already known when UISafeArea
        // starts.
        Engine::Ui::Screen::SetSafeArea(c.area);
        LoadTestScene([](Engine::Scene& scene) {
            auto& canvas = Scenes::MakeCanvas(scene, "Canvas", "UIScene", 0);
            auto& safe = Scenes::MakeRect(canvas, "Safe", {0.1f, 0.2f}, {0.9f, 0.8f}, {}, {});
            safe.AddComponent<UISafeArea>();
        });
        auto* rect = Engine::Scenes().activeScene()->Find("Safe")->GetComponent<Engine::Ui::RectTransform>();
        EXPECT_NEAR(rect->anchorMin().x, c.min.x, 1e-4f);
        EXPECT_NEAR(rect->anchorMin().y, c.min.y, 1e-4f);
        EXPECT_NEAR(rect->anchorMax().x, c.max.x, 1e-4f);
        EXPECT_NEAR(rect->anchorMax().y, c.max.y, 1e-4f);
    }
}

TEST_F(CanvasesTest, ASortingLayerSetBeforeTheStartIsKept)
{
    LoadTestScene([](Engine::Scene& scene) {
        // Three different layers are in play, "Default" from the canvas, "UIScene" from the field
        // and "UIDialogs" from the call, so the final name tells which of them won.
        auto& canvas = Scenes::MakeCanvas(scene, "Canvas", "Default", 0);
        auto& fix = canvas.AddComponent<CanvasSortingLayerFix>();
        fix._canvas = canvas.GetComponent<Engine::Ui::Canvas>();
        fix._sortingLayerName = "UIScene";
        fix.SetSortingLayer("UIDialogs", 7);
    });
    // Gives the component its start, the moment at which the layer named in its field could
    // replace the one set by the call.
    app().RunFrame();
    auto* canvas = Engine::Scenes().activeScene()->Find("Canvas")->GetComponent<Engine::Ui::Canvas>();
    EXPECT_EQ(canvas->sortingLayerName(), "UIDialogs");
    EXPECT_EQ(canvas->sortingOrder(), 7);
}

TEST_F(CanvasesTest, TheHallSaysItIsShownAndItsHomeButtonGoesToTheAttack)
{
    // The analytics log may already hold events, so the count below begins at this size and sees
    // just those sent since.
    const size_t before = Engine::Analytics::Sent().size();
    LoadTestScene([](Engine::Scene& scene) { Scenes::BuildHallScene(scene); }, "Hall");
    app().RunFrame();
    auto* hall = Engine::Scenes().activeScene()->FindComponent<CanvasHall>();
    ASSERT_NE(hall, nullptr);
    int shown = 0;
    for (size_t i = before; i < Engine::Analytics::Sent().size(); ++i)
        shown += Engine::Analytics::Sent()[i].name == "screen_hall_shown";
    EXPECT_EQ(shown, 1);

    // The picture: the home button top left, over the hall's backdrop.
    auto backend = Engine::CreateOffscreenBackend(720, 1280);
    ASSERT_NE(backend, nullptr);
    // The surface pointer is taken before the backend is moved into the application. The move
    // hands over ownership and leaves the object where it is, so the pointer stays usable while
    // the application keeps that backend.
    Engine::IPaintSurface* surface = Engine::PaintSurfaceOf(*backend);
    ASSERT_NE(surface, nullptr);
    app().SetRenderBackend(std::move(backend));
    app().RunFrame();
    // Keeps a copy of the picture in the folder named by the variable; when it is unset nothing is
    // written, and the test does not depend on it.
    if (const char* keep = std::getenv("NIGHTHAUNT_KEEP_SHOTS"))
        app().renderBackend()->SaveScreenshot(std::string(keep) + "/hall.png");
    // ReadPixel counts y from the bottom, hence 1280 - 70 for a point 70 below the top edge.
    const Engine::Color button = surface->ReadPixel(70 - 30, 1280 - 70);
    const Engine::Color backdrop = surface->ReadPixel(360, 1280 - 300);
    // Compares the sums of the three channels, so the button has to be clearly brighter than the
    // backdrop, whatever the exact colours are.
    EXPECT_GT(button.r + button.g + button.b, backdrop.r + backdrop.g + backdrop.b + 0.3f);

    hall->_homeButton->Click();
    EXPECT_EQ(Core::Context::SceneManager::CurrentScene(), SCENES_TYPE::HOME);
}
} // namespace
