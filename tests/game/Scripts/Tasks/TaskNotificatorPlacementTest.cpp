// The task informer of every screen that has one, as the game builds it at 720 x 1280: hidden wholly off the
// left edge, and once slid in drawn on screen clear of every button, counter and tap place of the screen, with
// the longest title on the panel.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../PlayerMainLocation/HomeBaseFixture.h"
#include "Engine/Camera.h"
#include "Engine/EventSystem.h"
#include "Engine/Localization.h"
#include "Engine/Physics2D.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Text.h"
#include "PictureFixture.h"
#include "Scenes/DreamLocationScene.h"
#include "Scenes/HallSceneBuilder.h"
#include "Scenes/HomeScene.h"
#include "Scenes/UpgradesMapSceneBuilder.h"
#include "Scripts/Ads/AdsHelper.h"
#include "Scripts/City/SceneController.h"
#include "Scripts/GameUpgradesMap/UpgradesMapSetup.h"
#include "Scripts/LocationUpgrades/CanvasUpgradeLocation.h"
#include "Scripts/LocationUpgrades/LocationUpgradeView.h"
#include "Scripts/ResourceCounter.h"
#include "Scripts/Tasks/TaskNotificator.h"
#include "Scripts/Utils/LocationUpgradesUtils.h"

namespace
{
using Engine::Color;
using GameTests::Apart;
using GameTests::ScreenRect;

// Declared ahead because Screen holds a pointer to one of its member functions, while the class
// itself takes Screen as its parameter.
class TaskNotificatorPlacementTest;
struct Screen
{
    // Serves as the test's suffix and in the picture's name, so it must be unique among the
    // screens and made of characters that GoogleTest accepts in a test name.
    const char* name;
    /// Opens the screen the way the game does.
    void (TaskNotificatorPlacementTest::*open)();
    /// The board is dragged under the informer: no strip of the screen stays clear of its upgrades.
    bool worldScrolls = false;
};

// Runs one test body over several screens: the parameter names the method that opens the screen,
// and the body knows nothing else about how it was built. The Open methods must stay public, since
// the parameter list takes their addresses from outside the class.
class TaskNotificatorPlacementTest : public GameTests::PictureFixture<GameTests::HomeBaseFixture>,
                                     public ::testing::WithParamInterface<Screen>
{
public:
    void SetUp() override
    {
        // A fatal failure in the base set-up returns here, before frames is built on an app that
        // may not be ready.
        ASSERT_NO_FATAL_FAILURE(PictureFixture::SetUp());
        // The screens are opened and slid through unpainted; the one frame read is painted.
        frames.emplace(app());
    }
    void TearDown() override
    {
        // The current setup points at this fixture's own member, so the pointer is cleared before
        // that member is destroyed. The other resets empty shared state that the next screen would
        // otherwise inherit.
        GameUpgradesMap::UpgradesMapSetup::SetCurrent(nullptr);
        SceneController::ResetForTests();
        ResourceCounter::ResetForTests();
        CanvasUpgradeLocation::ResetForTests();
        PictureFixture::TearDown();
    }
    void Load(Engine::SceneBuilder builder, const std::string& name)
    {
        LoadTestScene(
            [builder](Engine::Scene& scene) {
                // The ads helper is created ahead of the screen's own objects, so it is already in
                // the scene when the builder runs. The second stepped after the load lets the
                // screen settle before anything is measured.
                scene.CreateObject("Context").AddComponent<AdsHelper>();
                builder(scene);
            },
            name);
        app().Step(1.0);
    }
    void OpenAttack()
    {
        SetMap({{{CITIES::CITY_1_3}}});
        Start();
        Load(Scenes::BuildHomeScene, "Home");
    }
    void OpenWorldMap()
    {
        Start();
        OpenMap(false, 1.0);
    }
    void OpenHomeBase() { OpenBase(); }
    void OpenHall()
    {
        Start();
        Load([](Engine::Scene& scene) { Scenes::BuildHallScene(scene); }, "Hall");
    }
    void OpenAsylum()
    {
        Start();
        // Three decorations stand, so the button that opens the fourth is up.
        LocationUpgradesUtils::SetUpgradeLocationLevel(SCENES_TYPE::ASYLUM, 3);
        Load(Scenes::BuildAsylumScene, "Asylum");
    }
    void OpenUpgradesMap()
    {
        Start();
        // Kept in a fixture member because SetCurrent() takes its address: a local would be gone
        // once this method returns. It is made current and initialized before the scene that is
        // built on it loads.
        upgradesMap = GameUpgradesMap::UpgradesMapSetup::Load();
        GameUpgradesMap::UpgradesMapSetup::SetCurrent(&upgradesMap);
        upgradesMap.Initialize();
        Load(Scenes::BuildUpgradesMapScene, "UpgradesMap");
    }

    /// The places a tap on the world hits: colliders with a pointer handler on them or above, less the catch-all
    /// areas that take the taps of the whole screen. Screen rectangles, y up.
    static std::vector<std::pair<std::string, Engine::Rect>> TapPlaces(const Engine::Scene& scene)
    {
        std::vector<std::pair<std::string, Engine::Rect>> places;
        const Engine::Camera& camera = *Engine::Camera::main();
        for (const auto* collider : scene.FindComponents<Engine::Collider2D>())
        {
            bool handled = false;
            // The walk goes from the collider's own object up to the root and stops at the first
            // handler, so a collider on a child of a tappable object counts as well.
            for (const Engine::GameObject* o = &collider->gameObject(); o && !handled; o = o->parent())
                for (const auto& component : o->components())
                    handled = handled || dynamic_cast<const Engine::IPointerHandler*>(component.get()) != nullptr;
            if (!handled || !collider->IsRegistered() ||
                collider->gameObject().layer() == Engine::Layers::IgnoreRaycast)
                continue;
            const Engine::Bounds2D b = collider->bounds();
            const Engine::Vector3 lo = camera.WorldToScreenPoint({b.min.x, b.min.y, 0.0f});
            const Engine::Vector3 hi = camera.WorldToScreenPoint({b.max.x, b.max.y, 0.0f});
            const Engine::Rect rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
            // Both sides must reach the 720 x 1280 screen for an area to be left out. A full-width
            // strip that is lower than the screen still counts as a tap place.
            if (rect.width >= 720.0f && rect.height >= 1280.0f)
                continue;
            places.emplace_back(collider->gameObject().name(), rect);
        }
        // A dream location's button that opens the next decoration stands over that decoration's place.
        for (const auto* view : scene.FindComponents<Entities::LocationUpgradeView>(true))
        {
            // Takes a 110 pixel square centred on the decoration: one at (300, 500) covers 245 to
            // 355 across and 445 to 555 up. Inactive views are included, so a decoration that
            // isn't up yet keeps its place clear too.
            const Engine::Vector3 at = camera.WorldToScreenPoint(view->transform().position());
            places.emplace_back(view->gameObject().name(), Engine::Rect{at.x - 55.0f, at.y - 55.0f, 110.0f, 110.0f});
        }
        return places;
    }
    // Climbs the parents until it meets root. The object counts as below itself, so passing the
    // root gives true.
    static bool Below(const Engine::GameObject& object, const Engine::GameObject& root)
    {
        for (const Engine::GameObject* o = &object; o; o = o->parent())
            if (o == &root)
                return true;
        return false;
    }

    GameUpgradesMap::UpgradesMapSetup upgradesMap;
};

// Opens the screen, checks the hidden panel, slides it in with a long title, and compares its
// rectangle with what the player can press or must read. The geometry comes first and needs no
// painting; the pixel checks at the end prove that the panel is really drawn where the rectangle
// says.
TEST_P(TaskNotificatorPlacementTest, TheInformerSlidesInClearOfTheButtonsAndCounters)
{
    (this->*GetParam().open)();
    Engine::Scene& scene = *app().scenes().activeScene();
    // Inactive informers are counted too, so a second, switched-off one would also fail the check.
    auto informers = scene.FindComponents<TaskNotificator>(true);
    ASSERT_EQ(informers.size(), 1u) << "one informer on the screen";
    TaskNotificator& informer = *informers.front();
    EXPECT_EQ(TaskNotificator::instance.Get(), &informer);
    Engine::GameObject& panel = *informer._objNotificator.Get();
    EXPECT_LE(ScreenRect(panel).xMax(), 0.0f) << "hidden wholly off the left edge";

    // One of the longest titles of all languages.
    const std::string language = Engine::Localization::CurrentLanguageCode();
    // The language is changed only to fetch the German title and is put back at once. The informer
    // gets a finished string, so the rest of the screen is measured in its usual language.
    ASSERT_TRUE(Engine::Localization::SetCurrentLanguage("de"));
    const std::string longTitle = Engine::Localization::Translate("T_UPGRADE_SKILLS_AND_TAP");
    Engine::Localization::SetCurrentLanguage(language);
    informer.ShowTaskInformer(longTitle);
    app().Step(0.8);
    const Engine::Rect shown = ScreenRect(panel);
    EXPECT_GE(shown.xMin(), 0.0f);
    EXPECT_LE(shown.xMax(), 720.0f);
    EXPECT_GE(shown.yMin(), 0.0f);
    EXPECT_LE(shown.yMax(), 1280.0f);
    const auto* dialogsController = Dialogs::CanvasDialogsController::Instance();
    // The parent of the dialogs controller is taken as the root of all dialogs. Buttons below it
    // are skipped, as they don't belong to the screen itself. Without a controller the root is
    // null and no button is skipped on that ground.
    const Engine::GameObject* dialogs = dialogsController ? dialogsController->gameObject().parent() : nullptr;
    int checked = 0;
    for (const auto* button : scene.FindComponents<Engine::Ui::Button>())
    {
        if ((dialogs && Below(button->gameObject(), *dialogs)) || !button->gameObject().activeInHierarchy())
            continue;
        ++checked;
        EXPECT_TRUE(Apart(shown, ScreenRect(button->gameObject()))) << "covers " << button->gameObject().name();
    }
    for (const auto* counter : scene.FindComponents<ResourceCounter>())
        EXPECT_TRUE(Apart(shown, ScreenRect(counter->gameObject()))) << "covers " << counter->gameObject().name();
    // Keeps the loop above from passing on nothing: with no buttons found, no overlap could ever
    // be reported.
    EXPECT_GT(checked, 1) << "the screen's buttons were found";
    if (!GetParam().worldScrolls)
    {
        for (const auto& [name, place] : TapPlaces(scene))
            EXPECT_TRUE(Apart(shown, place)) << "covers the tap place " << name;
    }
    const Engine::Ui::Text& label = *informer._txtTaskName.Get();
    const Engine::Rect box = label.gameObject().GetComponent<Engine::Ui::RectTransform>()->rect();
    // Compares the height the wrapped text asks for with the height of its box, which catches a
    // title that runs to one line too many.
    EXPECT_LE(label.preferredHeight(), box.height) << "the title \"" << longTitle << "\" spills out of the panel";

    // The slide ran unpainted, so one frame must be painted before the surface is read.
    frames->Frame();
    Shoot(std::string("informer_") + GetParam().name);
    // The gold rim along the panel's top edge, and the title's light letters inside it.
    bool rim = false;
    // Reads up to six pixels down the middle column, 0.5 to 5.5 below the top edge, and stops at
    // the first gold one. The rim may thus lie a few pixels inside the rectangle. Screen y grows
    // upwards, hence the subtraction.
    for (float down = 0.5f; down < 6.0f && !rim; down += 1.0f)
    {
        const Color c =
            surface->ReadPixel(static_cast<int>(shown.x + shown.width * 0.5f), static_cast<int>(shown.yMax() - down));
        rim = c.r > 0.8f && c.g > 0.6f && c.b < 0.5f;
    }
    EXPECT_TRUE(rim) << "the gold rim";
    const Engine::Rect title = ScreenRect(informer._txtTaskName.Get()->gameObject());
    bool lettered = false;
    for (float y = title.yMin(); y < title.yMax() && !lettered; y += 2.0f)
        for (float x = title.xMin(); x < title.xMax() && !lettered; x += 2.0f)
        {
            const Color c = surface->ReadPixel(static_cast<int>(x), static_cast<int>(y));
            // Blue tells the letters from the rim: a letter needs more than 0.7 of it, while the
            // rim must have less than 0.5. One light pixel on the two-pixel grid is enough.
            lettered = c.r > 0.8f && c.g > 0.8f && c.b > 0.7f;
        }
    EXPECT_TRUE(lettered) << "the task's title is drawn";
}

INSTANTIATE_TEST_SUITE_P(Screens, TaskNotificatorPlacementTest,
                         ::testing::Values(Screen{"Attack", &TaskNotificatorPlacementTest::OpenAttack},
                                           Screen{"WorldMap", &TaskNotificatorPlacementTest::OpenWorldMap},
                                           Screen{"HomeBase", &TaskNotificatorPlacementTest::OpenHomeBase},
                                           Screen{"Hall", &TaskNotificatorPlacementTest::OpenHall},
                                           Screen{"UpgradesMap", &TaskNotificatorPlacementTest::OpenUpgradesMap, true},
                                           Screen{"Asylum", &TaskNotificatorPlacementTest::OpenAsylum}),
                         [](const ::testing::TestParamInfo<Screen>& param) { return std::string(param.param.name); });
} // namespace
